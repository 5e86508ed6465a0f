#include "LogFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FileUtils.h"
#include "TestEnv.h"

namespace {

std::string contents(const std::string& path) {
    return engine::FileUtils::getInstance().getStringFromFile(path);
}

// A log file in a fresh folder.
class LogFileTest : public testing::Test {
protected:
    testing_support::TempDir dir;
    const std::string path = dir.file("desktop.log");
};

// Lines wait in the buffer until a flush, the buffer filling up or the close
// (the writer's own round is an hour away here); the sink before the file is
// back once it is closed.
TEST_F(LogFileTest, LinesReachTheFileOnFlushFullBufferAndClose) {
    testing_support::LogCapture before;
    {
        engine::LogFile file;
        ASSERT_TRUE(file.open(path, std::chrono::hours(1)));
        engine::log("recv message %d", 216);
        EXPECT_EQ(contents(path), "") << "no system call per line";
        file.flush();
        EXPECT_EQ(contents(path), "recv message 216\n");

        const std::string row(99, 'r');
        for (int i = 0; i < 1000; ++i) engine::log("%s", row.c_str());
        EXPECT_TRUE(testing_support::waitFor([&] { return contents(path).size() >= 64u * 1024; }))
            << "a full buffer goes without a flush";
        engine::log("last %s", "line");
    }
    const std::string all = contents(path);
    EXPECT_EQ(all.size(), 17u + 1000u * 100u + 10u);
    EXPECT_EQ(all.substr(all.size() - 10), "last line\n");
    engine::log("after the file");
    EXPECT_EQ(before.lines(), std::vector<std::string>{"after the file"});
}

// Nobody flushes: the writer's round brings each line to the file, also a
// line that comes after the writer found nothing and went to sleep; a file
// opened again starts empty and works the same.
TEST_F(LogFileTest, LinesReachTheFileWithoutAFlush) {
    engine::LogFile file;
    for (const char* name : {"first file", "second file"}) {
        ASSERT_TRUE(file.open(path, std::chrono::milliseconds(5)));
        std::string expected;
        for (int line = 1; line <= 3; ++line) {
            engine::log("%s, line %d", name, line);
            expected += std::string(name) + ", line " + std::to_string(line) + "\n";
            EXPECT_TRUE(testing_support::waitFor([&] { return contents(path) == expected; }))
                << contents(path);
        }
        file.close();
    }
}

// Lines that cross the buffer's end or are longer than the whole buffer reach
// the file whole and in order.
TEST_F(LogFileTest, LinesLongerThanTheBufferArriveWholeInOrder) {
    std::string expected;
    {
        engine::LogFile file;
        ASSERT_TRUE(file.open(path));
        for (size_t length : {100u, 65534u, 65535u, 65536u, 7u, 200000u, 3u}) {
            const std::string line(length, static_cast<char>('a' + length % 26));
            engine::log("%s", line.c_str());
            expected += line + "\n";
        }
    }
    EXPECT_EQ(contents(path), expected);
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenLeavesTheSinkAsItWas) {
    testing_support::LogCapture capture;
    engine::LogFile file;
    EXPECT_FALSE(file.open(dir.file("no/such/folder/desktop.log")));
    engine::log("still here");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"still here"});
}

// The network thread logs while another thread flushes and the buffers are
// handed to the writer again and again: every line arrives whole, once, in
// its thread's order.
TEST_F(LogFileTest, LinesFromManyThreadsArriveWholeWhileAnotherFlushes) {
    {
        engine::LogFile file;
        ASSERT_TRUE(file.open(path));
        std::atomic<bool> done{false};
        std::thread flusher([&] {
            while (!done) file.flush();
        });
        std::vector<std::thread> writers;
        for (int t = 0; t < 3; ++t)
            writers.emplace_back([t] {
                for (int i = 0; i < 20000; ++i) engine::log("t%d line %d", t, i);
            });
        for (auto& w : writers) w.join();
        done = true;
        flusher.join();
    }
    std::istringstream lines(contents(path));
    std::vector<int> next(3, 0);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        int t = line[1] - '0';
        ASSERT_GE(t, 0);
        ASSERT_LT(t, 3);
        EXPECT_EQ(line, "t" + std::to_string(t) + " line " + std::to_string(next[t]));
        ++next[t];
        ++count;
    }
    EXPECT_EQ(count, 60000);
}

}  // namespace
