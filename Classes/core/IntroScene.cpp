/*
 * Shows the logos, starts the sound loading and then polls two static flags until the game may go
 * on to the map. Code outside the scene can set the flags, even before it is entered. The picture
 * and the waiting start in onEnterFinished, updateScene does the polling, and GoChangeScene ends
 * both.
 */
#include "Classes/core/IntroScene.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr float kShortestStaySeconds = 0.5f;
constexpr float kLeaveCheckSeconds = 0.01f;
constexpr float kAppOpenAdPatienceSeconds = 8.f;
constexpr std::string_view kLeaveCheck = "leave check";

}  // namespace

void IntroScene::onEnterFinished() {
    KxScene::onEnterFinished();
    AddLogos();
    ShowLoadingImg();
    KxSound::s_pKxSound->PreLoadBg();
    PreLoadSonund();
    sAppOpnnAdSkipAction();
    // Polling begins only after the shortest stay, so the logos are seen even if both flags are
    // already set.
    runAfter(kShortestStaySeconds,
             [this] { schedule(kLeaveCheck, kLeaveCheckSeconds, [this](float seconds) { updateScene(seconds); }); });
}

void IntroScene::onExit() {
    KxScene::onExit();
    engine::runtime().purgeCachedData();
}

void IntroScene::AddLogos() {
    const engine::Size window = GameConst::s_WinSize;
    ui::AddPicture(this, "bg/bg_red.png", window.center())->setScale(window.width, window.height);
    ui::AddPicture(this, "bg/logo.png", window.center() + engine::Vec2{0, 100}, 2);
    ui::AddPicture(this, "bg/mirelund.png", {10, 10})->setAnchor(engine::anchor::kBottomLeft);
    ui::AddPicture(this, "bg/kxworks.png", {310, 10})->setAnchor(engine::anchor::kBottomRight);
}

// The data manager outlives the worker: it owns the sound manager, which ends the worker before it goes.
void IntroScene::PreLoadSonund() {
    if (!KxSound::s_pKxSound) return;
    KxSound::s_pKxSound->PreLoadOnWorker(
        [data = DataMgr::s_pDataMgr] { data->EndLoadSound(nullptr, "_USE_SIMPLE_SOUND_THREAD_"); });
}

void IntroScene::updateScene(float /*seconds*/) {
    if (s_bReadyPlugin && s_bSkipAppOpenAd) GoChangeScene();
}

void IntroScene::GoChangeScene() {
    HideLoadingImg();
    // Stops the check so that it cannot ask for a second scene change.
    unschedule(kLeaveCheck);
    ChangeShadowScene(SCENE_MAP, 0);
}

void IntroScene::sReadyPlugin() {
    // Has to come before the flag is set, because the function returns at once when the Java side
    // has already answered.
    sAppOpnnAdSkipAction();
    s_bReadyPlugin = true;
}

// Both entering the scene and the answer can start a wait, and the earlier one decides: entered at
// 0 s and answered at 3 s, the flag is set at 8 s, and the timer ending at 11 s changes nothing.
void IntroScene::sAppOpnnAdSkipAction() {
    if (s_bReadyPlugin || s_bSkipAppOpenAd || !s_pNowScene) return;
    s_pNowScene->runAfter(kAppOpenAdPatienceSeconds, [] { s_bSkipAppOpenAd = true; });
}
