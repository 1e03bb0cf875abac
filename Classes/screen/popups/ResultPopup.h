#pragma once

#include <array>

#include "Classes/screen/popups/LevelPopup.h"

class GameScene;

// Ends a cleared level. It records the clear, throws in the stars, and on a first clear advances the gauge of the
// level's group, whose last level pays a reward. It stays busy until all of that is over.
class ResultPopup : public LevelPopup {
public:
    explicit ResultPopup(GameScene* scene);

    void StartShow();
    void StartClose() override;

    void ClickNext(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

    static inline bool s_bShowRatePopup = false;  // The player has been asked for a rating in this run.

private:
    static constexpr int kNoGauge = -1;

    bool IsBlocked() const override { return m_bBusy || m_bAnimating; }
    void AddGauge();
    void SetGauge(bool firstClear);
    void RecordClear() const;
    void ReportToGamesService() const;
    void SendFirstLevelClearLog() const;
    bool IsShowRatePopup() const;

    void EndShow() override { StartAction(); }
    void StartAction();
    void EffectStar(int index);
    void StartShakeAction();
    void EndGaugeAction();
    void EndAction();
    void SetShowBtn(bool on);

    bool m_bAnimating = false;
    bool m_bBoxOpened = false;
    bool m_bShowRate = false;
    bool m_bShowStarter = false;
    int m_iGauge = kNoGauge;  // The step that the gauge is to fill to.
    int m_iStar = 0;
    int m_iGaugeMax = 0;
    GameScene* m_pGameScene;
    std::array<engine::Sprite*, 3> m_pStarSpr{};
    engine::Sprite* m_pGaugeBg;
    engine::LoadingBar* m_pGaugeBar;
    engine::Sprite* m_pBoxSpr;
    engine::Label* m_pGaugeLabel;
    engine::Label* m_pScoreLabel;
    GameUiButton* m_pNextBtn;
    GameUiButton* m_pCloseBtn;
};
