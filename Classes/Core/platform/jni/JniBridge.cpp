/*
 * Carries calls between the game and the host's Java class in both directions. Outgoing calls look
 * up the static method afresh, convert the text, call, and clear any Java exception before
 * returning. Incoming entry points copy the Java text into a C++ string and pass it to
 * HostCallbacks. The load entries store the VM, which must happen before an outgoing call can find
 * an environment.
 */
#include "JniBridge.h"

#include <memory>

#include "HostCallbacks.h"
#include "JniHelper.h"
#include "Log.h"

namespace {

// A found static method; its class reference goes with it.
struct HostMethod {
    // Must stay declared before found: members initialise in declaration order, so the null
    // defaults of info are set first and getStaticMethodInfo then fills it.
    JniMethodInfo info;
    bool found;
    HostMethod(const char* name, const char* signature)
        : found(JniHelper::getStaticMethodInfo(info, kHostClassPath, name, signature)) {}
    ~HostMethod() {
        // A native thread attached to the VM has no Java frame to return to, so an undeleted class
        // reference would stay until the thread detaches.
        if (found) info.env->DeleteLocalRef(info.classID);
    }
    HostMethod(const HostMethod&) = delete;
    HostMethod& operator=(const HostMethod&) = delete;
};

// A local string reference deleted at the end of the scope.
struct LocalString {
    JNIEnv* env;
    jstring ref;
    ~LocalString() {
        if (ref) env->DeleteLocalRef(ref);
    }
};

void callVoid(const char* name, const char* signature, bool flag, bool withFlag) {
    HostMethod method(name, signature);
    if (!method.found) return;
    JNIEnv* env = method.info.env;
    // flag is passed only when the signature has a parameter for it. The call is variadic, so
    // nothing checks the arguments against the signature; withFlag and signature must agree.
    if (withFlag)
        env->CallStaticVoidMethod(method.info.classID, method.info.methodID,
                                  static_cast<jboolean>(flag));
    else
        env->CallStaticVoidMethod(method.info.classID, method.info.methodID);
    JniHelper::checkException(env, name);
}

// The text of a host argument; null stays null.
std::unique_ptr<std::string> hostText(JNIEnv* env, jstring text) {
    auto copy = std::make_unique<std::string>();
    if (!JniHelper::stringOf(env, text, copy.get())) copy.reset();
    // The incoming reference is deleted here, so callers must not use text afterwards. A null
    // result means either a null Java text or one that could not be read.
    if (text) env->DeleteLocalRef(text);
    return copy;
}

}  // namespace

void loginJNI(bool flag) {
    engine::log("onPlatLogout");
    callVoid("login", "(Z)V", flag, true);
}

void logoutJNI(bool flag) {
    engine::log("onPlatLogout");
    callVoid("logout", "(Z)V", flag, true);
}

void autoLoginJNI() {
    engine::log("onPlatLogout");
    callVoid("autoLogin", "()V", false, false);
}

void payJNI(std::string json) {
    HostMethod method("pay", "(Ljava/lang/String;)V");
    if (!method.found) return;
    JNIEnv* env = method.info.env;
    LocalString arg{env, JniHelper::newString(env, json)};
    if (!arg.ref) return;
    env->CallStaticVoidMethod(method.info.classID, method.info.methodID, arg.ref);
    JniHelper::checkException(env, "pay");
}

std::string actionJNI(int id, std::string text) {
    HostMethod method("action", "(ILjava/lang/String;)Ljava/lang/String;");
    if (!method.found) return "";
    JNIEnv* env = method.info.env;
    LocalString arg{env, JniHelper::newString(env, text)};
    if (!arg.ref) return "";
    LocalString answer{env, static_cast<jstring>(env->CallStaticObjectMethod(
                                method.info.classID, method.info.methodID,
                                static_cast<jint>(id), arg.ref))};
    // Checked before the answer is read, because a pending exception forbids most further JNI
    // calls. A null answer without an exception also ends as "", through stringOf.
    if (JniHelper::checkException(env, "action")) return "";
    std::string copy;
    if (!JniHelper::stringOf(env, answer.ref, &copy)) return "";
    return copy;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onLoginBack(JNIEnv* env, jclass,
                                                                                 jint code,
                                                                                 jstring text) {
    // hostText returns null in two cases, so this keeps them apart: a Java null goes to loginBack
    // as a null pointer, a text that was there but refused goes to loginBackUnreadable.
    bool present = text != nullptr;
    std::unique_ptr<std::string> copy = hostText(env, text);
    if (present && !copy)
        HostCallbacks::loginBackUnreadable(code);
    else
        HostCallbacks::loginBack(code, copy.get());
}

JNIEXPORT void JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onPayBack(JNIEnv* env, jclass,
                                                                               jint code,
                                                                               jstring text) {
    std::unique_ptr<std::string> copy = hostText(env, text);
    HostCallbacks::payBack(code, copy.get());
}

JNIEXPORT jstring JNICALL Java_com_velkora_platform_VelkoraPlatformJNI_onEvent(JNIEnv* env, jclass,
                                                                               jint code,
                                                                               jstring text) {
    std::unique_ptr<std::string> copy = hostText(env, text);
    // The new local reference is the return value and must not be deleted here; the VM takes it
    // over. If the string cannot be made, Java receives null.
    return JniHelper::newString(env, HostCallbacks::event(code, copy.get()));
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL JNI_OnLoad_junqi(JavaVM* vm, void*) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_8;  // the least a built-in library may answer
}

}  // extern "C"
