// The weekend chain's full-screen map: its theme art, six step bars with their rewards, and the play button. Each time
// it opens it pays the reward of one won step that is still unpaid.
#pragma once

#include <array>
#include <string>

#include "Classes/events/chain/EventLevelManager.h"
#include "engine/Engine.h"

class BgBlack;
class Countdown;
class EventLevelLamp;
class GameUiButton;
class MapScene;

class EventLevelMap : public engine::Node {
public:
    // The final box: these coins, and this many of every booster.
    static constexpr int kFinalCoins = 3000;
    static constexpr int kFinalUnits = 2;

    static inline EventLevelMap* s_pEventLevelMap = nullptr;

    static std::string sGetEventLevelItemName(int kind);

    explicit EventLevelMap(MapScene* scene);
    ~EventLevelMap() override;

    void StartShow();
    void StartClose();
    void ClickClose(engine::Ref* sender);
    void ClickInfo(engine::Ref* sender);
    void ClickPlay(engine::Ref* sender);

    // A new chain has opened under the shown map; the next click closes it and announces the new one.
    void ChangeEventLevelMap();
    void CloseChangeLevel();
    bool m_bChangeLevel = false;

private:
    static constexpr int kSteps = EventLevelManager::kStepCount;
    static constexpr int kFinalIndex = kSteps - 1;
    static constexpr int kNoReward = -1;

    static float GetPlayBtnLanguageFontSize();
    static int GetItemCount(int index);
    static void AddRawardItemCount(int kind, int count);

    void CreateLevelBtn();
    void CreateRewardItem();
    void CreateEventLevel(int theme);
    void CreateEventLevelLamp();
    void CreateEventLevelSpineStone();
    void CreateEventLevelSpineBottle();
    void UpdateRewardItem();
    void UpdateEventLevelSpine();
    void UpdateLevelBtn();
    void OpenPopup(engine::Ref* sender, void (MapScene::*show)());

    // The payment of a step.
    void StartClearAction();
    void StartRewardAction();
    void FlyRewardIcon(float sideways, bool endsPayment);
    void EndRewardAction();
    void EndRewardPopupAction();
    void StartBezierCoin();
    void EndBezierCoin();

    bool m_bHidden = true;
    bool m_bBusy = false;  // a reward is being paid
    int m_iRewardIndex = kNoReward;
    int m_iRewardItem = 0;
    int m_iThema = THEMA_NONE;  // whose art is built
    MapScene* m_pScene;
    BgBlack* m_pBgBlack;
    const stEventLevelSave* m_pEventLevelSave;
    const stEventLevel* m_pEventLevel = nullptr;  // the row on show

    engine::Label* m_pTitleLabel;
    Countdown* m_pCountdown;
    GameUiButton* m_pPlayBtn = nullptr;
    engine::Label* m_pPlayLabel = nullptr;
    std::array<engine::LoadingBar*, kSteps> m_pGauge{};
    std::array<engine::Sprite*, kFinalIndex> m_pRewardItem{};
    engine::Sprite* m_pRewardBox = nullptr;

    engine::Node* m_pThemeArt;  // holds the art of m_iThema, one of:
    std::array<EventLevelLamp*, kSteps> m_pLamp{};
    std::array<engine::SkeletonNode*, kSteps> m_pBottle{};
    engine::SkeletonNode* m_pStone = nullptr;
};
