/*
 * Provides the JNI groundwork: the stored VM, a per-thread environment, method lookup, exception
 * clearing and text conversion. Lookups start from getEnv, which needs setJavaVM to have run and
 * attaches the calling thread if necessary. Each step that can throw is followed by
 * checkException, so no Java error is pending when the next JNI call is made. Texts pass through
 * UTF-16 in both directions, with surrogate pairs split and joined here.
 */
#include "JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <vector>

#include "Log.h"
#include "Utf8.h"

namespace {

std::atomic<JavaVM*> g_vm{nullptr};
pthread_key_t g_detachKey;
pthread_once_t g_detachKeyOnce = PTHREAD_ONCE_INIT;

// Runs at thread end only for threads whose key value is not null, which are those getEnv attached
// itself.
void detachAtThreadEnd(void*) {
    if (JavaVM* vm = g_vm.load()) vm->DetachCurrentThread();
}

void makeDetachKey() {
    pthread_key_create(&g_detachKey, detachAtThreadEnd);
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm;
    if (!vm) {
        engine::log("jni: no Java VM");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // A thread that is already attached returns here without setting the key, so this code never
    // detaches a thread that Java or someone else attached.
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED ||
        vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        engine::log("jni: cannot attach the thread to the Java VM");
        return nullptr;
    }
    pthread_once(&g_detachKeyOnce, makeDetachKey);
    pthread_setspecific(g_detachKey, env);  // any non-null value runs the detach
    return env;
}

bool JniHelper::checkException(JNIEnv* env, const char* what, std::string* text) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // The throwable is fetched first and the exception cleared second: clearing loses the pending
    // error, while FindClass and the calls below must not run with one pending.
    env->ExceptionClear();
    std::string description = "(unknown)";
    jclass throwableClass = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;")
                       : nullptr;
    if (toString && thrown) {
        auto javaText = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString may itself throw or return null; the description then stays "(unknown)".
        if (!env->ExceptionCheck()) stringOf(env, javaText, &description);
        if (javaText) env->DeleteLocalRef(javaText);
    }
    env->ExceptionClear();  // a failure while describing it is dropped too
    if (throwableClass) env->DeleteLocalRef(throwableClass);
    if (thrown) env->DeleteLocalRef(thrown);
    engine::log("jni: Java exception in %s: %s", what, description.c_str());
    if (text) *text = description;
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass found = env->FindClass(className);
    if (checkException(env, "FindClass") || !found) {
        engine::log("jni: class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (checkException(env, "GetStaticMethodID") || !method) {
        engine::log("jni: static method %s %s of %s not found", methodName, signature, className);
        env->DeleteLocalRef(found);
        return false;
    }
    // info is written only on success. Its env belongs to the calling thread, so the filled struct
    // must not be handed to another thread.
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

std::u16string JniHelper::utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        uint32_t c = engine::Utf8::next(utf8, &pos);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Characters above U+FFFF need a surrogate pair. U+1F600 leaves 0xF600; its upper bits
            // 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const char16_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        uint32_t c = text[i];
        // Joins a pair only if a low surrogate really follows; the length test keeps a high
        // surrogate at the end from reading past the text. 0xD83D 0xDE00 becomes U+1F600 again,
        // and the extra increment skips the second unit.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Only the lone unit is replaced, so 0xD83D followed by "A" gives U+FFFD and then "A".
            c = engine::Utf8::kReplacement;
        }
        engine::Utf8::append(out, c);
    }
    return out;
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    std::u16string units = utf8ToUtf16(utf8);
    // jsize is a signed 32-bit type, so a larger count would not survive the cast below.
    if (units.size() > 0x7fffffffu) return nullptr;
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    if (checkException(env, "NewString")) return nullptr;
    return text;
}

bool JniHelper::stringOf(JNIEnv* env, jstring text, std::string* out) {
    if (!text) return false;
    jsize length = env->GetStringLength(text);
    if (checkException(env, "GetStringLength")) return false;
    // The limit is tested before the buffer is allocated, so an oversized text costs no memory
    // here; exactly 1048576 units still pass.
    if (length > kMaxTextUnits) {
        engine::log("jni: a host text of %d characters refused", static_cast<int>(length));
        return false;
    }
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    if (checkException(env, "GetStringRegion")) return false;
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");
    *out = utf16ToUtf8(reinterpret_cast<const char16_t*>(units.data()), units.size());
    return true;
}
