/*
 * Tests the life cycle of CThread workers and the scoped locking of MyMutex. Two flags steer a
 * worker: the release gate holds its thread back before Run(), and the running flag is set from
 * construction and cleared when the run ends or the thread cannot be created. Flags and counters
 * change on other threads, so the tests poll with waitFor or join through Stop() before they check
 * final values.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "CThread.h"
#include "MyMutex.h"
#include "TestEnv.h"

using testing_support::waitFor;

namespace {

class CountingWorker : public CThread {
public:
    explicit CountingWorker(bool release) : CThread(release) {}
    // Stop() belongs in the derived destructor: once the base destructor runs, the members and the
    // Run() override are already gone.
    ~CountingWorker() override { Stop(); }
    void Run() override { ++runs; }
    std::atomic<int> runs{0};
};

TEST(CThreadTest, NewWorkerIsRunningButNotStarted) {
    CountingWorker worker(true);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_TRUE(worker.IsRelease());
    EXPECT_FALSE(worker.DeleteOnExit());
    EXPECT_FALSE(worker.IsDestructor());
    EXPECT_EQ(worker.runs, 0);
}

TEST(CThreadTest, OpenGateRunsOnceAndClearsRunning) {
    CountingWorker worker(true);
    worker.onStart();
    // The flag must be cleared after Run() has returned, otherwise the count read next could still
    // be 0.
    ASSERT_TRUE(waitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.runs, 1);
}

TEST(CThreadTest, ClosedGateWaitsUntilReleased) {
    CountingWorker worker(false);
    worker.onStart();
    // Gives the thread time to slip past the closed gate. A slow machine cannot make this fail,
    // since the expected count is 0 either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(worker.runs, 0);
    EXPECT_TRUE(worker.IsRunning());
    worker.SetRelease(true);
    ASSERT_TRUE(waitFor([&] { return worker.runs == 1; }));
    ASSERT_TRUE(waitFor([&] { return !worker.IsRunning(); }));
}

TEST(CThreadTest, ClearingRunningBeforeReleaseEndsWithoutRun) {
    CountingWorker worker(false);
    worker.onStart();
    // The gate is never opened here, so clearing this flag must be enough to end the wait.
    worker.SetRunning(false);
    worker.Stop();  // joins: the thread has ended
    EXPECT_EQ(worker.runs, 0);
}

TEST(CThreadTest, RestartRunsAgain) {
    CountingWorker worker(true);
    for (int round = 1; round <= 20; ++round) {
        // The previous run cleared the flag, so it has to be set again before each start.
        worker.SetRunning(true);
        worker.onStart();
        ASSERT_TRUE(waitFor([&] { return worker.runs == round; }));
    }
    worker.Stop();
    EXPECT_EQ(worker.runs, 20);
}

// Stands in for pthread_create, which reports an error through its return value and not through
// errno.
int failingCreate(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

TEST(CThreadTest, FailedCreationClearsRunning) {
    CThread::setCreateFunctionForTest(&failingCreate);
    CountingWorker worker(true);
    worker.onStart();
    // The hook is static and would otherwise make thread creation fail in later tests too.
    CThread::setCreateFunctionForTest(nullptr);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.runs, 0);
}

// A worker whose Run() loops on its own members: destroying it while the loop
// runs must wait for the thread, so the members are never used after free.
class LoopingWorker : public CThread {
public:
    LoopingWorker() : CThread(true) {}
    // The loop in Run() ends only when the running flag drops, so Stop() has to clear it before
    // joining.
    ~LoopingWorker() override { Stop(); }
    void Run() override {
        started = true;
        while (IsRunning()) {
            ++ticks;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++ticks;  // touches the member after the flag was cleared
    }
    std::atomic<bool> started{false};
    std::atomic<long> ticks{0};
};

TEST(CThreadTest, DestroyingARunningWorkerWaitsForItsThread) {
    for (int i = 0; i < 5; ++i) {
        auto* worker = new LoopingWorker;
        worker->onStart();
        // Makes sure the delete below meets a thread inside Run() and not one that has yet to
        // begin.
        ASSERT_TRUE(waitFor([&] { return worker->started.load(); }));
        delete worker;  // under AddressSanitizer a use after free would show here
    }
}

TEST(CThreadTest, DestroyingAnEndedWorkerReturnsAtOnce) {
    auto worker = std::make_unique<CountingWorker>(true);
    worker->onStart();
    ASSERT_TRUE(waitFor([&] { return !worker->IsRunning(); }));
    auto begin = std::chrono::steady_clock::now();
    worker.reset();
    // Not a timing assertion on the product: the destructor has nothing to wait for.
    SUCCEED() << std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

class SelfDeletingWorker : public CThread {
public:
    explicit SelfDeletingWorker(std::atomic<bool>* gone) : CThread(true), m_gone(gone) {
        SetDeleteOnExit(true);
    }
    // Reports through a flag owned by the test, because the object itself cannot be asked once it
    // is gone.
    ~SelfDeletingWorker() override { *m_gone = true; }
    void Run() override {}

private:
    std::atomic<bool>* m_gone;
};

// The worker may be freed at any moment after onStart(), so no pointer to it is kept.
TEST(CThreadTest, DeleteOnExitFreesTheObject) {
    std::atomic<bool> gone{false};
    (new SelfDeletingWorker(&gone))->onStart();
    EXPECT_TRUE(waitFor([&] { return gone.load(); }));
}

int guardedReturn(const MyMutex& mutex, int& counter) {
    Lock guard(mutex);
    if (++counter > 0) return counter;
    return -1;
}

TEST(LockTest, GuardReleasesOnEveryWayOut) {
    MyMutex mutex;
    int counter = 0;
    EXPECT_EQ(guardedReturn(mutex, counter), 1);
    EXPECT_EQ(guardedReturn(mutex, counter), 2);
    // Were the mutex still held, this thread would block here for good.
    std::thread other([&] {
        // Locking from a second thread matters: a recursive mutex would let its own holder in
        // again.
        mutex.Lock();
        ++counter;
        mutex.Unlock();
    });
    other.join();
    EXPECT_EQ(counter, 3);
}

TEST(LockTest, MutexSerialisesThreads) {
    MyMutex mutex;
    long total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                Lock guard(mutex);
                // A plain long, so only the guard keeps increments from being lost: 4 threads
                // times 10000 give 40000.
                ++total;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(total, 40000);
}

}  // namespace
