#pragma once

#include <string>
#include <vector>

// How the desktop host is run (see the program's usage text).
struct DesktopOptions {
    std::string configFile;             // the host's "key=value" file
    std::string jar;                    // the host's Java class
    std::vector<std::string> assets;    // the engine's search paths, in order
    std::string writable;               // empty: the engine's default folder
    std::string scriptFile;             // empty: commands from standard input
    std::string logFile;                // empty: desktop.log in the writable folder
    bool verbose = false;               // the engine's log lines to standard error
    bool inProcess = false;             // the in-process host instead of the Java VM
    int waitSeconds = 30;               // the limit of one script wait
    bool timestamps = false;            // each printed line starts with "+<ms>ms "
    // The automatic player plays this host's side with this seed.
    bool autoPlay = false;
    unsigned autoSeed = 0;
    int autoPauseMillis = 500;          // between two of its touches
    int autoGames = 0;                  // games it plays; 0: no end
    // Measurements: only the Java VM with the host class, idle until a
    // signal ends the process; the library is not launched.
    bool javaOnly = false;
};

// Plays the phone host's role: makes the host (the Java VM with the host
// class, or the in-process host), calls the library's load entry, makes the
// first surface (576 x 960) which launches the shell, then runs the frame
// loop at 60 frames a second in real time. Between frames it sleeps until the
// next is due or a command arrives; in the background it sleeps until a
// command arrives. Commands come from standard input, or from a script file
// read on its own thread; with autoPlay the automatic player also touches the
// screen after each frame. At the end it prints the number of frames and the
// longest one (all of it, and while the game screen was on stage). Answers the program's exit code: 0 after quit (or
// the game asking to end), 1 when the host cannot start, 3 when a script
// wait ran out of time.
//
// Threads: call on the thread that is to be the main thread, once.
int runDesktopHost(const DesktopOptions& options);
