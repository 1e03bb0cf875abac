// The screen between levels: a pager of shop, home and events above a tab bar, the episode list, and the popups that
// only the map opens. Every arrival runs a chain of popups that ends in the flight of the season stars won.
#pragma once

#include <array>
#include <functional>

#include "Classes/core/KxScene.h"

class CloudPopup;
class Episode;
class EventLevelInfoPopup;
class EventLevelMap;
class EventLevelRewardPopup;
class GamecenterPopup;
class GameUiButton;
class MapPageView;
class ReadyEventLevelPopup;
class Season;
class SeasonInfoPopup;
class SettingPopup;
class TabButton;
class TabLayer;

enum eMAP_PAGE { MAP_PAGE_NONE = -1, MAP_PAGE_SHOP, MAP_PAGE_HOME, MAP_PAGE_EVENT, MAP_PAGE_COUNT };

// The scene parameter of a change to the map.
enum eMAP_PARAM { MAP_PARAM_NONE, MAP_PARAM_NEXT_LEVEL };

class MapScene : public KxScene {
public:
    MapScene(int type, int param);

    void onEnterFinished() override;
    void onExit() override;

    bool keyBackClicked() override;
    void ClickCoin(engine::Ref* sender) override;
    void UpdateReadyItem(bool animate) override;
    void OnRewardVideo() override;
    engine::Vec2 GetRewardPos(int kind) override;

    // Pages and top buttons.
    void ClickTab(int index, bool selected);
    void SetSelectTab(int index);
    void ClickEpisode(engine::Ref* sender);
    void ClickEpisodeExit(engine::Ref* sender);
    void ClickGamecenter(engine::Ref* sender);
    void ClickSetting(engine::Ref* sender);
    void ShowEventNotice(bool show);

    // The map's own popups, each made on first use.
    void ShowSeason(bool clear);
    void ShowSeasonInfoPopup();
    void RemoveSeasonPopup();
    void ShowCloudPopup();
    void ShowEventLevelMap() override;
    void ShowEventLevelInfoPopup();
    void ShowReadyEventLevelPopup();
    void ShowEventLevelRewardPopup(std::function<void()> done);

    // The games service. A request that the player waits for is bracketed by the two waits: the loading picture and
    // its input lock, which only an outstanding wait gives back.
    void BeginServiceWait();
    void EndServiceWait();
    void GoogleSign(bool signedIn) override;
    void SaveCloud() override;
    void SaveCloudFail() override;
    void LoadCloud() override;
    void LoadCloudFail(bool showMessage) override;

    // The arrival chain. Every popup that can be part of it calls sContinueArrival(this) once it has closed; the chain
    // goes on only when it was waiting for that very popup.
    static void sContinueArrival(const engine::Node* closedPopup);
    void CheckShowUnLockPopup();
    void CheckShowDailyRewardPopup();
    void CheckShowWeekDayPopup();
    void CheckShowSeasonIapPopup();
    void CheckShowWeekIapPopup();
    void CheckShowDailyFreePopup();
    void CheckSeason();
    void StartSeasonAtcion(int count);
    void EndStarSpawn(engine::Node* star, bool last);
    void AddSeasonShowStarCount();
    void EndStarMove(bool last);
    void EndCheckSeason(bool keepLock);

    bool m_bArrival = false;
    bool m_bShowEventLevelMap = false;  // a chain level was lost: the arrival ends on the chain's map
    int m_iPageIndex = MAP_PAGE_NONE;
    int m_iPrevPageIndex = MAP_PAGE_NONE;

    MapPageView* m_pPageView = nullptr;
    Episode* m_pEpisode = nullptr;
    Season* m_pSeason = nullptr;
    SeasonInfoPopup* m_pSeasonInfoPopup = nullptr;
    EventLevelMap* m_pEventLevelMap = nullptr;
    EventLevelInfoPopup* m_pEventLevelInfoPopup = nullptr;
    ReadyEventLevelPopup* m_pReadyEventLevelPopup = nullptr;
    EventLevelRewardPopup* m_pEventLevelRewardPopup = nullptr;
    CloudPopup* m_pCloudPopup = nullptr;
    GamecenterPopup* m_pGamecenterPopup = nullptr;
    SettingPopup* m_pSettingPopup = nullptr;

private:
    // Between the pages and the popups.
    enum eMAP_LAYER { Z_MAP_EVENT_NOTICE = 1, Z_MAP_SEASON_STAR = 2 };
    using ArrivalStep = void (MapScene::*)();

    void Init();
    void LoadResources();
    void AddPager();
    GameUiButton* AddTopButton(const char* image, float x, void (MapScene::*click)(engine::Ref*));
    void AddTabBar();
    void AddEpisodeList();
    bool BackOutOfOverlay();
    void QueueCloudResult(std::function<void()> show);
    void AwaitPopup(const engine::Node* popup, ArrivalStep next);
    void EndWeekDayPopup();
    void LaunchSeasonStar(int index, bool last);

    TabLayer* m_pTabLayer = nullptr;
    std::array<TabButton*, MAP_PAGE_COUNT> m_pTab{};
    engine::Sprite* m_pEventNotice = nullptr;
    GameUiButton* m_pEpisodeBtn = nullptr;
    GameUiButton* m_pGamecenterBtn = nullptr;
    GameUiButton* m_pSettingBtn = nullptr;
    GameUiButton* m_pEpisodeCloseBtn = nullptr;

    const engine::Node* m_pArrivalPopup = nullptr;  // the popup that the chain waits for
    ArrivalStep m_pNextArrivalStep = nullptr;
    int m_iSeason = 0;  // the season for which the stars are flying
    bool m_bServiceWait = false;
};
