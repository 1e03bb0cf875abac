// Asks whether to leave the game.
#pragma once

#include "Classes/ui/Popup.h"

// Calls run from StartShow through a click handler to StartClose, which passes the answer on to
// EndClose.
class QuitPopup : public PopupBase {
public:
    explicit QuitPopup(KxScene* scene);

    void StartShow();
    void ClickQuit(engine::Ref* sender);
    void ClickPlay(engine::Ref* sender);
    void StartClose(bool quit);
    void EndClose(bool quit);

private:
    engine::Label* AddChoice(const ui::ButtonLook& look, float x, int textId, ui::ClickHandler click);
};
