// One timed event of the current day (free videos, login reward or weekday collect): its progress, its rewards and
// the rules of its type.
#pragma once

#include <array>
#include <string>

#include "Classes/events/daily/EventTypes.h"

namespace engine {
class Node;
}
struct stEvent;

class EventData {
public:
    static constexpr int kMaxSteps = 7;

    explicit EventData(int type);
    virtual ~EventData() = default;

    // Looks the row up again and refills the rewards; the progress stays.
    void SetStEvnet();
    // Turns the weekday event into that of another day, with no progress.
    void ChangeWeekDayRefesh(int type);
    // The day reset. A cloud restore passes keepDaily, so that restoring does not hand out today's rewards again.
    void ChangeDayRefesh(bool keepDaily);
    void Reset();

    void SetCurCount(int count);
    int GetCurCount() const { return m_iCurCount; }
    const std::string& GetCountString() const { return m_strCount; }
    int GetCollectTotalCount() const;
    int GetCollectRemainCount() const { return GetCollectTotalCount() - m_iCurCount; }
    float GetCurPercent() const { return GetPercent(m_iCurCount); }
    float GetPercent(int count) const;
    int GetLimitLevel() const;
    std::string GetTitle() const;
    std::string GetContents() const;

    int GetRewardCoin(int step) const;
    int GetRewardItem(int step) const;
    // The extra item of the last step; none on the others.
    int GetLastRewardItem(int step) const;
    // Pays the step's items and marks it taken. Its coins, and saving, are the caller's business.
    void AddRawardItem(int step);
    bool AddRawardItemCount(int item);

    bool IsUnlocked() const;
    bool IsShowEventPage() const;
    // Unlocked, and there is still something to get today.
    bool IsShowHomePage() const;
    // Play counts toward this event.
    bool IsGetWeekDayCollect() const;
    void ShowPopup() const;

    // The icon of what a weekday event collects (null for other types), and its makers. Each adds it to the parent.
    static engine::Node* sGetCollectIcon(int type, engine::Node* parent, float scale, float x, float y);
    static engine::Node* sGetCollectSprite(engine::Node* parent, float scale, float x, float y, const char* file);
    static engine::Node* sGetCollectPieceSpr(engine::Node* parent, float scale, float x, float y, int kind, int color);
    static engine::Node* sGetCollectPieceSprTwo(engine::Node* parent, float scale, float x, float y);

    int m_iType;
    bool m_bGet = false;  // today's reward was taken

private:
    int m_iCurCount = 0;  // videos watched today, boxes opened in this cycle, or units collected today
    std::string m_strCount;
    const stEvent* m_pStEvent = nullptr;  // an event without a row stays locked
    std::array<int, kMaxSteps> m_iRewardCoin{};
    std::array<int, kMaxSteps> m_iRewardItem{};
};
