// The map's third page: one row for each of today's events. Its one-second timer is also what notices midnight while
// the player stays on the map.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class EventItem;
class MapPageView;
class MapScene;

class EventPage : public engine::Layout {
public:
    // The page of the current map scene; null elsewhere.
    static inline EventPage* s_pEventPage = nullptr;

    static EventPage* create(MapPageView* pager, MapScene* scene);
    EventPage(MapPageView* pager, MapScene* scene);
    ~EventPage() override;

    // Rebuilds the rows.
    void RefreshEvent();
    // Greys the rows that have nothing more to give and updates the mark on the page's tab.
    void CheckGetReward();
    void ChangeDayRefesh(bool skipReset, bool forceWeekday);
    // The one-second tick.
    void GetRemainTime();

private:
    void AddEventItem();
    void ClearEventList();
    void ShowRemainTime();

    MapScene* m_pMapScene;
    MapPageView* m_pPageView;
    float m_fListHeight;
    engine::ListView* m_pListView;
    std::vector<engine::RefPtr<EventItem>> m_listRow;
    int m_iRemainTime = 0;
    std::string m_strRemainTime;
};
