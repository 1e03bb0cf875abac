/*
 * Keeps one event's table row, reward lists and progress count, and derives from them whether the
 * event is unlocked, shown or still has something to give. SetStEvnet fetches the row by type;
 * everything that depends on the goal or the level reads it from there, and falls back to zero or
 * empty text when there is none. Paying goes step by step through AddRawardItem, which grants the
 * items and then moves the count on. The static icon makers at the end use no event state.
 */
#include "Classes/events/daily/EventData.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/events/RewardItems.h"
#include "Classes/screen/views/PieceSpr.h"
#include "Classes/ui/Builders.h"

namespace {

// Steps count from 0, so 0 to 6 pass. A count of 7, reached when a seven-step cycle is complete,
// fails, and the reward getters then answer "nothing" instead of reading past the arrays.
constexpr bool IsStep(int step) {
    return step >= 0 && step < EventData::kMaxSteps;
}

PieceSpr* AddPiece(engine::Node* parent, float scale, engine::Vec2 at, int kind, int color) {
    auto* piece = parent->add<PieceSpr>(0, kind, color);
    piece->setScale(scale);
    piece->setPosition(at);
    return piece;
}

}  // namespace

EventData::EventData(int type) : m_iType(type) {
    // The row comes first, because Reset goes through SetCurCount, which takes its upper limit and
    // the second number of the text from it.
    SetStEvnet();
    Reset();
}

void EventData::SetStEvnet() {
    m_pStEvent = DataMgr::s_pDataMgr->GetEventData(m_iType);
    // Cleared before the early return, so that a type without a row keeps no rewards of the
    // previous type.
    m_iRewardCoin = {};
    m_iRewardItem = {};
    if (!m_pStEvent) return;
    GameConst::sGetStringToCount(m_iRewardCoin.data(), m_pStEvent->coin.c_str(), kMaxSteps, "&");
    GameConst::sGetStringToCount(m_iRewardItem.data(), m_pStEvent->item.c_str(), kMaxSteps, "&");
}

void EventData::ChangeWeekDayRefesh(int type) {
    // Set before the lookup, which uses it as the key. The object itself stays, so pointers to it
    // remain good across the change of day.
    m_iType = type;
    SetStEvnet();
    Reset();
}

void EventData::ChangeDayRefesh(bool keepDaily) {
    // A weekday event is reset by ChangeWeekDayRefesh instead, together with its type.
    if (keepDaily || IsWeekDayEvent(m_iType)) return;
    m_bGet = false;
    // A missed day does not break the login cycle; it starts again only after its last box.
    if (m_iType == EVENT_FREE_VIDEO || GetCollectRemainCount() == 0) SetCurCount(0);
}

void EventData::Reset() {
    m_bGet = false;
    SetCurCount(0);
}

void EventData::SetCurCount(int count) {
    // With a goal of 5, a count of 9 becomes 5 and -1 becomes 0. Without a row the goal is 0, so
    // the count stays 0.
    m_iCurCount = std::clamp(count, 0, GetCollectTotalCount());
    m_strCount = engine::format("%d / %d", m_iCurCount, GetCollectTotalCount());
}

int EventData::GetCollectTotalCount() const {
    // A negative goal would give std::clamp in SetCurCount an upper bound below its lower one,
    // which it does not allow.
    return m_pStEvent ? std::max(m_pStEvent->count, 0) : 0;
}

float EventData::GetPercent(int count) const {
    const int goal = GetCollectTotalCount();
    // The float factor comes before the division: 3 of 4 gives 75, where integer division would
    // give 0.
    return goal > 0 ? count * 100.f / goal : 0;
}

int EventData::GetLimitLevel() const {
    return m_pStEvent ? m_pStEvent->level : 0;
}

std::string EventData::GetTitle() const {
    return m_pStEvent ? ui::ShortText(m_pStEvent->title) : "";
}

std::string EventData::GetContents() const {
    return m_pStEvent ? ui::LongText(m_pStEvent->contents) : "";
}

int EventData::GetRewardCoin(int step) const {
    return IsStep(step) ? m_iRewardCoin[step] : 0;
}

int EventData::GetRewardItem(int step) const {
    return IsStep(step) ? m_iRewardItem[step] : REWARD_ITEM_NONE;
}

