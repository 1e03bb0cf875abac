// The frame and text size of the help pages of the season and the chain, whose content never changes.
#pragma once

#include "Classes/ui/Popup.h"

class HelpPopup : public Popup {
public:
    void StartShow();

protected:
    HelpPopup(KxScene* scene, int layer);

    static float GetContentLanguageFontSize();
};
