// The incoming half of the bridge, by eBRIDGE_CALLBACK. Any thread may call while the engine exists: the arguments are
// copied (a null text is empty) and the handlers run on the engine thread in the order of the calls. Unknown ids are
// ignored.
#pragma once

#include "Classes/core/Bridge.h"

class CallCpp {
public:
    static void CallCppInt1(int id, int a);
    static void CallCppInt2(int id, int a, int b);
    static void CallCppIntChar1(int id, const char* text);
    // No callback carries two texts.
    static void CallCppIntChar2(int /*id*/, const char* /*a*/, const char* /*b*/) {}
};
