// The help page of the weekend chain.
#pragma once

#include "Classes/events/HelpPopup.h"

class MapScene;

class EventLevelInfoPopup : public HelpPopup {
public:
    explicit EventLevelInfoPopup(MapScene* scene);

private:
    static float GetTitleLanguageFontSize();
};
