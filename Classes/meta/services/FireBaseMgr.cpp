/*
 * Passes each analytics event to the bridge under its own command, without keeping any state
 * between events. The one instance is created on the first sInitFireBaseMgr call, and later calls
 * return the same object.
 */
#include "Classes/meta/services/FireBaseMgr.h"

#include <memory>

#include "Classes/core/CallJava.h"

namespace {

// Owns the manager; s_pFireBaseMgr is a plain pointer to the same object.
std::unique_ptr<FireBaseMgr> instance;

}  // namespace

FireBaseMgr* FireBaseMgr::sInitFireBaseMgr() {
    if (!instance) instance.reset(new FireBaseMgr);
    return s_pFireBaseMgr = instance.get();
}

void FireBaseMgr::sReleaseFireBaseMgr() {
    // Cleared first, so the public pointer does not outlast the object.
    s_pFireBaseMgr = nullptr;
    instance.reset();
}

void FireBaseMgr::FirebaseLogEvent_Play(const std::string& name) {
    CallJava::CallJavaChar1(COMMAND_LOG_PLAY, name.c_str());
}

void FireBaseMgr::FirebaseLogEvent_Clear(const std::string& name1, const std::string& name2, const std::string& name3) {
    CallJava::CallJavaChar3(COMMAND_LOG_CLEAR, name1.c_str(), name2.c_str(), name3.c_str());
}

void FireBaseMgr::FirebaseLogEvent_Fail(const std::string& name) {
    CallJava::CallJavaChar1(COMMAND_LOG_FAIL, name.c_str());
}

void FireBaseMgr::FirebaseLogEvent_Exception(const std::string& text) {
    CallJava::CallJavaChar1(COMMAND_LOG_EXCEPTION, text.c_str());
}

void FireBaseMgr::FirebaseLogEvent_FirstClear(const std::string& name) {
    CallJava::CallJavaChar1(COMMAND_LOG_FIRST_CLEAR, name.c_str());
}
