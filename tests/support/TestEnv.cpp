/*
 * Gives tests a private folder, a view of the engine's log and a way to wait for work on other
 * threads. The scoped objects change process-wide engine settings when built and undo that when
 * destroyed, so log captures must end in the reverse order of their creation. The log sink and its
 * readers share one mutex, so a line may arrive while a test is searching.
 */
#include "TestEnv.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "FileUtils.h"

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable buffer and holds
    // the real folder name afterwards.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/junqi-test-XXXXXX";
    if (!mkdtemp(&pattern[0])) throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::write(const std::string& name, const std::string& contents) const {
    std::filesystem::path p(m_path + name);
    // A name may contain folders: "a/b.txt" first creates "a".
    std::filesystem::create_directories(p.parent_path());
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + p.string());
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
}

ScopedWritablePath::ScopedWritablePath() {
    engine::FileUtils::getInstance().setWritablePath(m_dir.path());
}

ScopedWritablePath::~ScopedWritablePath() { engine::FileUtils::getInstance().setWritablePath(""); }

LogCapture::LogCapture() {
    m_previous = engine::setLogSink([this](std::string_view line) {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(m_previous)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_lines;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& line : m_lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string sourceDir() {
    // The build names the source tree, so a test program finds the shipped files from
    // any working directory; the environment can still point elsewhere.
    const char* dir = std::getenv("JUNQI_TEST_SOURCE_DIR");
    return std::string(dir && *dir ? dir : JUNQI_SOURCE_DIR) + "/";
}

bool waitFor(const std::function<bool()>& condition, int limitMillis) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so even a limit of 0
        // tests the condition once.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
