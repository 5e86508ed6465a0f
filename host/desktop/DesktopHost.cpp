#include "DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include <unistd.h>

#include "AppEntry.h"
#include "AutoPlayer.h"
#include "ClientScreens.h"
#include "DesktopPlatformHost.h"
#include "Director.h"
#include "EarlyLog.h"
#include "FileUtils.h"
#include "GameReport.h"
#include "HostCommand.h"
#include "HostConfigFile.h"
#include "HostOutput.h"
#include "HostTouch.h"
#include "InProcessHost.h"
#include "InputSimulator.h"
#include "JavaHost.h"
#include "JniPlatformHost.h"
#include "LogFile.h"
#include "StageReport.h"
#include "TransitionScene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSurfaceWidth = 576;
constexpr int kSurfaceHeight = 960;
constexpr auto kFrame = std::chrono::microseconds(16667);
// A frame never advances the game by more than this, however long the host
// was held up (a debugger, a loaded machine).
constexpr float kMaxFrameSeconds = 0.25f;
constexpr int kExitScriptTimeout = 3;

// A scene change is under way: the screen coming in takes no touch yet.
bool inTransition() {
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance().getRunningScene()) !=
           nullptr;
}

bool isTouch(HostCommand::Kind kind) {
    using Kind = HostCommand::Kind;
    return kind == Kind::Tap || kind == Kind::Row || kind == Kind::Type || kind == Kind::Slide ||
           kind == Kind::Cell || kind == Kind::Pick || kind == Kind::Say || kind == Kind::Face;
}

// Reads commands line by line and queues them; a wait is done here, on the
// reader's thread, so the frame loop never stops for it. A wait looks at the
// lines printed since the last command before it was queued, so several
// waits after one command may name their lines in any order. The end of the
// input quits.
void readCommands(std::istream& in, CommandQueue* queue, HostOutput* output, int waitSeconds) {
    size_t since = 0;
    std::string line;
    while (std::getline(in, line)) {
        HostCommand command = HostCommand::parse(line);
        if (command.kind == HostCommand::Kind::None) continue;
        if (command.kind != HostCommand::Kind::Wait) {
            since = output->count();
            queue->push(std::move(command));
            continue;
        }
        size_t cursor = since;
        if (!output->waitFor(command.text, std::chrono::seconds(waitSeconds), &cursor)) {
            output->line("script: no \"" + command.text + "\" within " +
                         std::to_string(waitSeconds) + " s");
            HostCommand quit;
            quit.kind = HostCommand::Kind::Quit;
            quit.exitCode = kExitScriptTimeout;
            queue->push(quit);
            return;
        }
    }
    HostCommand quit;
    quit.kind = HostCommand::Kind::Quit;
    queue->push(quit);
}

// The log file; null with --verbose (the log then goes to standard error).
// Open for the life of the process: the network thread may log until the very
// end, and the process's end writes out what is left.
engine::LogFile* g_logFile = nullptr;

// The log file's writer brings lines to the file within its round on its
// own; this waits until all of them are there (before the host sleeps in the
// background, and when the process ends).
void flushLog() {
    if (g_logFile) g_logFile->flush();
}

// The lines held while the program loaded come first, in either place.
void replayEarlyLog() {
    for (const std::string& line : EarlyLog::take()) engine::log("%s", line.c_str());
}

bool openLog(const DesktopOptions& options, std::string* error) {
    if (options.verbose) {
        engine::setLogSink(nullptr);  // the default sink: standard error
        replayEarlyLog();
        return true;
    }
    std::string path = options.logFile.empty()
                           ? engine::FileUtils::getInstance().getWritablePath() + "desktop.log"
                           : options.logFile;
    auto* file = new engine::LogFile;
    if (!file->open(path)) {
        delete file;
        *error = "the log file " + path + " cannot be written";
        return false;
    }
    g_logFile = file;
    replayEarlyLog();
    return true;
}

