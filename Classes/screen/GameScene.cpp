/*
 * Sets up a level's screen on entry and takes it down on exit. The fragment sheet and animation
 * lists are loaded before the game manager and the fish are added, and released after the base
 * scene has exited. A replay swaps only the game manager and keeps the loaded pictures and the
 * scene.
 */
#include "Classes/screen/GameScene.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/decor/SplineSprite.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/popups/UseItem.h"
#include "Classes/ui/AnimatePacker.h"

namespace {

constexpr const char* kFragmentSheet = "px/break.plist";
constexpr const char* kAnimationLists[] = {"px/spline.xml", "px/effect.xml"};

// By set: the x just off screen where a fish starts, and how far below the header's top.
constexpr engine::Vec2 kFishStarts[] = {{-20, 40}, {340, 60}, {-20, 0}, {340, 20}};

}  // namespace

GameScene::GameScene(int sceneType, int param) : KxScene(sceneType, param) {}

void GameScene::onEnterFinished() {
    KxScene::onEnterFinished();
    engine::spriteFrames().addSheet(kFragmentSheet);
    for (const char* list : kAnimationLists) Singleton<AnimatePacker>::Get().loadAnimations(list);
    GetLoadSpriteFramesAddRefCount();

    add<GameManager>(kLevelLayer, this);
    for (const char* file : particles::kAll) GetPlistData(file);
    CreateCoinBtn(false);
    AddFish();
    OpenShadowScene();
    if (KxSound* sound = KxSound::s_pKxSound) sound->PlayBGList(MUSIC_PLAY);
}

// Both sounds and pictures are given back here. The lists and the sheet are freed before the
// general purge of cached data, which comes last.
void GameScene::onExit() {
    if (KxSound* sound = KxSound::s_pKxSound) {
        sound->StopBG();
        sound->StopAllEffects();
    }
    KxScene::onExit();
    for (const char* list : kAnimationLists) Singleton<AnimatePacker>::Get().freeAnimations(list);
    engine::spriteFrames().removeSheet(kFragmentSheet);
    engine::runtime().purgeCachedData();
}

// Two fish enter from each side of the 320 wide screen. Set 2 starts at x -20 exactly at `top`,
// set 1 at x 340 and 60 lower.
void GameScene::AddFish() {
    const float top = GameConst::s_WinSize.height - GameConst::s_fUiCenterY / 2;
    for (int set = 0; set < std::ssize(kFishStarts); ++set) {
        auto* fish = add<SplineSprite>(kFishLayer, set);
        fish->SetStartPosition(kFishStarts[set].x, top - kFishStarts[set].y);
        fish->StartMove();
    }
}

void GameScene::ClickReset() {
    // Closing the tutorial reports to the manager in s_pGM, so this comes while the old one is
    // still there.
    if (m_pTutorial) m_pTutorial->CloseType(TUTORIAL_CLOSE_CANCEL);
    // The old manager has to be gone before the new one takes its place in s_pGM.
    if (GameManager::s_pGM) removeChild(GameManager::s_pGM);
    if (m_pUseItem) m_pUseItem->CloseUseItem(false);
    add<GameManager>(kLevelLayer, this);
}
