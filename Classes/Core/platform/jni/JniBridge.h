#pragma once

#include <jni.h>

#include <string>

// The five calls of the game into the host's Java class (static methods of
// kHostClassPath). Each blocks until the Java method returns. A method that
// cannot be found makes the call a no-op (actionJNI answers ""); a Java
// exception thrown by the host is logged and cleared.
void loginJNI(bool flag);
void logoutJNI(bool flag);
void autoLoginJNI();
void payJNI(std::string json);
std::string actionJNI(int id, std::string text);

// The native entry points of the host class (bound by their standard names),
// and the load entries that hand the library the VM: JNI_OnLoad when the
// library is a shared object, JNI_OnLoad_junqi when it is linked into the
// program (System.loadLibrary("junqi") finds it built in).
extern "C" {
JNIEXPORT void JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onLoginBack(JNIEnv* env,
                                                                                 jclass cls,
                                                                                 jint code,
                                                                                 jstring text);
JNIEXPORT void JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onPayBack(JNIEnv* env,
                                                                               jclass cls,
                                                                               jint code,
                                                                               jstring text);
JNIEXPORT jstring JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onEvent(JNIEnv* env,
                                                                               jclass cls,
                                                                               jint code,
                                                                               jstring text);
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT jint JNICALL JNI_OnLoad_junqi(JavaVM* vm, void* reserved);
}
