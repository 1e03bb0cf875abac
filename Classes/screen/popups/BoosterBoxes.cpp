/*
 * Builds the row of booster boxes and carries the choice from the player's data to the game
 * manager. Reset fills the boxes from DataMgr, taps and GiveFree change them, and StoreChoice
 * writes the result into the GameManager flags. The countdown works on the remaining times that
 * Reset stores, so StartScheduleReady has to come after it.
 */
#include "Classes/screen/popups/BoosterBoxes.h"

#include <limits>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/screen/popups/BoosterInfo.h"

namespace {

constexpr float kFirstBoxX = 60;
constexpr float kBoxSpacing = 80;
constexpr engine::Vec2 kFreeMarkPosition{30, 50};
constexpr char kCountdownTimer[] = "countdown";

int SecondsLeft(const stTimeReady& window) {
    // A window that has passed counts as 0 seconds, and the upper bound keeps the 64-bit
    // difference within an int.
    return static_cast<int>(
        std::clamp<int64_t>(window.end - DataMgr::GetCurTime(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

BoosterBoxes::BoosterBoxes(KxScene* scene, float y) : m_pScene(scene) {
    for (int i = 0; i < kCount; ++i) {
        auto* box = add<CheckButton>(0, std::bind_front(&BoosterBoxes::SetCheckBox, this), i, "popup/bg_item_box.png",
                                     "", 12, "popup/check_on.png");
        // Box i stands for booster BOOSTER_LINE + i, so the level-start boosters must stay
        // consecutive and in box order. SetCheckBox relies on the same sum.
        const BoosterInfo& booster = kBoosterInfo[BOOSTER_LINE + i];
        box->setPosition(kFirstBoxX + kBoxSpacing * i, y);
        box->SetPieceSpr(booster.piece, booster.colour);
        box->SetTutorialLockSpr("item/item_lock.png");
        box->SetFreeLockSpr("item/booster_free.png");
        box->GetFreeLockSpr()->setPosition(kFreeMarkPosition);
        m_pCheckButton[i] = box;
    }
}

void BoosterBoxes::Reset(bool tutorialLevel) {
    m_bTutorialLevel = tutorialLevel;
    UpdateReadyItem();
    for (int i = 0; i < kCount; ++i) {
        const stTimeReady& window = DataMgr::s_pDataMgr->m_TimeReady[i];
        CheckButton* box = m_pCheckButton[i];
        box->SetFreeLock(false);
        // The lock has to be set before the window is applied below, because SetTimeItem refuses a
        // locked box. On a tutorial level the remaining times thus stay 0 and nothing is counted
        // down.
        box->SetTutorialLock(tutorialLevel);
        box->SetTimeItem(false);  // A timed box would keep its tick.
        box->SetCheck(false, false);
        box->SetTimeItem(window.IsOpen(DataMgr::GetCurTime()));
        m_iRemainTime[i] = box->IsTimed() ? SecondsLeft(window) : 0;
    }
}

void BoosterBoxes::UpdateReadyItem() {
    for (int i = 0; i < kCount; ++i) m_pCheckButton[i]->SetItemCount(DataMgr::s_pDataMgr->m_iReadyItem[i]);
}

void BoosterBoxes::GiveFree(int index) {
    // Ticked without notifying, since SetCheckBox would take the tick back from a player who owns
    // none.
    m_pCheckButton[index]->SetCheck(true, false);
    m_pCheckButton[index]->SetFreeLock(true);
}

// Every flag is written, so that none is left over from a level that was abandoned before its boosters were placed.
void BoosterBoxes::StoreChoice() const {
    for (int i = 0; i < kCount; ++i) {
        const CheckButton& box = *m_pCheckButton[i];
        // A timed box counts as ready without a tick, but not as picked, so it is never stored as
        // free.
        const bool picked = !m_bTutorialLevel && !box.IsTimed() && box.IsChecked();
        GameManager::s_bReadyItem[i] = box.IsTimed() || picked;
        GameManager::s_bTimeReadyItem[i] = box.IsTimed();
        GameManager::s_bFreeReadyItem[i] = picked && box.IsFree();
    }
}

void BoosterBoxes::SetCheckBox(int index, bool /*selected*/) {
    if (DataMgr::s_pDataMgr->m_iReadyItem[index] > 0) {
        KxSound::sPlay(SOUND_BUTTON_CLICK);
        return;
    }
    // The box has already changed when this runs. With none in stock the tick is taken back
    // silently; notifying would call this method again without end.
    m_pCheckButton[index]->SetCheck(false, false);
    m_pScene->ShowItemBuyPopup(BOOSTER_LINE + index);
}

void BoosterBoxes::StartScheduleReady() {
    for (stTimeReady& window : DataMgr::s_pDataMgr->m_TimeReady) {
        if (!window.IsOpen(DataMgr::GetCurTime())) window = {};
    }
    m_bScheduleReady = true;
    schedule(kCountdownTimer, 1, [this](float) { RemainTimeReady(); });
    // The first update comes at once, so that the labels do not wait a second. It ends the
    // schedule again if no box is timed, which is why the flag and the timer are set before it.
    RemainTimeReady();
}

void BoosterBoxes::EndScheduleReady() {
    if (std::exchange(m_bScheduleReady, false)) unschedule(kCountdownTimer);
}

// A box whose window runs out stays unlimited, at 00:00, until the popup is shown again.
void BoosterBoxes::RemainTimeReady() {
    m_iTimeCount = 0;
    for (int i = 0; i < kCount; ++i) {
        // 0 means that the box is not timed or has already run out, so a window is cleared here
        // only once.
        if (m_iRemainTime[i] == 0) continue;
        stTimeReady& window = DataMgr::s_pDataMgr->m_TimeReady[i];
        m_iRemainTime[i] = SecondsLeft(window);
        m_pCheckButton[i]->SetRemainTime(m_iRemainTime[i]);
        if (m_iRemainTime[i] > 0) {
            ++m_iTimeCount;
        } else {
            window = {};
        }
    }
    if (m_iTimeCount == 0) EndScheduleReady();
}
