// The base scene's life cycle, scene changes, input lock, game speed and resources.
#include "Classes/core/KxScene.h"

#include <chrono>
#include <thread>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/MainScene.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/services/ApplovinAdMgr.h"
#include "Classes/meta/services/GpgManager.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/ParticleManager.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/VignetteSprite.h"

namespace act = engine::act;

namespace {

constexpr float kOpeningDelay = 0.1f;
constexpr float kFixedTimeScale = 16.f;
constexpr float kLoadingTurnSeconds = 2.f;
constexpr std::chrono::milliseconds kQuitPollInterval{1};

// Null for a type that no scene change leads to.
KxScene* CreateScene(int sceneType, int param) {
    switch (sceneType) {
        case SCENE_TITLE: return engine::create<MainScene>(sceneType, param);
        case SCENE_MAP: return engine::create<MapScene>(sceneType, param);
        case SCENE_GAME: return engine::create<GameScene>(sceneType, param);
        // SCENE_NONE and SCENE_INTRO end here too; ChangeScene then keeps the present scene and
        // unlocks through EndChangeShadowScene.
        default: return nullptr;
    }
}

// Closes the vignette and then runs `closed`; without it, opens the vignette.
void RunVignette(KxScene* scene, std::function<void()> closed) {
    VignetteSprite* vignette = VignetteSprite::create(GameConst::s_WinSize.width, GameConst::s_WinSize.height);
    scene->addChild(vignette, Z_VIGNETTE);
    vignette->SetStageShadow(std::move(closed), kOpeningDelay);
}

}  // namespace

// ---- Life cycle

KxScene::KxScene(int sceneType, int param) : m_iSceneType(sceneType), m_iSceneParam(param) {
    // Both statics move during construction, while the engine may still run the previous scene.
    // Until replaceScene takes effect, s_pNowScene and runningScene() differ, and keyBackClicked
    // refuses the key.
    s_NowSceneOwner = this;
    s_pNowScene = this;
}

// Defined here because the header only declares ParticleManager, and std::unique_ptr needs the
// complete type to delete it.
KxScene::~KxScene() = default;

void KxScene::onEnter() {
    Scene::onEnter();
    listenToKeys();
}

void KxScene::onEnterFinished() {
    Scene::onEnterFinished();
    // Drops a speed left over from the previous scene. While the fixed speed is on, only the
    // stored value changes and the scheduler stays at 16.
    sSetTimeScale(1.f);
    m_pParticleManager = std::make_unique<ParticleManager>();
    m_iCoin = m_iShowCoin = DataMgr::s_pDataMgr->GetCoin();
}

void KxScene::onExit() {
    Scene::onExit();
    // The children go before the particle data and the sprite frames, which they may still be
    // using.
    RemoveChildren();
    m_pParticleManager.reset();
    m_mapSpriteFrames.clear();
}

void KxScene::RemoveChildren() {
    // The fold sets each listed pointer to null, so that MakeOnce builds a popup afresh if the
    // scene is entered again and the null checks elsewhere do not meet a removed child. A new
    // child pointer in the header has to be added to this list.
    [](auto*&... children) { ((children = nullptr), ...); }(
        m_pBezierCoin, m_pSeasonRewardPopup, m_pEventRewardPopup, m_pMessagePopup, m_pDailyFreePopup, m_pShopPopup,
        m_pIapPopup, m_pSeasonIapPopup, m_pItemBuyPopup, m_pDailyRewardPopup, m_pWeekDayPopup, m_pBankPopup,
        m_pFreeBoostersPopup, m_pReadyPopup, m_pQuitPopup, m_pBgBlackSprite, m_pLoadingImg, m_pCoinBtn, m_pCoinIcon,
        m_pCoinLabel, m_pSeasonErrorLabel);
    removeAllChildren();
}

void KxScene::sReleaseNowScene() {
    // The children are removed while s_NowSceneOwner still holds the scene.
    if (s_pNowScene) s_pNowScene->RemoveChildren();
    s_pNowScene = nullptr;
    s_NowSceneOwner.reset();

    s_iPrevSceneType = SCENE_NONE;
    s_iInputUnableCount = s_iLoadingLockCount = 0;
    s_bChangeScene = s_bChangeHoldsLock = s_bFixTimeScale = false;
    s_fTimeScale = 1.f;
}

// ---- Scene changes

void KxScene::ChangeShadowScene(int sceneType, int param) {
    if (std::exchange(m_bLeaving, true)) return;
    // The lock is taken only if no earlier change still holds it. If scene B is left while it is
    // opening, the flag is still true from the change that led to B, so s_iInputUnableCount stays
    // at 1 instead of rising to 2, and one release is enough.
    if (!std::exchange(s_bChangeHoldsLock, true)) sSetInputEnable(false);
    s_bChangeScene = true;
    RunVignette(this, [this, sceneType, param] { ChangeScene(sceneType, param); });
}

void KxScene::ChangeScene(int sceneType, int param) {
    // Set before the next scene is constructed, so that its constructor can already read which
    // type it follows.
    if (sceneType != SCENE_NONE) s_iPrevSceneType = m_iSceneType;
    if (KxScene* next = CreateScene(sceneType, param)) {
        engine::runtime().replaceScene(next);
    } else {
        // No scene will open and give the input back.
        m_bLeaving = false;
        // This works only because m_bLeaving has just been cleared; otherwise the call would
        // return early and the lock would stay.
        EndChangeShadowScene();
    }
}

void KxScene::OpenShadowScene() {
    RunVignette(this, {});
}

void KxScene::EndChangeShadowScene() {
    // When a scene is left before it has opened, the lock passes on to the next scene's opening.
    if (m_bLeaving || !isRunning()) return;
    s_bChangeScene = false;
    if (std::exchange(s_bChangeHoldsLock, false)) sSetInputEnable(true);
}

