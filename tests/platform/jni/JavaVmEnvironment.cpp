#include "JavaVmEnvironment.h"

#include <gtest/gtest.h>

#include "JniHelper.h"

namespace {

JNIEnv* g_env = nullptr;

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + JUNQI_HOST_JAR;
        // The heap the desktop host gives the VM, so that a host that keeps
        // too much fails here too.
        JavaVMOption options[3];
        options[0].optionString = const_cast<char*>(classPath.c_str());
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        options[2].optionString = const_cast<char*>("-Xmx64m");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&g_env), &args), JNI_OK);
        // The host class loads the library "junqi", which is built into this
        // program; its load entry hands the bridge the VM.
        jclass host = g_env->FindClass(kHostClassPath);
        ASSERT_FALSE(JniHelper::checkException(g_env, "loading the host class"));
        ASSERT_NE(host, nullptr);
        g_env->DeleteLocalRef(host);
        ASSERT_EQ(JniHelper::getJavaVM(), vm);
    }
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// A static method of the host class, called with the arguments given.
template <class... Args>
jobject callHost(const char* name, const char* signature, bool returnsObject, Args... args) {
    JNIEnv* env = testEnv();
    jclass host = env->FindClass(kHostClassPath);
    jmethodID method = env->GetStaticMethodID(host, name, signature);
    EXPECT_NE(method, nullptr) << name;
    jobject result = nullptr;
    if (method) {
        if (returnsObject)
            result = env->CallStaticObjectMethod(host, method, args...);
        else
            env->CallStaticVoidMethod(host, method, args...);
    }
    EXPECT_FALSE(JniHelper::checkException(env, name));
    env->DeleteLocalRef(host);
    return result;
}

// The local references a test call makes are dropped when it returns (the
// test's thread never returns to Java, which would drop them otherwise).
struct LocalFrame {
    LocalFrame() { testEnv()->PushLocalFrame(64); }
    ~LocalFrame() { testEnv()->PopLocalFrame(nullptr); }
};

jstring javaText(const char* text) {
    return text ? JniHelper::newString(testEnv(), text) : nullptr;
}

std::string answerText(jobject answer) {
    std::string text = "(null)";
    if (answer) {
        JniHelper::stringOf(testEnv(), static_cast<jstring>(answer), &text);
        testEnv()->DeleteLocalRef(answer);
    }
    return text;
}

}  // namespace

JNIEnv* testEnv() {
    return g_env;
}

void hostConfigure(const std::string& lines) {
    LocalFrame frame;
    callHost("configure", "(Ljava/lang/String;)V", false, javaText(lines.c_str()));
}

std::string hostConfigureError(const std::string& lines) {
    LocalFrame frame;
    JNIEnv* env = testEnv();
    jclass host = env->FindClass(kHostClassPath);
    jmethodID method = env->GetStaticMethodID(host, "configure", "(Ljava/lang/String;)V");
    env->CallStaticVoidMethod(host, method, javaText(lines.c_str()));
    std::string thrown;
    JniHelper::checkException(env, "configure", &thrown);
    return thrown;
}

void hostReset() {
    LocalFrame frame;
    callHost("reset", "()V", false);
}

void hostForget(const std::string& key) {
    LocalFrame frame;
    callHost("forget", "(Ljava/lang/String;)V", false, javaText(key.c_str()));
}

std::vector<std::string> hostCalls() {
    LocalFrame frame;
    auto array = static_cast<jobjectArray>(callHost("calls", "()[Ljava/lang/String;", true));
    std::vector<std::string> calls;
    if (!array) return calls;
    JNIEnv* env = testEnv();
    for (jsize i = 0; i < env->GetArrayLength(array); ++i)
        calls.push_back(answerText(env->GetObjectArrayElement(array, i)));
    env->DeleteLocalRef(array);
    return calls;
}

void hostDeliverLogin(int code, const char* text) {
    LocalFrame frame;
    callHost("deliverLogin", "(ILjava/lang/String;)V", false, static_cast<jint>(code), javaText(text));
}

void hostDeliverPay(int code, const char* text) {
    LocalFrame frame;
    callHost("deliverPay", "(ILjava/lang/String;)V", false, static_cast<jint>(code), javaText(text));
}

std::string hostDeliverEvent(int code, const char* text) {
    LocalFrame frame;
    return answerText(callHost("deliverEvent", "(ILjava/lang/String;)Ljava/lang/String;", true,
                               static_cast<jint>(code), javaText(text)));
}

std::string hostDeliverOnNewThread(int kind, int code, const char* text) {
    LocalFrame frame;
    return answerText(callHost("deliverOnNewThread", "(IILjava/lang/String;)Ljava/lang/String;",
                               true, static_cast<jint>(kind), static_cast<jint>(code),
                               javaText(text)));
}

void hostDeliverEventsFromThreads(int threads, int perThread, int code) {
    LocalFrame frame;
    callHost("deliverEventsFromThreads", "(III)V", false, static_cast<jint>(threads),
             static_cast<jint>(perThread), static_cast<jint>(code));
}
