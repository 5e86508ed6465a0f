#include "WriteQueue.h"

#include "CFile.h"
#include "FileUtils.h"
#include "Log.h"

WriteQueue* WriteQueue::instance() {
    static WriteQueue instance;
    return &instance;
}

WriteQueue::WriteQueue() : CThread(true) {
    // Made first, so they are destroyed after this queue: the destructor still
    // runs the jobs that use them.
    engine::FileUtils::getInstance();
    CFile::getInstance();
}

WriteQueue::~WriteQueue() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    Stop();
}

void WriteQueue::post(std::function<void()> job) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_started) {
        m_started = true;
        lock.unlock();
        onStart();
        lock.lock();
        if (!IsRunning()) {
            // Whatever another thread queued meanwhile is written here too.
            m_started = false;
            std::deque<std::function<void()>> queued;
            queued.swap(m_jobs);
            lock.unlock();
            engine::log("the write thread could not be started; writing here");
            for (auto& earlier : queued) earlier();
            job();
            lock.lock();
            m_unfinished -= queued.size();
            m_changed.notify_all();
            return;
        }
    }
    m_changed.wait(lock, [this] { return m_jobs.size() < kMaxQueued; });
    m_jobs.push_back(std::move(job));
    ++m_unfinished;
    m_changed.notify_all();
}

void WriteQueue::waitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_unfinished == 0; });
}

size_t WriteQueue::pending() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unfinished;
}

void WriteQueue::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty()) return;  // stopping, and everything written
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_changed.notify_all();  // room for a waiting post
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --m_unfinished;
        m_changed.notify_all();
    }
}
