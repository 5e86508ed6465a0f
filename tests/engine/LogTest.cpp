#include "Log.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "FileUtils.h"
#include "TestEnv.h"

namespace {

TEST(LogTest, FormatsOneLinePerCall) {
    testing_support::LogCapture capture;
    engine::log("%s enter", "onLoginRet");
    engine::log("value %d of %05.1f", 3, 2.5);
    std::string big(5000, 'x');
    engine::log("%s", big.c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "onLoginRet enter");
    EXPECT_EQ(lines[1], "value 3 of 002.5");
    EXPECT_EQ(lines[2], big);
}

// The common conversions are formatted without the C library; every line
// reads as printf would write it, and anything else still goes to printf.
TEST(LogTest, EveryFormatReadsAsPrintfWritesIt) {
    testing_support::LogCapture capture;
    std::vector<std::string> expected;
    char buffer[256];
#define LOG_AND_EXPECT(...)                                    \
    do {                                                       \
        engine::log(__VA_ARGS__);                              \
        std::snprintf(buffer, sizeof buffer, __VA_ARGS__);     \
        expected.push_back(buffer);                            \
    } while (0)
    LOG_AND_EXPECT("recv message %d", 100022);
    LOG_AND_EXPECT("%d %i %u %d", INT_MIN, -7, 4000000000u, 0);
    LOG_AND_EXPECT("%s|%c|%%|%s|", "text", 'x', "");
    LOG_AND_EXPECT("100%% done");
    LOG_AND_EXPECT("no conversion at all");
    LOG_AND_EXPECT("%d%d%s", 1, 2, "3");
    LOG_AND_EXPECT("%5d|%-3s|%x|%ld|%.2f", 42, "a", 255, 1L, 0.5);
    LOG_AND_EXPECT("mixed %s %05d", "plain", 7);
#undef LOG_AND_EXPECT
    EXPECT_EQ(capture.lines(), expected);
}

TEST(LogTest, LinesOfEveryLengthArriveWhole) {
    testing_support::LogCapture capture;
    const std::vector<size_t> lengths = {0, 1, 254, 255, 256, 257, 1000, 70000};
    for (size_t length : lengths) engine::log("<%s>", std::string(length, 'y').c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i)
        EXPECT_EQ(lines[i], "<" + std::string(lengths[i], 'y') + ">") << lengths[i];
}

// Around the end of the caller's stack buffer: a number cut by it, a line of
// printf's conversions longer than it; each reads as printf writes it.
TEST(LogTest, LinesPastTheStackBufferReadAsPrintfWritesThem) {
    testing_support::LogCapture capture;
    std::vector<std::string> expected;
    for (size_t length : {240u, 245u, 250u, 253u, 254u, 255u, 256u, 300u, 5000u}) {
        const std::string text(length, 'z');
        engine::log("%s%d|%u", text.c_str(), INT_MIN, 4000000000u);
        expected.push_back(text + std::to_string(INT_MIN) + "|4000000000");
        engine::log("%s|%x|%5d", text.c_str(), 255, 42);
        expected.push_back(text + "|ff|   42");
    }
    EXPECT_EQ(capture.lines(), expected);
}

// Without a sink every line goes to standard error with its line break.
TEST(LogTest, TheDefaultSinkWritesEachLineToStandardError) {
    testing_support::TempDir dir;
    const std::string path = dir.file("stderr.txt");
    engine::LogSink previous = engine::setLogSink(nullptr);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), STDERR_FILENO);
    const std::string longText(1000, 'w');
    engine::log("recv message %d", 216);
    engine::log("%s %.1f", longText.c_str(), 0.5);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);
    engine::setLogSink(std::move(previous));
    EXPECT_EQ(engine::FileUtils::getInstance().getStringFromFile(path),
              "recv message 216\n" + longText + " 0.5\n");
}

// While logging is off nothing is formatted: the text argument lies in a page
// that cannot be read, so formatting it would end the program.
TEST(LogTest, NothingIsFormattedWhileLoggingIsOff) {
    testing_support::LogCapture capture;
    long page = ::sysconf(_SC_PAGESIZE);
    void* unreadable =
        ::mmap(nullptr, static_cast<size_t>(page), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(unreadable, MAP_FAILED);

    EXPECT_TRUE(engine::isLogEnabled());
    engine::setLogEnabled(false);
    EXPECT_FALSE(engine::isLogEnabled());
    engine::log("%s", static_cast<const char*>(unreadable));
    engine::setLogEnabled(true);
    engine::log("after %d", 1);
    ::munmap(unreadable, static_cast<size_t>(page));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"after 1"});
}

TEST(LogTest, CallsFromManyThreadsAreAllKept) {
    testing_support::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) engine::log("t%d i%d", t, i);
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.lines().size(), 400u);
}

// A sink that takes its time (a full pipe) keeps the other threads' lines
// waiting, past spinning and into sleeping: never two calls of the sink at
// once, and every line arrives, each thread's in its order.
TEST(LogTest, LinesWaitWhileASlowSinkWrites) {
    std::atomic<bool> inside{false};
    std::atomic<int> overlaps{0};
    std::vector<std::string> lines;  // only touched by the sink
    engine::LogSink before = engine::setLogSink([&](std::string_view line) {
        if (inside.exchange(true)) ++overlaps;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        lines.emplace_back(line);
        inside = false;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 20; ++i) engine::log("t%d i%d", t, i);
        });
    for (auto& th : threads) th.join();
    engine::setLogSink(std::move(before));

    EXPECT_EQ(overlaps.load(), 0);
    ASSERT_EQ(lines.size(), 80u);
    std::vector<int> next(4, 0);
    for (const std::string& line : lines) {
        const int t = line[1] - '0';
        ASSERT_TRUE(t >= 0 && t < 4) << line;
        EXPECT_EQ(line, "t" + std::to_string(t) + " i" + std::to_string(next[t]++));
    }
}

}  // namespace
