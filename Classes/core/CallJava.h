// The outgoing half of the bridge: each function calls the Java method of its own name with an eBRIDGE_COMMAND first.
// Nothing is answered, and a method that the Java side lacks is skipped.
#pragma once

#include "Classes/core/Bridge.h"

class CallJava {
public:
    static void CallJavaVoid(int id);
    static void CallJavaInt1(int id, int a);
    static void CallJavaChar1(int id, const char* text);
    static void CallJavaChar1Int2(int id, const char* text, int a, int b);
    static void CallJavaChar2(int id, const char* a, const char* b);
    static void CallJavaChar3(int id, const char* a, const char* b, const char* c);
    static void CallJavaChar3Float1(int id, const char* a, const char* b, const char* c, float value);
    static void CallJavaChar4Float1(int id, const char* a, const char* b, const char* c, const char* d, float value);
    static void CallJavaChar5(int id, const char* a, const char* b, const char* c, const char* d, const char* e);
    static void CallJavaChar6(int id, const char* a, const char* b, const char* c, const char* d, const char* e,
                              const char* f);
};
