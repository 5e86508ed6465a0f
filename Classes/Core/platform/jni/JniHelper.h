#pragma once

#include <jni.h>

#include <string>

// The host class the bridge calls and that calls back (JNI class path, with
// slashes: the dotted form is no JNI path).
constexpr const char* kHostClassPath = "com/velkora/platform/VelkoraPlatformJNI";

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference the caller deletes
    jmethodID methodID = nullptr;
};

// Access to the Java VM the library runs in.
//
// Texts cross as real UTF-8 both ways: they are converted through UTF-16
// (NewString / GetStringRegion), never through the VM's modified UTF-8, so
// characters outside the BMP survive. Broken UTF-8 or a lone surrogate
// becomes U+FFFD.
//
// Threads: any. A thread that is not yet attached to the VM is attached on
// first use (as a daemon, so it never holds up the VM's end) and detached
// when it ends.
class JniHelper {
public:
    // Texts longer than this (in UTF-16 units) from the host are refused.
    static constexpr jsize kMaxTextUnits = 1 << 20;

    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment (attaching it); null without a VM.
    static JNIEnv* getEnv();

    // Looks up a static method; false (logged, the Java error cleared) when
    // the class or method does not exist.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);

    // After every JNI call: when a Java exception is pending, logs it with
    // what was being done, clears it and answers true; *text (when given)
    // becomes the exception's text ("java.lang.Xyz: message").
    static bool checkException(JNIEnv* env, const char* what, std::string* text = nullptr);

    // A new Java string of the UTF-8 text (null when the VM cannot make one).
    static jstring newString(JNIEnv* env, const std::string& utf8);
    // The UTF-8 text of a Java string; false for null or a refused text.
    static bool stringOf(JNIEnv* env, jstring text, std::string* out);

    static std::u16string utf8ToUtf16(const std::string& utf8);
    static std::string utf16ToUtf8(const char16_t* text, size_t length);
};
