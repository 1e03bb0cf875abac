/*
 * Carries calls from the Java side over to the engine thread and hands each one, by its id, to the
 * plugin, advertising or games service. The entry points pack their arguments into a closure,
 * RunOnEngineThread posts it, and a handler for that argument shape picks the receiver. Services
 * are reached through static pointers, and a call for one that does not exist is dropped.
 */
#include "Classes/core/CallCpp.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/TovPlugin.h"
#include "Classes/meta/services/ApplovinAdMgr.h"
#include "Classes/meta/services/GpgManager.h"
#include "engine/Engine.h"

namespace {

// A call that arrives before the start-up or after the release has nobody to go to.
void RunOnEngineThread(std::function<void()> handler) {
    if (!engine::Runtime::exists()) return;
    engine::scheduler().post([handler = std::move(handler)] {
        // Checked when the handler runs, not when it is posted, because the game may be released
        // in between.
        if (DataMgr::s_pDataMgr) handler();
    });
}

void HandleCloudResult(GpgManager& games, int id, int a) {
    switch (id) {
        case CALLBACK_CLOUD_LOAD_FAILED: games.onLoadCloudFail(); break;
        case CALLBACK_CLOUD_SAVED: games.onSaveCloud(); break;
        case CALLBACK_CLOUD_SAVE_FAILED: games.onSaveCloudFail(); break;
        case CALLBACK_LAST_SAVE_TIME: games.UpdateLastSaveTime(a); break;
        default: break;
    }
}

void HandleInt1(int id, int a) {
    switch (id) {
        case CALLBACK_IOS_PLUGIN: TovPlugin::sSetIosPlugin(); break;
        case CALLBACK_READY:
            TovPlugin::sReadyTovPlugin();
            // Any value other than 1 clears the flag.
            DataMgr::s_bGdpr = a == 1;
            break;
        case CALLBACK_SIGNED_IN: GpgManager::sSignInGpg(true); break;
        case CALLBACK_SIGNED_OUT: GpgManager::sSignInGpg(false); break;
        default:
            // Only the cloud results need the games manager, so the ids above work before it
            // exists.
            if (GpgManager::s_pGpgManager) HandleCloudResult(*GpgManager::s_pGpgManager, id, a);
    }
}

void HandleInt2(int id, int a, int b) {
    ApplovinAdMgr* ads = ApplovinAdMgr::s_pApplovinAdMgr;
    if (ads && id == CALLBACK_AD_EVENT) ads->ResponseAppLovinAd(a, b);
}

void HandleText(int id, const std::string& text) {
    GpgManager* games = GpgManager::s_pGpgManager;
    if (!games) return;
    if (id == CALLBACK_ACHIEVEMENTS) games->LoadAchieveGpg(text);
    if (id == CALLBACK_CLOUD_LOADED) games->onLoadCloud(text);
}

}  // namespace

void CallCpp::CallCppInt1(int id, int a) {
    RunOnEngineThread([id, a] { HandleInt1(id, a); });
}

void CallCpp::CallCppInt2(int id, int a, int b) {
    RunOnEngineThread([id, a, b] { HandleInt2(id, a, b); });
}

void CallCpp::CallCppIntChar1(int id, const char* text) {
    // The text is copied before posting, since the caller's buffer need not outlive this call.
    RunOnEngineThread([id, copy = std::string(text ? text : "")] { HandleText(id, copy); });
}
