#pragma once

namespace engine {

// The application shell the engine drives: one instance, made by the host,
// told when it launches and when it goes to the background and comes back.
class Application {
public:
    // The instance made last, or null.
    static Application* getInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches the shell; answers 0 when the launch succeeded.
    int run();

protected:
    Application();
};

}  // namespace engine