// The main thread's work per frame, the longest over the run and over the
// frames the game screen was on stage: all of it, and the library's step
// alone (the rest is the host's report and its automatic player).
class FrameTimes {
public:
    void add(Clock::duration step, Clock::duration all, bool inGame) {
        ++m_frames;
        m_longest = std::max(m_longest, all);
        if (!inGame) return;
        ++m_gameFrames;
        m_longestInGame = std::max(m_longestInGame, all);
        m_longestStepInGame = std::max(m_longestStepInGame, step);
    }
    std::string summary() const {
        auto ms = [](Clock::duration d) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f ms", std::chrono::duration<double, std::milli>(d).count());
            return std::string(text);
        };
        return "host: " + std::to_string(m_frames) + " frames, the longest " + ms(m_longest) + "; " +
               std::to_string(m_gameFrames) + " on the game screen, the longest " +
               ms(m_longestInGame) + " (the library's step " + ms(m_longestStepInGame) +
               "; frame budget 16.7 ms)";
    }

private:
    long m_frames = 0;
    long m_gameFrames = 0;
    Clock::duration m_longest{};
    Clock::duration m_longestInGame{};
    Clock::duration m_longestStepInGame{};
};

class FrameLoop {
public:
    FrameLoop(CommandQueue* queue, HostOutput* output, DesktopPlatformHost* host,
              AutoPlayer* autoPlayer)
        : m_queue(queue), m_output(output), m_host(host), m_report(output), m_auto(autoPlayer) {}

    const FrameTimes& times() const { return m_times; }

    int run() {
        Clock::time_point last = Clock::now();
        Clock::time_point next = last;
        while (!m_quit) {
            if (m_background) {
                flushLog();
                m_queue->waitForCommand();
                runCommands();
                last = next = Clock::now();
                continue;
            }
            // Sleeps until the frame is due; a command wakes it at once.
            if (m_queue->waitUntil(next)) {
                runCommands();
                continue;
            }
            Clock::time_point now = Clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            junqi_stepFrame(dt < kMaxFrameSeconds ? dt : kMaxFrameSeconds);
            Clock::time_point stepped = Clock::now();
            m_report.update();
            releaseHeldTouches();
            if (m_auto) {
                m_auto->update(now);
                m_report.update();
            }
            m_times.add(stepped - now, Clock::now() - now, GameReport::gameOnStage() != nullptr);
            if (m_host->exitRequested()) m_quit = true;
            next += kFrame;
            if (next < now) next = now + kFrame;  // frames missed are not made up
        }
        return m_exitCode;
    }

private:
    void runCommands() {
        HostCommand command;
        // What each command changed is printed before the next one runs: a
        // script's next command may already be queued, and two taps that
        // undo each other would otherwise show nothing.
        while (!m_quit && m_queue->take(&command)) {
            run(command);
            m_report.update();
        }
        if (m_host->exitRequested()) m_quit = true;
    }

    // A touch typed while the screen changes would fall on the screen going
    // away (or on none): it waits, in order, until the new one is in place.
    void releaseHeldTouches() {
        while (!m_held.empty() && !inTransition() && !m_quit) {
            HostCommand command = m_held.front();
            m_held.pop_front();
            touch(command);
            m_report.update();
        }
    }

    void run(const HostCommand& c) {
        if (isTouch(c.kind)) {
            if (inTransition() || !m_held.empty())
                m_held.push_back(c);
            else
                touch(c);
            return;
        }
        control(c);
    }

    void touch(const HostCommand& c) {
        using Kind = HostCommand::Kind;
        std::string why;
        switch (c.kind) {
            case Kind::Tap:
                if (!engine::InputSimulator::touchWidget(c.text))
                    m_output->line("no widget " + c.text + " on stage");
                break;
            case Kind::Row:
                if (!HostTouch::row(c.code, c.text, &why)) m_output->line(why);
                break;
            case Kind::Type:
                if (!HostTouch::type(c.text, &why)) m_output->line(why);
                break;
            case Kind::Slide:
                if (!HostTouch::slide(c.text, c.code, &why)) m_output->line(why);
                break;
            case Kind::Cell:
                HostTouch::tapCell(c.x, c.y, &why);
                if (!why.empty()) m_output->line(why);
                break;
            case Kind::Pick:
                if (!HostTouch::pickPiece(c.code, &why)) m_output->line(why);
                break;
            case Kind::Say:
                if (!HostTouch::say(c.text, &why)) m_output->line(why);
                break;
            case Kind::Face:
                if (!HostTouch::face(c.code, &why)) m_output->line(why);
                break;
            default:
                break;
        }
    }

