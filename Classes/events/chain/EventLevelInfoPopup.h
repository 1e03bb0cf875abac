// The help page of the weekend chain.
#pragma once

#include "Classes/ui/Popup.h"

class MapScene;

class EventLevelInfoPopup : public Popup {
public:
    explicit EventLevelInfoPopup(MapScene* scene);

    void StartShow();

private:
    static float GetTitleLanguageFontSize();
    static float GetContentLanguageFontSize();
};
