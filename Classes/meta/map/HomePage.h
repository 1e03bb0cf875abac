// The map's middle page: the Play button, the season banner, a left column of event buttons and a right column of
// offers and the coin bank. A button exists only while its event or offer is on; the managers have them rebuilt.
#pragma once

#include <string>

#include "engine/Engine.h"

class GameUiButton;
class MapPageView;
class MapScene;
struct stIap;

class HomePage : public engine::Layout {
public:
    // The page of the current map scene; null elsewhere.
    static inline HomePage* s_pHomePage = nullptr;

    static HomePage* create(MapScene* scene, MapPageView* pager);
    HomePage(MapScene* scene, MapPageView* pager);
    ~HomePage() override;

    void RefreshEventBtn();
    void SetWeekDayBtn();
    void SetDailyFreeBtn();
    void SetEventLevelBtn();

    void RefreshIapBtn();
    void SetSeasonBundleBtn();
    void SetWeekendBundleBtn();
    void SetStarterPackBtn();
    void SetBankBtn();
    void SetBankSizeUp(bool on);

    // The season banner.
    void SetSeasonBtn();
    void CheckSeasonHalo();
    void ChangeSeasonRank();
    engine::Vec2 GetSeasonStarPos() const;
    // A flown star has landed. Stars of another season than the banner's are ignored.
    void AddShowStarCount(int season);
    // True when the banner shows its rank full; otherwise the flown stars are booked in the season.
    bool isClearSeasonRank(int season);

    void ClickPlay(engine::Ref* sender, int level);
    void ClickSeason(engine::Ref* sender);
    void ClickWeekDay(engine::Ref* sender);
    void ClickDailyFree(engine::Ref* sender);
    void ClickEventLevel(engine::Ref* sender);
    void ClickSeasonBundle(engine::Ref* sender);
    void ClickWeekendBundle(engine::Ref* sender);
    void ClickStarterPack(engine::Ref* sender);
    void ClickBank(engine::Ref* sender);

private:
    enum class Side { Left, Right };
    using Click = void (HomePage::*)(engine::Ref*);

    void AddPlayBtn();
    void AddSeasonBanner();
    void ShowSeasonStars();
    GameUiButton* AddColumnBtn(Side side, const std::string& image, Click click);

    MapScene* m_pMapScene;
    MapPageView* m_pPageView;
    float m_fTopY;

    GameUiButton* m_pSeasonBtn = nullptr;
    engine::Sprite* m_pTicket = nullptr;
    engine::LoadingBar* m_pSeasonGauge = nullptr;
    engine::Label* m_pStarLabel = nullptr;
    engine::Label* m_pRankLabel = nullptr;
    engine::Sprite* m_pSeasonStar = nullptr;
    engine::Sprite* m_pSeasonHalo = nullptr;
    int m_iShowStar = 0;
    int m_iNeedStar = 0;
    int m_iSeason = 0;

    engine::Widget* m_pColumn = nullptr;  // holds both columns, which move up when there is no banner
    int m_iLeftCount = 0;
    int m_iRightCount = 0;
    GameUiButton* m_pWeekDayBtn = nullptr;
    GameUiButton* m_pDailyFreeBtn = nullptr;
    GameUiButton* m_pEventLevelBtn = nullptr;
    GameUiButton* m_pSeasonBundleBtn = nullptr;
    GameUiButton* m_pWeekendBundleBtn = nullptr;
    GameUiButton* m_pStarterBtn = nullptr;
    GameUiButton* m_pBankBtn = nullptr;
    engine::Sprite* m_pSizeUp = nullptr;
    const stIap* m_pSeasonIap = nullptr;
    const stIap* m_pWeekendIap = nullptr;
};
