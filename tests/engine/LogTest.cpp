#include "Log.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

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

TEST(LogTest, LinesOfEveryLengthArriveWhole) {
    testing_support::LogCapture capture;
    const std::vector<size_t> lengths = {0, 1, 254, 255, 256, 257, 1000, 70000};
    for (size_t length : lengths) engine::log("<%s>", std::string(length, 'y').c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i)
        EXPECT_EQ(lines[i], "<" + std::string(lengths[i], 'y') + ">") << lengths[i];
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

}  // namespace
