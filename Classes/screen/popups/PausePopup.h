#pragma once

#include "Classes/ui/Popup.h"

class GameScene;
class ToggleButton;

// The pause menu: the music switch, the effects switch and the way home slide in from the right edge. Time stands still
// only between the two slides, or they would freeze too.
class PausePopup : public PopupBase {
public:
    explicit PausePopup(GameScene* scene);
    ~PausePopup() override;

    void StartShow();
    void EndShow() override;
    void StartClose(bool home);
    void HidePausePopup();

    void ClickBgm(engine::Ref* sender);
    void ClickFx(engine::Ref* sender);
    void ClickHome(engine::Ref* sender);

private:
    void ShowBtn();
    void HideBtn(bool home);
    void EndClose(bool home);
    void SaveFile();

    bool m_bBgm = true;
    bool m_bFx = true;
    GameScene* m_pGameScene;
    GameUiButton* m_pHomeBtn;
    ToggleButton* m_pBgmToggle;
    ToggleButton* m_pFxToggle;
};
