#pragma once

#include <string>

// The three ways the host calls back into the game, whatever carries them
// (the JNI entry points, the in-process host). A null text is the host's
// null string. Each runs on the calling host thread and returns after the
// bridge has taken the result (queued it, or computed the answer).
namespace HostCallbacks {
void loginBack(int code, const std::string* text);
// A login result whose text the bridge could not take (longer than it
// carries): the road waits for the login, so it goes on as a login answer
// that cannot be read (event 301 without a user for code 1, else 302).
void loginBackUnreadable(int code);
void payBack(int code, const std::string* text);
// The game's answer; "" without a bridge or for a null text.
std::string event(int code, const std::string* text);
}  // namespace HostCallbacks
