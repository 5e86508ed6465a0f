#include "JavaHost.h"

#include <vector>

#include "JniHelper.h"

const char* const JavaHost::kVmOptions[] = {
    "-Xms8m", "-Xmx64m", "-Xss512k", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",
    "-XX:ReservedCodeCacheSize=16m", "-XX:MaxMetaspaceSize=64m", "-Xshare:auto",
    // Ctrl-C and SIGTERM end the host at once, as they do without a VM: the
    // VM's own handlers would run an exit that races the game's threads.
    "-Xrs",
};

bool JavaHost::start(const std::string& jar, const std::string& configFile, std::string* error) {
    std::string classPath = "-Djava.class.path=" + jar;
    std::vector<JavaVMOption> options;
    options.push_back({const_cast<char*>(classPath.c_str()), nullptr});
    for (const char* option : kVmOptions) options.push_back({const_cast<char*>(option), nullptr});
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        *error = "the Java VM could not be made";
        return false;
    }
    // Loading the class runs its static part: System.loadLibrary("junqi").
    jclass host = env->FindClass(kHostClassPath);
    if (JniHelper::checkException(env, "loading the host class") || !host) {
        *error = std::string("the host class ") + kHostClassPath + " is not on " + jar;
        return false;
    }
    jmethodID configure =
        env->GetStaticMethodID(host, "configureFromFile", "(Ljava/lang/String;)V");
    if (JniHelper::checkException(env, "finding configureFromFile") || !configure) {
        *error = "the host class has no configureFromFile";
        return false;
    }
    jstring path = JniHelper::newString(env, configFile);
    env->CallStaticVoidMethod(host, configure, path);
    std::string thrown;
    bool failed = JniHelper::checkException(env, "reading the host configuration", &thrown);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(host);
    if (failed) {
        // The class names the file and the bad line; an I/O failure only the file.
        const std::string refused = "java.lang.IllegalArgumentException: ";
        *error = thrown.rfind(refused, 0) == 0
                     ? "the host configuration " + thrown.substr(refused.size())
                     : "the host configuration " + configFile + " cannot be read";
        return false;
    }
    return true;
}
