/*
 * Sends typed calls to static Java methods through one variadic template. Call derives the JNI
 * signature from the argument types with TypeCode and the values with ToJava, so both come from
 * the same list and cannot disagree. Each public function adds only the Java method's name.
 */
#include "Classes/core/CallJava.h"

#include "engine/Engine.h"

namespace {

// How each kind of argument is spelled in a JNI signature, and what is handed over for it.
constexpr const char* TypeCode(int) {
    return "I";
}
constexpr const char* TypeCode(float) {
    return "F";
}
constexpr const char* TypeCode(const char*) {
    return "Ljava/lang/String;";
}

// For a const char* this overload wins over the auto one below, so a null text goes out as an
// empty string.
engine::JavaArgument ToJava(const char* text) {
    return std::string(text ? text : "");
}
engine::JavaArgument ToJava(auto number) {
    return number;
}

template <class... Arguments>
void Call(const char* method, Arguments... arguments) {
    // The fold starts from a std::string because two plain literals cannot be added. An id, a text
    // and two ints give "(ILjava/lang/String;II)V". A double or int64_t matches neither number
    // overload better, so it does not compile.
    const std::string signature = (std::string("(") + ... + TypeCode(arguments)) + ")V";
    engine::java().callStatic(method, signature.c_str(), {ToJava(arguments)...});
}

}  // namespace

void CallJava::CallJavaVoid(int id) {
    Call("CallJavaVoid", id);
}

void CallJava::CallJavaInt1(int id, int a) {
    Call("CallJavaInt1", id, a);
}

void CallJava::CallJavaChar1(int id, const char* text) {
    Call("CallJavaChar1", id, text);
}

void CallJava::CallJavaChar1Int2(int id, const char* text, int a, int b) {
    Call("CallJavaChar1Int2", id, text, a, b);
}

void CallJava::CallJavaChar2(int id, const char* a, const char* b) {
    Call("CallJavaChar2", id, a, b);
}

void CallJava::CallJavaChar3(int id, const char* a, const char* b, const char* c) {
    Call("CallJavaChar3", id, a, b, c);
}

// The parameter type fixes the signature's last letter as F, even when a caller passes an int.
void CallJava::CallJavaChar3Float1(int id, const char* a, const char* b, const char* c, float value) {
    Call("CallJavaChar3Float1", id, a, b, c, value);
}

void CallJava::CallJavaChar4Float1(int id, const char* a, const char* b, const char* c, const char* d, float value) {
    Call("CallJavaChar4Float1", id, a, b, c, d, value);
}

void CallJava::CallJavaChar5(int id, const char* a, const char* b, const char* c, const char* d, const char* e) {
    Call("CallJavaChar5", id, a, b, c, d, e);
}

void CallJava::CallJavaChar6(int id, const char* a, const char* b, const char* c, const char* d, const char* e,
                             const char* f) {
    Call("CallJavaChar6", id, a, b, c, d, e, f);
}
