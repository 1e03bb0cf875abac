/*
 * Starts, pauses and ends the game on the engine's behalf. onStart makes the data manager first,
 * then the view and the shared skeleton, panel and piece definitions, and only then runs the intro
 * scene. onRelease goes the other way: the scene goes before the definitions, and the data manager
 * goes last. Going to the background stops animation and sound, and coming back restarts both
 * under the same suspend reason.
 */
#include "Classes/core/AppDelegate.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/IntroScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/TovPlugin.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/popups/ResultPopup.h"
#include "Classes/screen/skeletons/SpineMgr.h"
#include "Classes/ui/AnimatePacker.h"
#include "Classes/ui/Singleton.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr engine::Size kResourceSize{640, 960};  // the design size in picture pixels

// A window at least as tall as the design keeps its width and shows more; a squatter one is stretched.
void SetUpView() {
    constexpr engine::Size kDesign = GameConst::SIZE_DESIGN;
    engine::View& view = engine::view();
    view.setContentScale(kResourceSize.height / kDesign.height);

    const engine::Size pixels = GameConst::s_OriWinSize = view.pixelSize();
    // Compares the two height-to-width ratios by cross-multiplying. For a 2 by 3 design, a 1000 by
    // 1600 window gives 3200 against 3000 and is tall; 1000 by 1400 gives 2800 and is stretched.
    const bool isTall = pixels.height * kDesign.width >= pixels.width * kDesign.height;
    view.setDesignResolution(kDesign,
                             isTall ? engine::ResolutionPolicy::FixedWidth : engine::ResolutionPolicy::ExactFit);

    // Read only after the policy is set, since the scales and the visible size follow from it.
    GameConst::s_fScaleFactorX = view.scaleX();
    GameConst::s_fScaleFactorY = view.scaleY();
    GameConst::s_WinSize = view.size();
    GameConst::s_WinCenter = view.size().center();
    // Half of the height shown beyond the design: 100 extra units give 50.
    GameConst::s_fUiCenterY = (view.size().height - kDesign.height) / 2;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    Singleton<AnimatePacker>::Release();
}

AppDelegate& AppDelegate::sLoad() {
    static std::unique_ptr<AppDelegate> owner;
    engine::log("main: creating the application");
    // On a second call the new object is built before the assignment destroys the old one, whose
    // destructor releases the AnimatePacker singleton.
    owner = std::make_unique<AppDelegate>();
    return *owner;
}

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool AppDelegate::onStart() {
    // Seeded before the data manager is made, because its constructor already picks a notification
    // text with std::rand.
    std::srand(static_cast<unsigned>(DataMgr::GetCurTime()));
    m_pDataMgr = std::make_unique<DataMgr>();
    TovPlugin::sCreateTovPlugin();
    m_pDataMgr->LoadFacebookEvent();

    engine::runtime().setFrameInterval(kFrameSeconds);
    SetUpView();

    SpineMgr::sInitSkeletonData();
    GameStage::sInitPanelDef();
    GameStage::sInitPieceDef();

    engine::runtime().runScene(engine::create<IntroScene>(SCENE_INTRO, 0));
    TovPlugin::sSetAosPlugin();
    return true;
}

void AppDelegate::onBackground() {
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->SetPause();
    engine::runtime().stopAnimation();
    KxSound::sCkSuspend(SUSPEND_BACKGROUND);
}

void AppDelegate::onForeground() {
    engine::runtime().startAnimation();
    KxSound::sCkResume(SUSPEND_BACKGROUND);
}

void AppDelegate::onRelease(int /*reason*/) {
    // A repeated release does nothing. The flag is not cleared again, so a restart needs a new
    // object.
    if (std::exchange(m_bReleased, true)) return;
    engine::input().setEnabled(true);
    KxScene::sReleaseNowScene();
    GameManager::sRelease();
    // A static outlives this object, so it is put back by hand for the next game in the process.
    ResultPopup::s_bShowRatePopup = false;
    SpineMgr::sReleaseSkeletonData();
    GameStage::sDeletePanelDef();
    GameStage::sDeletePieceDef();
    Singleton<AnimatePacker>::Release();
    TovPlugin::sDestroyTovPlugin();
    m_pDataMgr.reset();
}