int EventData::GetLastRewardItem(int step) const {
    // The step counts from 0 and the row's count from 1: with a count of 7 only step 6 has the
    // extra item.
    return m_pStEvent && step + 1 == m_pStEvent->count ? m_pStEvent->lastItem : REWARD_ITEM_NONE;
}

void EventData::AddRawardItem(int step) {
    // Two separate statements, because a grant placed directly behind || would be skipped once the
    // first had paid.
    const bool paidItem = AddRawardItemCount(GetRewardItem(step));
    const bool paidExtra = AddRawardItemCount(GetLastRewardItem(step));
    if (paidItem || paidExtra) reward_item::RefreshCounters();
    // Progress moves only for the current step: with a count of 2, paying step 2 makes it 3.
    if (m_iCurCount == step) {
        m_bGet = true;
        m_iCurCount = step + 1;
    }
}

bool EventData::AddRawardItemCount(int item) {
    return reward_item::Grant(item, 1);
}

bool EventData::IsUnlocked() const {
    return m_pStEvent && DataMgr::s_pDataMgr->m_iUnlockLevel >= m_pStEvent->level;
}

bool EventData::IsShowEventPage() const {
    return m_pStEvent && !(IsWeekDayEvent(m_iType) && m_bGet);
}

bool EventData::IsShowHomePage() const {
    // Several videos can be taken in one day, so m_bGet, set by the first, cannot decide for them:
    // at 2 of 5 the event still has something to give.
    return IsUnlocked() && (m_iType == EVENT_FREE_VIDEO ? GetCollectRemainCount() > 0 : !m_bGet);
}

bool EventData::IsGetWeekDayCollect() const {
    // Counting stops at the goal, even while the reward is still waiting to be taken.
    return IsWeekDayEvent(m_iType) && IsShowHomePage() && GetCollectRemainCount() > 0;
}

void EventData::ShowPopup() const {
    KxScene* scene = KxScene::s_pNowScene;
    if (!scene || scene->m_iSceneType != SCENE_MAP) return;
    if (IsWeekDayEvent(m_iType)) {
        scene->ShowWeekDayPopup(false);
    } else if (m_iType == EVENT_LOGIN) {
        scene->ShowDailyRewardPopup();
    } else if (m_iType == EVENT_FREE_VIDEO) {
        scene->ShowDailyFreePopup();
    }
}

engine::Node* EventData::sGetCollectIcon(int type, engine::Node* parent, float scale, float x, float y) {
    switch (type) {
        case EVENT_COLLECT_STAR: return sGetCollectSprite(parent, scale, x, y, "shop/event_star.png");
        case EVENT_COLLECT_RED: return sGetCollectPieceSpr(parent, scale, x, y, PIECE_NORMAL, COLOR_RED);
        case EVENT_COLLECT_LINE: return sGetCollectPieceSprTwo(parent, scale, x, y);
        case EVENT_COLLECT_DOLPHIN: return sGetCollectPieceSpr(parent, scale, x, y, PIECE_DOLPHIN, COLOR_BLUE);
        case EVENT_COLLECT_BOMB: return sGetCollectPieceSpr(parent, scale, x, y, PIECE_BOMB, COLOR_BLUE);
        case EVENT_COLLECT_RAINBOW: return sGetCollectPieceSpr(parent, scale, x, y, PIECE_RAINBOW, COLOR_NONE);
        case EVENT_COLLECT_MOVE: return sGetCollectSprite(parent, scale, x, y, "shop/move_icon.png");
        default: return nullptr;
    }
}

engine::Node* EventData::sGetCollectSprite(engine::Node* parent, float scale, float x, float y, const char* file) {
    return ui::AddPicture(parent, file, {x, y}, scale);
}

engine::Node* EventData::sGetCollectPieceSpr(engine::Node* parent, float scale, float x, float y, int kind, int color) {
    return AddPiece(parent, scale, {x, y}, kind, color);
}

engine::Node* EventData::sGetCollectPieceSprTwo(engine::Node* parent, float scale, float x, float y) {
    PieceSpr* vertical = AddPiece(parent, scale * 0.8f, {x - 4, y + 2}, PIECE_VERTICAL, COLOR_BLUE);
    // A child of the first piece, so the returned node carries both. Its scale of 1 applies on top
    // of the parent's 0.8.
    PieceSpr* horizontal = AddPiece(vertical, 1, {14, -10}, PIECE_HORIZONTAL, COLOR_BLUE);
    vertical->ClearTracks();
    horizontal->ClearTracks();
    return vertical;
}
