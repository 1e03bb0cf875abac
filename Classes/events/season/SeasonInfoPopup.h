// The help page of the season pass.
#pragma once

#include "Classes/events/HelpPopup.h"

class MapScene;

class SeasonInfoPopup : public HelpPopup {
public:
    explicit SeasonInfoPopup(MapScene* scene);

    // Takes the popup and its backdrop off the scene, which frees both.
    void Remove();

private:
    static float GetTitleLanguageFontSize();
};
