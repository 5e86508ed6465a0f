#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

// One command a person (or a script) gives the desktop host:
//   tap NAME          a tap on the centre of the named widget on stage (a
//                     button, a picture that takes taps, a switch)
//   row N [NAME]      a tap on row N (from 1, as the pop-up's block numbers
//                     them) of the list of the open pop-up on top, or on the
//                     widget of that name in the row; a row out of its list's
//                     view is dragged into it first
//   type TEXT         types the text into the open edit box (the nickname,
//                     a placement's name) in place of what it holds
//   slide NAME PERCENT  a tap on the named slider where it stands at that
//                     percent (0-100)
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
    enum class Kind { None, Tap, Row, Type, Slide, Cell, Pick, Say, Face, Back, Background,
                      Foreground, Show, Wait, Quit, Help, Bad };
    Kind kind = Kind::None;
    // The widget's name (of tap, row and slide), the typed, chat or awaited
    // text, or why a line is bad.
    std::string text;
    int code = 0;  // of pick; the row's, the face's number; the slider's percent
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