    void control(const HostCommand& c) {
        using Kind = HostCommand::Kind;
        switch (c.kind) {
            case Kind::Back:
                engine::InputSimulator::pressBack();
                break;
            case Kind::Background:
                if (m_background) break;
                junqi_onPause();
                m_background = true;
                m_output->line("host: background");
                break;
            case Kind::Foreground:
                if (!m_background) break;
                junqi_onResume();
                m_background = false;
                m_output->line("host: foreground");
                break;
            case Kind::Show:
                m_report.showAll();
                break;
            case Kind::Help:
                m_output->line(HostCommand::helpText());
                break;
            case Kind::Quit:
                m_quit = true;
                m_exitCode = c.exitCode;
                break;
            case Kind::Bad:
                m_output->line("? " + c.text);
                break;
            default:
                break;
        }
    }

    CommandQueue* m_queue;
    HostOutput* m_output;
    DesktopPlatformHost* m_host;
    StageReport m_report;
    AutoPlayer* m_auto;  // not owned; null without the automatic player
    std::deque<HostCommand> m_held;  // touches waiting for a scene change to end
    FrameTimes m_times;
    bool m_background = false;
    bool m_quit = false;
    int m_exitCode = 0;
};

int runHost(const DesktopOptions& options) {
    static HostOutput output(stdout);
    if (options.timestamps) output.stampFrom(Clock::now());
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "junqi-desktop: %s\n", why.c_str());
        return 1;
    };

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!options.writable.empty()) files.setWritablePath(options.writable);
    files.setSearchPaths(options.assets);
    std::string error;
    if (!openLog(options, &error)) return fail(error);

    // The host the bridge reaches; both live until the process ends.
    static std::unique_ptr<InProcessHost> inProcess;
    static JavaHost java;
    PlatformHost* realHost = nullptr;
    if (options.inProcess) {
        HostConfig config;
        if (!readHostConfigFile(options.configFile, &config, &error)) return fail(error);
        inProcess = std::make_unique<InProcessHost>(config);
        realHost = inProcess.get();
    } else {
        if (!std::ifstream(options.configFile)) return fail("no host configuration " + options.configFile);
        if (!java.start(options.jar, options.configFile, &error)) return fail(error);
        if (options.javaOnly) {
            output.line("host: Java VM ready (idle, the library not launched)");
            for (;;) ::pause();  // until a signal ends the process
        }
        junqi_onLoad(java.vm());
        realHost = JniPlatformHost::instance();
    }
    static std::unique_ptr<DesktopPlatformHost> host;
    host = std::make_unique<DesktopPlatformHost>(realHost, &output);
    junqi_setPlatformHost(host.get());
    installClientScreens();

    output.line(options.inProcess ? "host: started (in-process host)" : "host: started (Java host)");
    if (!junqi_onSurfaceCreated(kSurfaceWidth, kSurfaceHeight)) return fail("the shell did not launch");

    static CommandQueue queue;
    static std::ifstream script;
    std::istream* in = &std::cin;
    if (!options.scriptFile.empty()) {
        script.open(options.scriptFile);
        if (!script) return fail("no script " + options.scriptFile);
        in = &script;
    }
    // The reader may be blocked in a read when the host ends: it is left to
    // the process's end.
    std::thread(readCommands, std::ref(*in), &queue, &output, options.waitSeconds).detach();

    std::unique_ptr<AutoPlayer> autoPlayer;
    if (options.autoPlay) {
        autoPlayer = std::make_unique<AutoPlayer>(
            options.autoSeed, std::chrono::milliseconds(options.autoPauseMillis), options.autoGames,
            &output);
        output.line("host: the automatic player plays (seed " + std::to_string(options.autoSeed) + ")");
    }
    FrameLoop loop(&queue, &output, host.get(), autoPlayer.get());
    int code = loop.run();
    output.line(loop.times().summary());
    junqi_onDestroy();
    output.line("host: quit");
    return code;
}

}  // namespace

int runDesktopHost(const DesktopOptions& options) {
    int code = runHost(options);
    // The process ends without running exit handlers (its threads still run):
    // the log's last lines go out here.
    flushLog();
    return code;
}
