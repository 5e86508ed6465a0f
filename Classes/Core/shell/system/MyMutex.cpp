/*
 * Forwards each member to one pthread call on the mutex the object owns.
 */
#include "MyMutex.h"

MyMutex::MyMutex() { pthread_mutex_init(&m_mutex, nullptr); }

MyMutex::~MyMutex() { pthread_mutex_destroy(&m_mutex); }

void MyMutex::Lock() const { pthread_mutex_lock(&m_mutex); }

void MyMutex::Unlock() const { pthread_mutex_unlock(&m_mutex); }
