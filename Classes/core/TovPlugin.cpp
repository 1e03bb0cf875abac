/*
 * Starts and releases the service managers together, and exchanges start commands with the Java
 * side in two steps: sSetAosPlugin sends the start command, and sReadyTovPlugin marks the intro
 * scene ready and acknowledges.
 */
#include "Classes/core/TovPlugin.h"

#include "Classes/core/CallJava.h"
#include "Classes/core/IntroScene.h"
#include "Classes/meta/services/ApplovinAdMgr.h"
#include "Classes/meta/services/FireBaseMgr.h"
#include "Classes/meta/services/GpgManager.h"

void TovPlugin::sCreateTovPlugin() {
    FireBaseMgr::sInitFireBaseMgr();
    ApplovinAdMgr::sInitApplovinAdMgr();
    GpgManager::sInitGpgManager();
}

void TovPlugin::sDestroyTovPlugin() {
    ApplovinAdMgr::sReleaseApplovinAdMgr();
    FireBaseMgr::sReleaseFireBaseMgr();
    GpgManager::sReleaseGpgManager();
    // The next start-up shakes hands anew.
    IntroScene::s_bReadyPlugin = false;
    IntroScene::s_bSkipAppOpenAd = false;
}

void TovPlugin::sSetAosPlugin() {
    constexpr int kNoAppOpenAd = 1;
    constexpr int kNoBannersOrInterstitials = 1;
    // Set before the call, so the flag already holds if Java answers at once.
    IntroScene::s_bSkipAppOpenAd = true;
    CallJava::CallJavaChar1Int2(COMMAND_START, "", kNoAppOpenAd, kNoBannersOrInterstitials);
}

void TovPlugin::sReadyTovPlugin() {
    IntroScene::sReadyPlugin();
    CallJava::CallJavaVoid(COMMAND_READY_ACKNOWLEDGED);
    // Repeats the call made in sCreateTovPlugin.
    FireBaseMgr::sInitFireBaseMgr();
}
