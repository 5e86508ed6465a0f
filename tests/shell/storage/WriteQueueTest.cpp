// The background write queue: jobs run in their order, a full queue holds the
// poster back instead of dropping a job, and waitIdle means written.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "WriteQueue.h"

namespace {

TEST(WriteQueueTest, AFullQueueHoldsThePosterBackAndEveryJobRunsInOrder) {
    WriteQueue* queue = WriteQueue::instance();
    queue->waitIdle();
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    std::vector<int> ran;
    const int total = static_cast<int>(WriteQueue::kMaxQueued) + 10;

    // Opens the first job once the queue behind it is full, so the posts
    // past the bound must have waited for room.
    std::thread opener([&] {
        while (queue->pending() < WriteQueue::kMaxQueued + 1) std::this_thread::yield();
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        released.notify_all();
    });
    for (int n = 0; n < total; ++n) {
        queue->post([&, n] {
            std::unique_lock<std::mutex> lock(mutex);
            if (n == 0) released.wait(lock, [&] { return open; });
            ran.push_back(n);
        });
    }
    queue->waitIdle();
    opener.join();
    EXPECT_EQ(queue->pending(), 0u);
    std::vector<int> expected(total);
    for (int n = 0; n < total; ++n) expected[n] = n;
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(ran, expected);
}

}  // namespace
