#pragma once

#include <pthread.h>

// The lock interface of the system.
class IMutex {
public:
    virtual ~IMutex() = default;
    virtual void Lock() const = 0;
    virtual void Unlock() const = 0;
};

// A default POSIX mutex: neither recursive nor error-checking, so a thread that
// holds it must not take it again.
class MyMutex : public IMutex {
public:
    MyMutex();
    ~MyMutex() override;
    MyMutex(const MyMutex&) = delete;
    MyMutex& operator=(const MyMutex&) = delete;

    void Lock() const override;
    void Unlock() const override;

private:
    mutable pthread_mutex_t m_mutex;
};

// Scope guard: takes the mutex on construction, releases it on every way out.
class Lock {
public:
    explicit Lock(const IMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~Lock() { m_mutex.Unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    const IMutex& m_mutex;
};
