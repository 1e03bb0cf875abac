// What the popups of the three timed events share: their event, the countdown to tomorrow, the coin button that shows
// with them, and their place in the map's arrival chain.
#pragma once

#include "Classes/ui/Popup.h"

class EventData;

class EventPopup : public Popup {
public:
    void StartClose() override;
    void EndClose() override;

protected:
    static constexpr char kTickPicture[] = "shop/event_check.png";

    EventPopup(KxScene* scene, int layer, engine::Size panel, EventData* event);

    // The end of every StartShow.
    void Present();
    void StartCountdown();
    void RemainTime();

    EventData* m_pEventData;
    engine::Label* m_pRemainLabel = nullptr;  // placed by the derived popup

private:
    bool m_bRemainTime = false;  // the countdown runs
};
