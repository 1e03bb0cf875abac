// The screen of a running level. It holds the game manager, the booster bar and the pause button, and is the one
// place through which in-level popups are opened; each is made on first use and kept. It decides no rule itself.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "Classes/core/Boosters.h"
#include "Classes/core/KxScene.h"

class Board;
class ClearSpinePopup;
class ContinuePopup;
class FailPopup;
class GameStage;
class GameUiButton;
class MissionPopup;
class PausePopup;
class RatePopup;
class ResultEventLevelPopup;
class ResultPopup;
class ResultRewardPopup;
class SaveBankPopup;
class SpineHammer;
class TabButton;
class TabLayer;
class Tutorial;
class UseItem;

class GameScene : public KxScene {
public:
    GameScene(int sceneType, int param);

    void onEnterFinished() override;
    void onExit() override;
    bool keyBackClicked() override;
    void SetPause() override;
    void ClickCoin(engine::Ref* sender) override;
    void UpdateUseItem(bool animate) override;
    void UpdateReadyItem(bool animate) override;
    void OnRewardVideo() override;
    engine::Vec2 GetRewardPos(int kind) override;

    // Plays the level again with a new game manager.
    void ClickReset();

    // The booster bar and the use of boosters (GameSceneBoosters.cpp).
    void CreateItemTab(bool hard);
    void ClickTab(int index, bool selected);
    void ShowTabButtonHalo(bool on);
    // Opens the cell chooser for a booster or, given the frog's cell, for its jump.
    void ShowUseItem(GameStage* stage, Board* cell, int index);
    void ExecuteUseItem(int index, Board* cell);
    void CancelUseItem(int index);
    void HideUseItem();
    void HammerAni(engine::Vec2 position);
    void UseItemAni(engine::Vec2 position, const std::string& image);
    // Leaves the outputs alone unless the target is a booster tab.
    void GetUITutorialPostion(int target, engine::Vec2& position, int& radius);

    // Popups (GameScenePopups.cpp).
    void ClickPause(engine::Ref* sender);
    void ShowPausePopup();
    bool ShowTutorial();
    void ShowMissionPopup();
    void HideMissionPopup();
    void ShowClearSpinePopup();
    void HideClearSpinePopup();
    void ShowSaveBankPopup(int coins);
    void ShowResultPopup();
    void ShowResultEventLevelPopup();
    void ShowResultRewardPopup(std::function<void()> done);
    void ShowRatePopup();
    void ShowContinuePopup(int failReason);
    void ShowFailPopup();

    // Children of the scene; null until first used.
    ResultEventLevelPopup* m_pResultEventLevelPopup = nullptr;
    TabLayer* m_pItemTab = nullptr;
    std::array<TabButton*, USE_ITEM_COUNT> m_pItemTabBtn{};
    GameUiButton* m_pPauseBtn = nullptr;
    GameUiButton* m_pPauseBtnTop = nullptr;  // stands in for m_pPauseBtn above the pause popup
    SpineHammer* m_pSpineHammer = nullptr;
    UseItem* m_pUseItem = nullptr;
    Tutorial* m_pTutorial = nullptr;
    PausePopup* m_pPausePopup = nullptr;
    MissionPopup* m_pMissionPopup = nullptr;
    SaveBankPopup* m_pSaveBankPopup = nullptr;
    ResultRewardPopup* m_pResultRewardPopup = nullptr;
    ResultPopup* m_pResultPopup = nullptr;
    RatePopup* m_pRatePopup = nullptr;
    ContinuePopup* m_pContinuePopup = nullptr;
    FailPopup* m_pFailPopup = nullptr;
    ClearSpinePopup* m_pClearSpinePopup = nullptr;

private:
    // The layers that are this scene's own; those it shares with other scenes are in eZ_ORDER.
    enum Layer { kLevelLayer = 1, kControlLayer = 3, kFishLayer = 8, kPauseButtonLayer = 18 };

    void AddFish();
    TabButton* CreateItemTabButton(int index, bool hard);
    GameUiButton* CreatePauseButton(bool hard, int z);
    void PauseIfAllowed();
    bool BackOutOfPopup();
};
