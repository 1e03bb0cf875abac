/*
 * Building this popup both plays the won step's clear animation and records the win, so the result
 * stands before any button is pressed. The art starts moving during construction, while StartShow
 * brings the panel in and locks the coin button. Both exit buttons stay hidden until EndShow has
 * run and its short delay is over. Either one then leaves for the map, differing only in the
 * parameter passed.
 */
#include "Classes/events/chain/ResultEventLevelPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelLamp.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/chain/ThemeSkeletons.h"
#include "Classes/match/GameManager.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/screen/GameScene.h"

namespace {

// Lamp, stone and bottle share this place, as one popup shows just one of them.
constexpr engine::Vec2 kArtPlace{145, 160};
// When the stone cracks and the bottle pops.
constexpr float kClearSeconds = 1.4f;
constexpr float kLampDelay = 0.7f;
constexpr float kBottleDelay = 0.8f;
constexpr float kButtonDelay = 0.3f;

EventLevelManager& Chain() {
    return *EventLevelManager::s_pEventLevelManager;
}

}  // namespace

ResultEventLevelPopup::ResultEventLevelPopup(GameScene* scene) : Popup(scene, Z_POPUP, ui::kStandardPanel) {
    // The animation comes first: recording the win forgets which step was played.
    switch (Chain().GetEventPlayThema()) {
        case THEMA_LAMP: ClearActionLamp(); break;
        case THEMA_STONE: ClearActionStone(); break;
        case THEMA_BOTTLE: ClearActionBottle(); break;
    }
    m_pNextBtn = ui::AddButton(this, ui::kMainButton, {145, 24}, Handler(&ResultEventLevelPopup::ClickNext),
                               {.halo = true, .scale = {0.9f, 0.9f}});
    m_pNextBtn->CreateTitleLabel(ui::ShortText(TEXT_NEXT), 22);
    m_pCloseBtn = AddCloseButton(Handler(&ResultEventLevelPopup::ClickClose), 22);
    SetShowBtn(false);
    RecordWin();
}

float ResultEventLevelPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{22, {LANGUAGE_HINDI}},
                             {17, {LANGUAGE_FRENCH, LANGUAGE_RUSSIAN}},
                             {18, {LANGUAGE_ITALIAN, LANGUAGE_PORTUGUESE, LANGUAGE_MALAY}}});
}

// The save is requested last, after both the level result and the chain step have been recorded.
void ResultEventLevelPopup::RecordWin() {
    const GameManager& game = *GameManager::s_pGM;
    DataMgr& data = *DataMgr::s_pDataMgr;
    data.ClearLevel(data.m_iPlayLevel, game.m_iScore, game.GetStarCount(), game.m_iBonusMove, true);
    Chain().SaveClearStep();
    data.SaveDataJsonFile_Thread();
}

void ResultEventLevelPopup::ClearActionLamp() {
    auto* lamp = add<EventLevelLamp>(0);
    lamp->setPosition(kArtPlace);
    lamp->setScale(1.5f);
    lamp->ClearAction(kLampDelay);
}

void ResultEventLevelPopup::ClearActionStone() {
    engine::SkeletonNode* stone = chain_theme::AddStone(this, kArtPlace);
    SpineAnimation(stone, kClearSeconds);
    stone->runAfter(kClearSeconds, [] { chain_theme::PlayClearSound(THEMA_STONE); });
}

// Steps count from 1 here. For step 3 the stone first idles as after two wins, then plays "clear3"
// once the delay is over. A step out of range leaves the stone without an animation.
void ResultEventLevelPopup::SpineAnimation(engine::SkeletonNode* stone, float delay) {
    const int step = Chain().GetEventPlayStep();
    if (step < 1 || step > EventLevelManager::kStepCount) return;
    chain_theme::ShowStone(stone, step - 1);
    chain_theme::QueueStoneClear(stone, step, delay);
}

// The bottle is queued to open at 0.8 s and the sound comes at 1.4 s, so it falls inside the
// opening and not at its start.
void ResultEventLevelPopup::ClearActionBottle() {
    engine::SkeletonNode* bottle = chain_theme::AddBottle(this, kArtPlace);
    chain_theme::ShowBottle(bottle, /*open=*/false, /*loop=*/false);
    chain_theme::QueueBottleOpen(bottle, kBottleDelay);
    bottle->runAfter(kClearSeconds, [] { chain_theme::PlayClearSound(THEMA_BOTTLE); });
}

void ResultEventLevelPopup::SetShowBtn(bool show) {
    m_pNextBtn->setVisible(show);
    m_pCloseBtn->setVisible(show);
}

void ResultEventLevelPopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    HoldCoinBtn();
    m_pScene->SetCoinBtnLock(true);
    KxSound::sPlay(SOUND_GAME_RESULT);
    SlideIn();
}

// The base EndShow is held back together with the buttons, so the popup counts as shown only when
// it can be left.
void ResultEventLevelPopup::EndShow() {
    runAfter(kButtonDelay, [this] {
        Popup::EndShow();
        SetShowBtn(true);
    });
}

// Undoes the lock that StartShow put on the coin button.
void ResultEventLevelPopup::StartClose() {
    m_pScene->SetCoinBtnLock(false);
    Popup::StartClose();
}

void ResultEventLevelPopup::ClickNext(engine::Ref* sender) {
    if (AcceptClick(sender)) m_pScene->ChangeShadowScene(SCENE_MAP, MAP_PARAM_NEXT_LEVEL);
}

void ResultEventLevelPopup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) m_pScene->ChangeShadowScene(SCENE_MAP, MAP_PARAM_NONE);
}
