/*
 * Posts closures to the main-thread queue and checks that draining runs them in posting order and
 * returns how many it ran.
 */
#include "MainThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueueTest, RunsPostedWorkInOrderAndDefersReposts) {
    std::vector<int> order;
    engine::postToMainThread([&] { order.push_back(1); });
    engine::postToMainThread([&] {
        order.push_back(2);
        // Posted from inside a drain, so it is left for the next one: the first drain returns 3,
        // the second 1.
        engine::postToMainThread([&] { order.push_back(4); });
    });
    engine::postToMainThread([&] { order.push_back(3); });
    EXPECT_EQ(engine::drainMainThreadQueue(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine::drainMainThreadQueue(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine::drainMainThreadQueue(), 0);
}

TEST(MainThreadQueueTest, OtherThreadsPostSafely) {
    int total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) engine::postToMainThread([&] { ++total; });
        });
    for (auto& th : threads) th.join();
    // The plain int needs no lock: the increments run here, after the posting threads have been
    // joined, 4 * 250 of them.
    engine::drainMainThreadQueue();
    EXPECT_EQ(total, 1000);
}

}  // namespace
