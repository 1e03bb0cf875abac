// The help page of the season pass.
#pragma once

#include "Classes/ui/Popup.h"

class MapScene;

class SeasonInfoPopup : public Popup {
public:
    explicit SeasonInfoPopup(MapScene* scene);

    void StartShow();
    // Takes the popup and its backdrop off the scene, which frees both.
    void Remove();

private:
    static float GetTitleLanguageFontSize();
    static float GetContentLanguageFontSize();
};
