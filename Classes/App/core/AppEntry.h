#pragma once

#include <jni.h>

class PlatformHost;

// The library's entry points, as a host program calls them: the phone's
// loader and renderer, or the desktop host.
//
//   junqi_onLoad(vm)             the library is loaded (hands the VM to the JNI bridge)
//   junqi_onSurfaceCreated(w, h) the first drawing surface exists: the shell is made and launched
//   junqi_stepFrame(dt)          one frame of the engine's loop
//   junqi_onPause / junqi_onResume   background and foreground (a pause waits
//                                for the file writes still queued)
//   junqi_onDestroy()            the shell goes (the audio engine ends), after
//                                which every queued file write has finished
//
// Threads: the thread that calls junqi_onSurfaceCreated is the main thread;
// every other entry but junqi_onLoad must be called on it.
extern "C" {
// Answers the JNI version the library needs (1.4).
jint junqi_onLoad(JavaVM* vm);
// When the director already has a view (the surface was made again), nothing
// happens. Answers whether the shell was launched by this call.
bool junqi_onSurfaceCreated(int width, int height);
void junqi_stepFrame(float dt);
void junqi_onPause();
void junqi_onResume();
void junqi_onDestroy();
}

// The host the bridge talks to instead of the Java class over JNI (the
// desktop host without a VM, tests). Call before junqi_onSurfaceCreated; not
// owned, must outlive the game.
void junqi_setPlatformHost(PlatformHost* host);
