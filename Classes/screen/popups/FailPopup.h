#pragma once

#include "Classes/screen/popups/LevelPopup.h"

class BoosterBoxes;
class GameScene;
class GoalRow;

// Ends a level that was given up: the goals missed, the boosters for a retry, and one of them free for a video.
class FailPopup : public LevelPopup {
public:
    explicit FailPopup(GameScene* scene);

    void StartShow(int level);

    void ClickFree(engine::Ref* sender);
    void ClickRetry(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

    void UpdateReadyItem();
    void OnRewardVideo();

private:
    static float GetBtnLanguageFontSize();

    void AddFreeButton();
    void SetMission();
    void ShowFreeButton(bool show);

    int m_iFreeItem = 0;  // The box that the video grants.
    GameScene* m_pGameScene;
    GoalRow* m_pGoals;
    BoosterBoxes* m_pBoosters;
    GameUiButton* m_pFreeBtn;
    GameUiButton* m_pRetryBtn;
    engine::Label* m_pRetryLabel;
    engine::Sprite* m_pFreeItemSpr;
};
