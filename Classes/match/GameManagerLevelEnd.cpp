// A cleared level runs through the bonus time, the coin bank's offer and the weekday event's gain to its result;
// a failed one may be continued.
#include <algorithm>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/GameCollectAction.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"

namespace {

constexpr float kBonusTimeScale = 2.f;

constexpr int kBankCoinsPerMove = 30;
constexpr int kMinBankCoins = 75;
constexpr int kMaxBankCoins = 450;

constexpr int kCollectGaugeDepth = 14;

// Looked up anew on each call and null when the day has no event, so a caller has to test it
// before use; TodaysEventType turns that null into EVENT_NONE.
EventData* TodaysEvent() {
    return EventMgr::s_pEventMgr->FindWeekEventData();
}

int TodaysEventType() {
    return TodaysEvent() ? TodaysEvent()->m_iType : EVENT_NONE;
}

}  // namespace

// Starts the bonus time; during it, every cascade comes back here to fire the next special piece.
void GameManager::ClearEvent() {
    if (m_bBonusStarted) {
        if (GetPlayPhase() == PLAY_BONUS_TIME) m_pCurStage->StartDestroyAllSpecialPiece();
        return;
    }
    // A negative remainder counts as zero. The leftover moves must be credited before
    // m_bBonusStarted is set, because AddEventDayCollectCount ignores everything once that flag is
    // up.
    m_iBonusMove = std::max(GetRemainMove(), 0);
    AddEventDayCollectCount(EVENT_COLLECT_MOVE, 0, m_iBonusMove);
    m_pTapSkip->setVisible(true);
    m_bBonusStarted = true;
    // The double speed lasts until SaveBankCoin sets the scale back to 1.
    KxScene::sSetTimeScale(kBonusTimeScale);
    SetPlayState(PLAY_BONUS_TIME);
    m_pCurStage->ExecuteBonusTime();
}

void GameManager::SaveBankCoin() {
    KxScene::sSetTimeScale(1.f);
    m_pTapSkip->setVisible(false);
    const bool firstClear = m_iPrevStar == 0;
    // m_iPrevStar is 0 only if the level had no stars before this play, so a replay of a cleared
    // level skips the bank and goes straight to the event's gain.
    if (firstClear && DataMgr::s_pDataMgr->m_iUnlockLevel >= kBankUnlockLevel) {
        // The offer is clamped at both ends: 1 leftover move gives 30, raised to 75; 10 moves give
        // 300; 20 give 600, cut to 450. Even no leftover moves offer 75.
        m_pGameScene->ShowSaveBankPopup(std::clamp(kBankCoinsPerMove * m_iBonusMove, kMinBankCoins, kMaxBankCoins));
    } else {
        ApplyEventDaylCollectCount();
    }
}

// Takes a snapshot of the event for this play. The cap may dereference TodaysEvent() because
// `counts` is true only when there is an event. m_iEventType is stored even if nothing counts,
// since CheckEventStillRunning compares against it.
void GameManager::SetGameEventData() {
    m_iEventType = TodaysEventType();
    const bool counts = IsGetWeekDayCollect();
    m_iEventGain = 0;
    m_iEventCap = counts ? TodaysEvent()->GetCollectRemainCount() : 0;
    m_iEventKind = counts ? m_iEventType : EVENT_NONE;
    m_iEventSub = m_iEventKind == EVENT_COLLECT_RED ? COLOR_RED : COLOR_NONE;
}

bool GameManager::IsGetWeekDayCollect() const {
    return TodaysEvent() && TodaysEvent()->IsGetWeekDayCollect() && m_iPrevStar < kStarCount;
}

// If the day's event has changed type since the snapshot, what was gathered is dropped, and the
// new event is not taken up during this play.
void GameManager::CheckEventStillRunning() {
    if (TodaysEventType() == m_iEventType) return;
    m_iEventKind = EVENT_NONE;
    m_iEventGain = 0;
}

void GameManager::AddEventDayCollectCount(int kind, int sub, int count) {
    if (m_bBonusStarted || m_iEventKind == EVENT_NONE) return;
    CheckEventStillRunning();
    // The colour matters only for the red event; for other kinds `sub` is ignored. If the check
    // above has just cleared the kind, goods of the old event no longer match here.
    if (kind != m_iEventKind || (kind == EVENT_COLLECT_RED && sub != m_iEventSub)) return;
    m_iEventGain = std::min(m_iEventGain + count, m_iEventCap);
}

void GameManager::ApplyEventDaylCollectCount() {
    CheckEventStillRunning();
    if (m_iEventKind == EVENT_COLLECT_STAR) {
        // Only stars beyond the earlier result count: 1 star before, 3 now and nothing gathered
        // yet make a gain of 2, if the cap allows it. A worse replay gives 0, not a negative gain.
        m_iEventGain = std::min(std::max(GetStarCount() + m_iEventGain - m_iPrevStar, 0), m_iEventCap);
    }
    if (m_iEventGain > 0) {
        ShowGameCollectAction();
    } else {
        m_pGameScene->ShowResultPopup();
    }
}

// The result popup waits for the gauge's callback, so both branches of ApplyEventDaylCollectCount
// end in the same popup.
void GameManager::ShowGameCollectAction() {
    auto* gauge = m_pGameScene->add<GameCollectAction>(kCollectGaugeDepth, m_pGameScene, TodaysEvent(), m_iEventGain,
                                                       [this] { HideGameCollectAction(); });
    gauge->setPosition({50, GameConst::s_WinCenter.y + 40});
    gauge->StartBezierMove();
}

void GameManager::HideGameCollectAction() {
    m_pGameScene->ShowResultPopup();
}

void GameManager::ContinueGame() {
    m_iTotalMove += kContinueMoves;
    OnChangeRemainMove(GetRemainMove(), false);
    // The two are equal only if no moves were left before the continue. After a time bomb with 3
    // moves left the remainder is 3 higher, and the halo stays off.
    if (GetRemainMove() == kContinueMoves) m_pGameScene->ShowTabButtonHalo(true);
    m_pCurStage->ContinueGame();
}

void GameManager::EndContinueGame() {
    DataMgr* data = DataMgr::s_pDataMgr;
    // Only the first continue on this save data sets the flag and counts as free; both happen
    // before the data is saved.
    if (!data->m_bContinue) {
        data->m_bContinue = true;
        m_bFreeContinue = true;
    }
    ++s_iContinueCount;
    data->SaveDataJsonFile_Thread();
    SetPlayState(PLAY_PLAYING);
    m_pCurStage->WaitStable(0.f);
}
