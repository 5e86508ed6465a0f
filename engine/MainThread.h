#pragma once

#include <functional>

namespace engine {

// The queue other threads use to hand work to the main thread. The director
// drains it once per frame, before the scheduler runs; work posted while the
// queue drains runs on the next frame.
//
// Threads: postToMainThread may be called from any thread; the rest from the
// main thread only.
void postToMainThread(std::function<void()> work);

// Runs everything queued so far, in the order it was posted. Answers how many
// items ran.
int drainMainThreadQueue();

// Marks the calling thread as the main thread (the director does this when it
// first runs a scene); isMainThread() is for assertions.
void setMainThread();
bool isMainThread();

}  // namespace engine
