// The way to the games service: signing in and out, achievements and leaderboards. A screen asked for while signed out
// opens once the sign-in is reported.
#pragma once

#include "Classes/ui/Popup.h"

class GamecenterPopup : public Popup {
public:
    explicit GamecenterPopup(KxScene* scene);

    void StartShow();
    void GoogleSign(bool signedIn);

    void ClickSign(engine::Ref* sender);
    void ClickAchievement(engine::Ref* sender);
    void ClickLeaderboard(engine::Ref* sender);

    static float GetBtnLanguageFontSize();

private:
    enum eSCREEN { SCREEN_NONE, SCREEN_ACHIEVEMENTS, SCREEN_LEADERBOARDS };

    GameUiButton* AddServiceBtn(float y, int textId, const char* icon, ui::ClickHandler click);
    void RequestScreen(eSCREEN screen);
    static void OpenScreen(eSCREEN screen);

    bool m_bSignIn = false;
    eSCREEN m_iPending = SCREEN_NONE;
    GameUiButton* m_pSignBtn = nullptr;
};
