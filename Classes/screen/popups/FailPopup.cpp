/*
 * Shows the goals missed in a lost level and lets the player pick boosters, earn one by video,
 * retry or return to the map. StartShow refills the popup each time, so the constructor builds
 * only what does not depend on the level. The booster drawn there waits in m_iFreeItem until
 * OnRewardVideo hands it to the booster boxes. ClickRetry stores the player's choice and restarts
 * through the game scene, while ClickClose changes scene instead.
 */
#include "Classes/screen/popups/FailPopup.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/Mission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/BoosterBoxes.h"
#include "Classes/screen/popups/GoalRow.h"

namespace {

// The free booster is drawn from these: the cheaper, the likelier.
constexpr eREADY_ITEM kFreeItemLots[] = {READY_ITEM_LINE,    READY_ITEM_LINE,   READY_ITEM_LINE, READY_ITEM_LINE,
                                         READY_ITEM_LINE,    READY_ITEM_BOMB,   READY_ITEM_BOMB, READY_ITEM_BOMB,
                                         READY_ITEM_RAINBOW, READY_ITEM_RAINBOW};

constexpr engine::Vec2 kGoalCentre{145, 194};
constexpr float kButtonY = 44;

// The two buttons share one row by being narrowed; what is on them is widened back.
constexpr float kFreeButtonWidth = 0.73f;
constexpr float kRetryButtonWidth = 0.42f;

}  // namespace

FailPopup::FailPopup(GameScene* scene) : LevelPopup(scene), m_pGameScene(scene) {
    ui::AddText(this, ui::ShortText(TEXT_LEVEL_FAILED), {145, 254}, ui::TitleStyle(16, 240));
    ui::AddText(this, ui::LongText(LONG_TEXT_ENCOURAGEMENT), {145, 226}, {.size = 12, .maxWidth = 250});
    ui::AddPlate(this, kGoalCentre, {240, 40});
    m_pGoals = add<GoalRow>(0, kGoalCentre);
    ui::AddText(this, ui::ShortText(TEXT_SELECT_BOOSTERS), {145, 160}, ui::TitleStyle(16, 240));
    m_pBoosters = add<BoosterBoxes>(0, scene, 118);
    AddFreeButton();
    // No position yet: ShowFreeButton places and scales this button on each show, because both
    // depend on whether the free one is there.
    m_pRetryBtn = ui::AddButton(this, ui::kMainButton, {}, Handler(&FailPopup::ClickRetry));
    m_pRetryLabel = m_pRetryBtn->CreateTitleLabel(ui::ShortText(TEXT_RETRY), GetBtnLanguageFontSize());
    AddCloseButton(Handler(&FailPopup::ClickClose));
}

void FailPopup::AddFreeButton() {
    m_pFreeBtn = ui::AddButton(this, ui::kMainButton, {95, kButtonY}, Handler(&FailPopup::ClickFree),
                               {.scale = {kFreeButtonWidth, 1}});
    ui::TextStyle style = ui::ButtonStyle(GetBtnLanguageFontSize());
    style.box = {120, 52};
    engine::Label* text = ui::AddText(m_pFreeBtn, ui::ShortText(TEXT_FREE_BOOSTER_VIDEO), {102, 24}, style);
    text->setLineSpacing(-4);
    text->setScaleX(1 / kFreeButtonWidth);
    m_pFreeItemSpr = ui::AddPicture(m_pFreeBtn, "popup/booster_item_1.png", {176, 35});
    m_pFreeItemSpr->setScaleX(1 / kFreeButtonWidth);
    ui::AddPicture(m_pFreeBtn, ui::kVideoPicture, {34, 24})->setScaleX(1 / kFreeButtonWidth);
}

float FailPopup::GetBtnLanguageFontSize() {
    return ui::FontSize(
        16, {{14, {LANGUAGE_ITALIAN}},
             {13, {LANGUAGE_FRENCH, LANGUAGE_INDONESIAN}},
             {12, {LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE, LANGUAGE_TURKISH, LANGUAGE_MALAY}},
             {10, {LANGUAGE_RUSSIAN}}});
}

void FailPopup::StartShow(int level) {
    // The scene check comes first, so BeginShow is not even tried while a scene change is under
    // way.
    if (KxScene::s_bChangeScene || !BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SetLevel(level);
    // Five of the ten lots are lines, three are bombs and two are rainbows, so the odds are about
    // 50, 30 and 20 percent.
    m_iFreeItem = kFreeItemLots[std::rand() % std::size(kFreeItemLots)];
    // Picture names count from 1, so the value 0 shows booster_item_1.png.
    m_pFreeItemSpr->setImage(engine::format("popup/booster_item_%d.png", m_iFreeItem + 1));
    SetMission();

    const bool tutorialLevel = DataMgr::s_pDataMgr->IsLevelTutorial(level);
    m_pBoosters->Reset(tutorialLevel);
    // A tutorial level offers no video, so the item drawn above goes unused there.
    ShowFreeButton(!tutorialLevel);
    HoldCoinBtn();
    SlideIn();
}

// The match must still exist at this point, since the goals are read from its mission on each
// show.
void FailPopup::SetMission() {
    m_pGoals->ShowMissed(*GameManager::s_pGM->m_pMission);
}

// Without the free button, the retry button has the row to itself.
void FailPopup::ShowFreeButton(bool show) {
    const float width = show ? kRetryButtonWidth : 1;
    m_pFreeBtn->setVisible(show);
    m_pRetryBtn->setPosition(show ? 225 : 145, kButtonY);
    m_pRetryBtn->SetBtnScale(width, 1);
    // At a width of 0.42 the label is stretched by 1 / 0.42, about 2.38, and so keeps its normal
    // shape.
    m_pRetryLabel->setScaleX(1 / width);
}

void FailPopup::ClickFree(engine::Ref* sender) {
    if (AcceptClick(sender)) m_pScene->ShowRewardVideo(0, VIDEO_FAIL_RETRY);
}

void FailPopup::OnRewardVideo() {
    // Hiding the button limits the offer to one video per show; the next StartShow brings it back.
    ShowFreeButton(false);
    m_pBoosters->GiveFree(m_iFreeItem);
}

void FailPopup::ClickRetry(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // The choice and the level are stored ahead of ClickReset, so the restart finds both in place.
    m_pBoosters->StoreChoice();
    DataMgr::s_pDataMgr->m_iPlayLevel = m_iLevel;
    m_pGameScene->ClickReset();
    StartClose();
}

void FailPopup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) GoToMap();
}

void FailPopup::UpdateReadyItem() {
    m_pBoosters->UpdateReadyItem();
}
