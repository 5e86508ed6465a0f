#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Base of every worker that runs in the background: a derived class implements
// Run(), and onStart() starts a POSIX thread that calls it once, as soon as the
// release gate is open.
//
// Lifetime: the thread is never left running against a freed object. Stop()
// clears the running flag, opens the gate and waits for the thread to end; the
// destructor does the same. A worker whose Run() uses members of the derived
// class calls Stop() first thing in its own destructor, and a Run() that loops
// watches IsRunning() and leaves when it is cleared.
//
// Threads: the flag accessors may be called from any thread. onStart() and
// Stop() are for the owner's thread; starting again waits for the previous
// thread to end.
class CThread {
public:
    explicit CThread(bool release);
    virtual ~CThread();
    virtual void Run() = 0;

    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    bool IsRunning() const { return m_running; }
    void SetRunning(bool running);
    bool IsRelease() const { return m_release; }
    void SetRelease(bool release);
    bool DeleteOnExit() const { return m_deleteOnExit; }
    void SetDeleteOnExit(bool deleteOnExit) { m_deleteOnExit = deleteOnExit; }
    bool IsDestructor() const { return m_inDestructor; }

    // Starts the thread. When it cannot be created the running flag is cleared.
    void onStart();
    // Ends the thread: clears running, opens the gate and joins. Run() must
    // come back by itself; a looping Run() sees the cleared flag.
    void Stop();

    static void* StartThread(void* object);

    // Tests replace thread creation to see a failure; null restores it.
    using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static void setCreateFunctionForTest(CreateFunction create);

private:
    void join();
    void wakeGate();

    pthread_t m_thread{};
    bool m_joinable = false;  // owner's thread only
    std::atomic<bool> m_running;
    std::atomic<bool> m_release;
    std::atomic<bool> m_deleteOnExit{false};
    std::atomic<bool> m_inDestructor{false};

    // The gate is polled once a second, and woken at once by the setters.
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
};
