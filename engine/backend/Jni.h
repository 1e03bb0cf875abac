// The Java side in a real JVM, and the conversions that native methods need.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/platform/JavaSide.h"

namespace engine {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

// Both speak real UTF-8. JNI's own text functions use a modified form that garbles characters above U+FFFF.
// A null string reads as the empty text. When Java runs out of memory the result is empty and its exception is pending.
std::string fromJava(JNIEnv& env, jstring text);
jstring toJava(JNIEnv& env, std::string_view text);

// Calls the static methods of one class, from a thread that the JVM knows. What a method throws is logged and dropped.
class JniJavaSide : public JavaSide {
public:
    // The name has slashes: "com/example/Bridge". Without such a class every call is skipped.
    JniJavaSide(JNIEnv& env, const char* className);
    ~JniJavaSide() override;
    JniJavaSide(const JniJavaSide&) = delete;
    JniJavaSide& operator=(const JniJavaSide&) = delete;

    void callStatic(const char* method, const char* signature, const std::vector<JavaArgument>& arguments) override;

private:
    // Null on a thread that is not attached to the JVM.
    JNIEnv* environment() const;

    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;
};

}  // namespace engine
