// One row of the events page: the event's icon, texts, countdown or progress, and the button that opens its popup.
#pragma once

#include <string>

#include "engine/Engine.h"

class EventData;
class EventPage;
class GameUiButton;

class EventItem : public engine::ImageView {
public:
    static EventItem* create(EventPage* page);
    explicit EventItem(EventPage* page);

    void SetEventItem(EventData* data);
    void SetRemainTime(const std::string& text);
    // True when the event has something to give; otherwise the row turns grey.
    bool CheckGetReward();
    void ClickOpen(engine::Ref* sender);

private:
    static float GetBtnLanguageFontSize();
    static float GetContentLanguageFontSize();

    void AddEventBtn();
    void AddEventIcon();
    void AddTimeBg();
    void AddEventWeekDayIcon();
    void AddWeekCollectLabel();
    void ShowLimitMessage();

    EventPage* m_pEventPage;
    EventData* m_pEventData = nullptr;
    GameUiButton* m_pOpenBtn = nullptr;
    bool m_bLock = false;
    engine::Label* m_pRemainLabel = nullptr;
    engine::Sprite* m_pCountBg = nullptr;
    engine::Label* m_pCountLabel = nullptr;
};
