/*
 * Prepares a level before play. StartShow fills the stars, the goals and the booster boxes for one
 * level and then slides in. Both ways out depend on the scene that holds the popup, since the game
 * scene can show it as well as others. The schedule that StartShow begins in the booster boxes is
 * ended by EndClose.
 */
#include "Classes/screen/popups/ReadyPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/BoosterBoxes.h"
#include "Classes/screen/popups/GoalRow.h"
#include "Classes/screen/popups/LevelGoals.h"

namespace {

constexpr engine::Vec2 kStarPositions[kMaxStars] = {{93, 223}, {145, 239}, {197, 223}};
constexpr float kStarScale = 0.8f;
constexpr engine::Vec2 kGoalCentre{145, 174};

}  // namespace

ReadyPopup::ReadyPopup(KxScene* scene) : LevelPopup(scene) {
    ui::AddPicture(this, "popup/bg_result_star.png", {145, 230}, kStarScale);
    for (int i = 0; i < kMaxStars; ++i) {
        m_pStarSpr[i] = ui::AddPicture(this, "popup/result_star.png", kStarPositions[i], kStarScale);
    }
    ui::AddPlate(this, kGoalCentre, {240, 40});
    m_pGoals = add<GoalRow>(0, kGoalCentre);
    ui::AddText(this, ui::ShortText(TEXT_SELECT_BOOSTERS), {145, 140}, ui::TitleStyle(16, 240));
    m_pBoosters = add<BoosterBoxes>(0, scene, 98);
    ui::AddButton(this, ui::kMainButton, {145, 40}, Handler(&ReadyPopup::ClickPlay),
                  {.halo = true, .scale = {0.9f, 0.9f}})
        ->CreateTitleLabel(ui::ShortText(TEXT_PLAY), 24);
    AddCloseButton(Handler(&ReadyPopup::ClickClose));
}

void ReadyPopup::StartShow(int level) {
    if (!BeginShow()) return;
    DataMgr& data = *DataMgr::s_pDataMgr;
    HoldCoinBtn();
    SetLevel(level);

    int bestScore = 0;
    int bestStars = 0;
    data.GetLevelScoreStar(level, bestScore, bestStars);
    // Indices count from 0, so a best result of two stars shows sprites 0 and 1 and hides sprite
    // 2.
    for (int i = 0; i < kMaxStars; ++i) m_pStarSpr[i]->setVisible(i < bestStars);

    m_pGoals->ShowCounts(LevelGoals::GetLevelMission(level, 0));
    m_pBoosters->Reset(data.IsLevelTutorial(level));
    m_pBoosters->StartScheduleReady();
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}

void ReadyPopup::EndClose() {
    Popup::EndClose();
    m_pBoosters->EndScheduleReady();
}

void ReadyPopup::ClickPlay(engine::Ref* sender) {
    if (m_bBusy) return;
    // A null sender starts the level without the click sound.
    if (sender) KxSound::sPlay(SOUND_PLAY_CLICK);
    // The boosters and the level number are stored first, because the reset or the scene change
    // below starts the game that needs them.
    m_pBoosters->StoreChoice();
    DataMgr::s_pDataMgr->m_iPlayLevel = m_iLevel;
    if (m_pScene->m_iSceneType == SCENE_GAME) {
        // The cast holds because the scene type has just been checked.
        static_cast<GameScene*>(m_pScene)->ClickReset();
        StartClose();
    } else {
        m_pScene->ChangeShadowScene(SCENE_GAME, 0);
    }
}

void ReadyPopup::ClickClose(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // In the game scene, closing leaves for the map; elsewhere the popup just slides away.
    if (m_pScene->m_iSceneType == SCENE_GAME) {
        GoToMap();
    } else {
        StartClose();
    }
}

void ReadyPopup::UpdateReadyItem() {
    m_pBoosters->UpdateReadyItem();
}

void ReadyPopup::SetFreeBoosterItem() {
    m_pBoosters->GiveFree(READY_ITEM_RAINBOW);
}
