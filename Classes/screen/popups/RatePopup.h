#pragma once

#include "Classes/ui/Popup.h"

// Asks the player to rate the game, and opens its store page when they agree.
class RatePopup : public PopupBase {
public:
    explicit RatePopup(KxScene* scene);

    void StartShow();
    void ClickRate(engine::Ref* sender);
    void ClickClose(engine::Ref* sender);

private:
    static float GetTitleLanguageFontSize();
    static float GetBtnLanguageFontSize();

    void StartClose(bool rated);
    void EndClose(bool rated);
};
