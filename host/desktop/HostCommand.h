#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

// One command a person (or a script) gives the desktop host:
//   tap NAME          a tap on the centre of the named widget on stage
//   cell X Y          a tap on a board cell (column 0-4, row 0-11)
//   pick PIECE        a tap on that piece in the open piece picker ("EN" or
//                     its code, "2")
//   say TEXT          types the text into the open chat panel and taps send
//   face N            taps face N (1-12) of the open chat panel's faces
//   back              the back key
//   background        the host goes to the background (the frame loop stops)
//   foreground        and comes back
//   show              prints everything on stage again
//   wait TEXT         (scripts) waits until the host has printed a line with TEXT
//                     since the command before the wait was given
//   quit              ends the host
//   help              the list of commands
// Blank lines and lines starting with "#" are no commands.
struct HostCommand {
    enum class Kind { None, Tap, Cell, Pick, Say, Face, Back, Background, Foreground, Show, Wait,
                      Quit, Help, Bad };
    Kind kind = Kind::None;
    std::string text;  // the widget name, the chat or awaited text, or why a line is bad
    int code = 0;      // of pick, and the face's number
    int x = 0;
    int y = 0;
    int exitCode = 0;  // of quit

    static HostCommand parse(const std::string& line);
    static const char* helpText();
};

// The commands waiting for the main thread. The frame loop sleeps on it until
// the next frame is due, so a command runs at once and nothing polls.
//
// Threads: push from any thread; the waits and take from the main thread.
class CommandQueue {
public:
    void push(HostCommand command);
    // Waits until a command is queued or the time comes; true for a command.
    bool waitUntil(std::chrono::steady_clock::time_point when);
    // Waits for as long as it takes.
    void waitForCommand();
    // False when none is queued.
    bool take(HostCommand* out);

private:
    std::mutex m_mutex;
    std::condition_variable m_pushed;
    std::deque<HostCommand> m_commands;  // guarded by m_mutex
};
