#pragma once

#include "Application.h"

// The application shell the engine drives: the launch step sets up the
// director and runs the loading screen; going to the background stops the
// frame loop (timers stand still with it; the network thread goes on) and
// pauses the music, coming back restarts both.
//
// Threads: main thread only.
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    // Ends the audio engine.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
