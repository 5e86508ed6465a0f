#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "CThread.h"

// Runs file writes in the background, one at a time and in the order they
// were posted, so that a write and its syncs never hold up a frame. Each job
// is expected to leave nothing half-written behind if the process dies in it
// (temporary file, sync, rename), so a job cut short only loses itself.
//
// A normal end waits for the queue: the library's end and background entry
// points call waitIdle(), and the destructor runs what is still queued before
// the thread ends. At most kMaxQueued jobs wait; a post past that waits for
// the oldest one to finish, so a burst cannot grow the queue without end.
//
// Threads: post() and waitIdle() may be called from any thread but the
// writer's own (the game posts from the main thread); jobs run on the writer
// thread and must not touch screens or caches. m_mutex guards the queue and
// the count of jobs posted but not yet finished; it is never held while a job
// runs.
class WriteQueue : public CThread {
public:
    static constexpr size_t kMaxQueued = 32;

    static WriteQueue* instance();

    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Queues the job and starts the writer thread when it is not running. If
    // no thread can be started the job runs here and now, so it is not lost.
    void post(std::function<void()> job);
    // Returns once every job posted before the call has finished.
    void waitIdle();
    // Jobs posted and not yet finished.
    size_t pending();

    void Run() override;

private:
    WriteQueue();
    ~WriteQueue() override;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    size_t m_unfinished = 0;  // queued plus the one running
    bool m_started = false;
    bool m_stopping = false;
};
