// The season screen: the current rank's star gauge over the list of all ranks and their rewards. A lock lies across
// the list under the last cleared rank; clearing a rank opens it and closes it again one row lower.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Engine.h"

class Countdown;
class GameUiButton;
class MapScene;
class SeasonItem;
class SeasonListView;

class Season : public engine::Layout {
public:
    static inline Season* s_pSeason = nullptr;

    static Season* create(MapScene* scene, int season);
    static float GetBtnLanguageFontSize();
    // The ticket that heads a lane, in the current language.
    static std::string GetTicketPicture(bool free);

    Season(MapScene* scene, int season);
    ~Season() override;

    // With `clear`, the full current rank is cleared before the player's eyes.
    void StartShow(int season, bool clear);
    void StartClose();
    void ClickClose(engine::Ref* sender);
    void ClickInfo(engine::Ref* sender);
    // The season has ended or changed: has the map remove, and so free, this screen.
    void ChangeSeason();
    bool IsBusy() const { return m_bBusy; }

private:
    void AddTopBar(engine::Node* bars);
    void AddRankList();
    void AddPremiumBadge(engine::Node* bars);
    void AddGauge(engine::Node* bars);
    void ShowCurrentRank();
    void ScrollToCurrentRank(float seconds);
    bool IsAllClear() const;
    float GetLockY() const;
    void SetLockSpr();
    void LightStartPosition();
    void PremiumLightStartPosition();

    // The rank clear, in order.
    void StartClearAction();
    void StartStarAction();
    void StartUnlockAction();
    void StartSpineLockAction();
    void StartApplyRemainStarAction();
    void StartLockAction();
    void EndClearAction();

    bool m_bHidden = true;
    bool m_bBusy = false;  // a rank is being cleared
    MapScene* m_pMapScene;
    float m_fListHeight;
    SeasonListView* m_pListView = nullptr;
    std::map<int, SeasonItem*> m_mapSeasonItem;
    int m_iSeason;
    int m_iCurRank;
    int m_iClearRank;
    engine::Vec2 m_vScrollDest;
    int64_t m_tEndTime;  // of the season this screen was made for

    GameUiButton* m_pPremiumBtn = nullptr;
    engine::Sprite* m_pPremiumLight = nullptr;
    engine::LoadingBar* m_pGauge = nullptr;
    engine::Label* m_pStarLabel = nullptr;
    engine::Label* m_pRankLabel = nullptr;
    Countdown* m_pCountdown = nullptr;
    engine::Sprite* m_pLockLineLeft = nullptr;
    engine::Sprite* m_pLockLineRight = nullptr;
    engine::Sprite* m_pLockIcon = nullptr;
    engine::Sprite* m_pLockLight = nullptr;
};
