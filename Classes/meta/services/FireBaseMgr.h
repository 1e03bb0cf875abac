// Forwards analytics events over the bridge. The callers build the event names.
#pragma once

#include <string>

class FireBaseMgr {
public:
    static inline FireBaseMgr* s_pFireBaseMgr = nullptr;

    static FireBaseMgr* sInitFireBaseMgr();
    static void sReleaseFireBaseMgr();

    void FirebaseLogEvent_Play(const std::string& name);
    void FirebaseLogEvent_Clear(const std::string& name1, const std::string& name2, const std::string& name3);
    void FirebaseLogEvent_Fail(const std::string& name);
    void FirebaseLogEvent_Exception(const std::string& text);
    void FirebaseLogEvent_FirstClear(const std::string& name);

    // Play time is not reported.
    void SendTimeFirebaseLogEvent() {}
    void SendNewUserTimeFirebaseLogEvent() {}

private:
    FireBaseMgr() = default;
};
