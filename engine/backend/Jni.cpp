/*
 * Carries text and static method calls from C++ to Java. Text crosses as a byte array that Java's
 * String encodes or decodes by charset name. A call finds its method by name and signature, turns
 * the arguments into Java values inside a local frame and then deals with what was thrown.
 */
#include "engine/backend/Jni.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kCharset = "UTF-8";

// Frees the local references made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), open_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() { closeKeeping(nullptr); }

    // The frame is popped at most once: after an early close the destructor finds open_ false. The
    // result comes back as a reference that is valid in the enclosing frame.
    jobject closeKeeping(jobject result) { return std::exchange(open_, false) ? env_.PopLocalFrame(result) : result; }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
    bool open_;
};

jvalue toJavaValue(JNIEnv& env, const JavaArgument& argument) {
    if (const int* whole = std::get_if<int>(&argument)) return {.i = *whole};
    if (const float* real = std::get_if<float>(&argument)) return {.f = *real};
    return {.l = toJava(env, std::get<std::string>(argument))};
}

void callMethod(JNIEnv& env, jclass owner, jmethodID method, const std::vector<JavaArgument>& arguments) {
    const LocalFrame frame(env);
    std::vector<jvalue> values;
    for (const JavaArgument& argument : arguments) {
        values.push_back(toJavaValue(env, argument));
        // Most JNI functions may not be called while an exception is pending. The return leaves it
        // for callStatic to describe.
        if (env.ExceptionCheck()) return;
    }
    env.CallStaticVoidMethodA(owner, method, values.data());
}

}  // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    // Besides null, a pending exception ends the call here, since the lookups below are not
    // allowed then.
    if (!text || env.ExceptionCheck()) return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = env.NewStringUTF(kCharset);
    if (!charset) return {};
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    if (env.ExceptionCheck()) return {};

    const jsize size = env.GetArrayLength(bytes);
    std::string result(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    // A failed array leaves an exception pending, so no further string is made.
    const jstring charset = bytes ? env.NewStringUTF(kCharset) : nullptr;
    if (!charset) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    // The charset name is itself a String, which gives the class without a lookup by name.
    const jclass string = env.GetObjectClass(charset);
    const jmethodID construct = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    // Without closeKeeping the frame's destructor would free the new string before the caller saw
    // it.
    return static_cast<jstring>(frame.closeKeeping(env.NewObject(string, construct, bytes, charset)));
}

JniJavaSide::JniJavaSide(JNIEnv& env, const char* className) {
    env.GetJavaVM(&vm_);
    const LocalFrame frame(env);
    if (const jclass found = env.FindClass(className)) {
        // A local reference ends with the frame; the global one stays valid across calls and
        // threads.
        class_ = static_cast<jclass>(env.NewGlobalRef(found));
    } else {
        // A failed lookup leaves an exception pending, which would upset the next JNI call. class_
        // stays null, and callStatic returns early on that.
        env.ExceptionClear();
        log("There is no Java class %s", className);
    }
}

JniJavaSide::~JniJavaSide() {
    if (JNIEnv* env = environment(); env && class_) env->DeleteGlobalRef(class_);
}

JNIEnv* JniJavaSide::environment() const {
    void* env = nullptr;
    // A JNIEnv belongs to one thread, so only the JavaVM is kept and the environment is asked for
    // anew.
    return vm_->GetEnv(&env, kJniVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

void JniJavaSide::callStatic(const char* method, const char* signature, const std::vector<JavaArgument>& arguments) {
    JNIEnv* env = environment();
    if (!env || !class_) return;
    const jmethodID found = env->GetStaticMethodID(class_, method, signature);
    if (!found) {
        env->ExceptionClear();
        return log("There is no Java method %s%s", method, signature);
    }
    callMethod(*env, class_, found, arguments);
    // Describing an exception also clears it.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace engine
