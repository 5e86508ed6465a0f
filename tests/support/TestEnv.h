#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Log.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with "/".
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    void write(const std::string& name, const std::string& contents) const;

private:
    std::string m_path;
};

// Points the engine's writable path at a fresh temporary folder for the life of
// the object, and back at the default afterwards.
class ScopedWritablePath {
public:
    ScopedWritablePath();
    ~ScopedWritablePath();
    const std::string& path() const { return m_dir.path(); }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
};

// Collects every engine log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};

// The project's source folder (for assets and fixtures).
std::string sourceDir();

// Waits up to the limit for the condition; answers whether it came true. The
// default is generous: a sanitizer build on a loaded machine can take seconds
// for a loopback connect, and a wait that comes true costs nothing more.
bool waitFor(const std::function<bool()>& condition, int limitMillis = 30000);

}  // namespace testing_support