void KxScene::ChangeLanguage() {
    ChangeShadowScene(m_iSceneType, 0);
}

void KxScene::ApplyLoadCloud() {
    // A reference to the manager's own pointer, so the reset below also empties s_pJsonData and
    // the same copy is not applied twice.
    std::unique_ptr<json98::Json>& cloudCopy = GpgManager::s_pJsonData;
    if (!cloudCopy) return;
    if (DataMgr::IsValidSaveData(*cloudCopy)) {
        DataMgr::s_pDataMgr->RestoreCloudRecord(*cloudCopy);
        cloudCopy.reset();
    }
    ChangeShadowScene(SCENE_MAP, 0);
}

// ---- Quitting

void KxScene::QuitApp() {
    s_bChangeScene = true;
    engine::tasks().run(
        [] {
            while (!KxDataSaveLoadEncrypt::WaitSaveDone()) std::this_thread::sleep_for(kQuitPollInterval);
        },
        [] {
            // Asks for the scene of the moment instead of capturing this, since the wait can
            // outlast the scene that began it. After sReleaseNowScene nothing is called.
            if (s_pNowScene) s_pNowScene->afterAsyncQuitApp(nullptr);
        });
}

void KxScene::afterAsyncQuitApp(void*) {
    // A save may have started since the worker last looked.
    if (KxDataSaveLoadEncrypt::WaitSaveDone()) {
        engine::runtime().end();
    } else {
        QuitApp();
    }
}

// ---- Input

void KxScene::sSetInputEnable(bool enable) {
    // Two callers that each pass false bring the count to 2; the first true leaves 1 and input
    // stays off, the second reaches 0 and turns it on.
    s_iInputUnableCount += enable ? -1 : 1;
    engine::input().setEnabled(s_iInputUnableCount <= 0);
}

void KxScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::kKeyBack) keyBackClicked();
}

bool KxScene::keyBackClicked() {
    const bool isCurrent =
        s_pNowScene && s_pNowScene->m_iSceneType == m_iSceneType && s_pNowScene == engine::runtime().runningScene();
    // isCurrent is tested first, so a scene that is on its way in or out closes none of its
    // popups.
    return isCurrent && !PassBackKeyToPopup();
}

void KxScene::ShowLoadingImg() {
    if (!m_pLoadingImg) {
        m_pLoadingImg =
            ui::AddPicture(this, "bg/loading.png", GameConst::s_WinCenter - engine::Vec2{0, 20}, 1, Z_LOADING);
        m_pLoadingImg->runAction(act::forever(act::rotateBy(kLoadingTurnSeconds, 360)));
    }
    m_pLoadingImg->setVisible(true);
    ++s_iLoadingLockCount;
    sSetInputEnable(false);
}

// The locks are counted across scenes, because a wait that began in one scene can end in the next.
void KxScene::HideLoadingImg() {
    if (m_pLoadingImg) m_pLoadingImg->setVisible(false);
    // A hide without a matching show must stop here, or it would release a lock that belongs to
    // somebody else, such as a running scene change.
    if (s_iLoadingLockCount == 0) return;
    --s_iLoadingLockCount;
    sSetInputEnable(true);
}

// ---- Game speed

void KxScene::sApplyTimeScale() {
    engine::scheduler().setTimeScale(s_bFixTimeScale ? kFixedTimeScale : s_fTimeScale);
}

void KxScene::sSetTimeScale(float scale) {
    // Stored even while the fixed speed is on: setting 2 then leaves the scheduler at 16, and the
    // sFixTimeScale call that ends the fixed speed applies the 2.
    s_fTimeScale = scale;
    if (!s_bFixTimeScale) sApplyTimeScale();
}

void KxScene::sPauseTimeScale() {
    // Goes straight to the scheduler and leaves s_fTimeScale alone, because sResumeTimeScale reads
    // it to get going again.
    engine::scheduler().setTimeScale(0.f);
    KxSound::sCkSuspend(SUSPEND_PAUSE_POPUP);
}

void KxScene::sResumeTimeScale() {
    engine::scheduler().setTimeScale(s_fTimeScale);
    KxSound::sCkResume(SUSPEND_PAUSE_POPUP);
}

void KxScene::sFixTimeScale() {
    s_bFixTimeScale = !s_bFixTimeScale;
    sApplyTimeScale();
}

// ---- Rewarded videos

void KxScene::ShowRewardVideo(int kind, int purpose) {
    // Both are stored before the video starts, because OnRewardVideo gets no arguments and has to
    // find them in the scene.
    m_iRewardVideoType = kind;
    m_iRewardVideoParam = purpose;
    if (ApplovinAdMgr::s_pApplovinAdMgr) ApplovinAdMgr::s_pApplovinAdMgr->ShowRewardedVideoAd();
}

void KxScene::OnRewardVideo() {
    DataMgr::s_pDataMgr->m_FacebookEvent.AddRewardCount();
}

// ---- Resources

engine::ParticleSystem* KxScene::StartParticle(const char* file) {
    if (!m_pParticleManager) return nullptr;
    engine::ParticleSystem* particles =
        engine::ParticleSystem::create(GetPlistData(file), engine::Files::besideFile("", file));
    if (particles) {
        particles->setRemoveWhenFinished(true);
        particles->restart();
    }
    return particles;
}

const engine::Value& KxScene::GetPlistData(const char* file) {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const engine::Value none;
    return m_pParticleManager ? m_pParticleManager->GetPlistData(file) : none;
}

void KxScene::GetLoadSpriteFramesAddRefCount() {
    m_mapSpriteFrames = engine::spriteFrames().loadedFrames();
}
