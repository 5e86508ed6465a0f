#include "CThread.h"

#include <chrono>

namespace {
std::atomic<CThread::CreateFunction> g_create{nullptr};
}

CThread::CThread(bool release) : m_running(true), m_release(release) {}

CThread::~CThread() {
    m_inDestructor = true;
    Stop();
}

void CThread::SetRunning(bool running) {
    m_running = running;
    wakeGate();
}

void CThread::SetRelease(bool release) {
    m_release = release;
    wakeGate();
}

void CThread::wakeGate() {
    std::lock_guard<std::mutex> guard(m_gateMutex);
    m_gate.notify_all();
}

void CThread::onStart() {
    // A previous thread of this object has ended, or ends now: join it so its
    // last write to the running flag cannot undo this start.
    join();
    m_running = true;

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE);
    // Set before the thread exists: a worker that deletes itself on exit may be
    // gone before pthread_create returns, so nothing here may touch it after.
    m_joinable = true;
    CreateFunction create = g_create.load();
    int rc = create ? create(&m_thread, &attr, &CThread::StartThread, this)
                    : pthread_create(&m_thread, &attr, &CThread::StartThread, this);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        m_joinable = false;
        m_running = false;
    }
}

void CThread::Stop() {
    if (m_running) {
        m_release = true;
        m_running = false;
        wakeGate();
    }
    join();
}

void CThread::join() {
    if (!m_joinable) return;
    m_joinable = false;
    if (pthread_equal(m_thread, pthread_self())) {
        pthread_detach(m_thread);  // a worker ending itself cannot wait for itself
        return;
    }
    pthread_join(m_thread, nullptr);
}

void* CThread::StartThread(void* object) {
    auto* self = static_cast<CThread*>(object);
    {
        std::unique_lock<std::mutex> lock(self->m_gateMutex);
        while (self->m_running && !self->m_release)
            self->m_gate.wait_for(lock, std::chrono::seconds(1));
    }
    if (self->m_running) self->Run();
    self->m_running = false;
    if (self->m_deleteOnExit && !self->m_inDestructor) {
        pthread_detach(pthread_self());
        self->m_joinable = false;
        delete self;
    }
    return nullptr;
}

void CThread::setCreateFunctionForTest(CreateFunction create) { g_create = create; }
