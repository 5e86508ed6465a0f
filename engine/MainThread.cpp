/*
 * Hands work between threads through a locked queue and remembers which thread is the main one.
 * The queue and the thread id have separate mutexes, so asking for the thread never waits on a
 * post.
 */
#include "MainThread.h"

#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

std::mutex g_queueMutex;
std::deque<std::function<void()>> g_queue;

std::mutex g_idMutex;
std::thread::id g_mainThread;

}  // namespace

void postToMainThread(std::function<void()> work) {
    std::lock_guard<std::mutex> guard(g_queueMutex);
    g_queue.push_back(std::move(work));
}

int drainMainThreadQueue() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(g_queueMutex);
        // The swap keeps the lock brief and fixes the batch: later posts land in the emptied
        // queue.
        batch.swap(g_queue);
    }
    // Run without the lock: work may post again, and that waits for the next frame.
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
}

void setMainThread() {
    std::lock_guard<std::mutex> guard(g_idMutex);
    g_mainThread = std::this_thread::get_id();
}

bool isMainThread() {
    std::lock_guard<std::mutex> guard(g_idMutex);
    // Until setMainThread() has run, the id is the default one and every thread gets true.
    return g_mainThread == std::thread::id() || g_mainThread == std::this_thread::get_id();
}

}  // namespace engine
