#include "Log.h"

#include <gtest/gtest.h>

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
