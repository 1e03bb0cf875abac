// The map's screen: building it, its pages and top buttons, and the back key.
#include "Classes/meta/map/MapScene.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/DailyFreePopup.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/Season.h"
#include "Classes/meta/map/Episode.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapPageView.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/ui/AnimatePacker.h"
#include "Classes/ui/Showing.h"
#include "Classes/ui/TabLayer.h"

namespace {

constexpr char kSheet[] = "px/map.plist";
constexpr char kAnimationList[] = "px/spline.xml";
constexpr engine::Size kTabSize{107, map_layout::kTabBarHeight};

}  // namespace

// Nothing is built here. The screen is filled by Init once the scene has entered.
MapScene::MapScene(int type, int param) : KxScene(type, param) {}

void MapScene::onEnterFinished() {
    KxScene::onEnterFinished();
    Init();
    KxSound::s_pKxSound->PlayBGList(MUSIC_INTRO);
}

void MapScene::onExit() {
    EndServiceWait();
    m_pArrivalPopup = nullptr;
    KxScene::onExit();
    // Gives back the sheet and the animations that LoadResources took, after the base class has
    // handled the exit. The purge comes last, when both have been given up.
    engine::spriteFrames().removeSheet(kSheet);
    Singleton<AnimatePacker>::Get().freeAnimations(kAnimationList);
    engine::runtime().purgeCachedData();
}

// The order matters. The sheet is loaded before pictures are taken from it, the event mark exists
// before the pager builds the events page, and the pager comes before the tab bar, whose tabs call
// ClickTab and so need it.
void MapScene::Init() {
    LoadResources();
    OpenShadowScene();
    if (EventMgr::s_pEventMgr) EventMgr::s_pEventMgr->ChangeDayRefesh(true, false, false);
    m_bShowEventLevelMap = EventLevelManager::s_pEventLevelManager->CheckMapScenePlayStep();

    ui::AddPicture(this, "map/bg_map.jpg", GameConst::s_WinCenter, 2);
    // The events page sets the mark while it is being built.
    m_pEventNotice = ui::AddPicture(this, "map/event_notice.png", {302, 40}, 1, Z_MAP_EVENT_NOTICE);
    AddPager();
    m_pEpisodeBtn = AddTopButton("map/btn_episode.png", 200, &MapScene::ClickEpisode);
    m_pGamecenterBtn = AddTopButton("map/btn_google.png", 250, &MapScene::ClickGamecenter);
    m_pSettingBtn = AddTopButton("map/btn_option.png", 300, &MapScene::ClickSetting);
    CreateCoinBtn(true);
    AddTabBar();
    AddEpisodeList();
    CheckShowUnLockPopup();
}

void MapScene::LoadResources() {
    for (const char* file : {particles::kTrail, particles::kReward, particles::kLampFire}) GetPlistData(file);
    Singleton<AnimatePacker>::Get().loadAnimations(kAnimationList);
    engine::spriteFrames().addSheet(kSheet);
    GetLoadSpriteFramesAddRefCount();
}

void MapScene::AddPager() {
    m_pPageView = MapPageView::create(this);
    // The pager is shorter than the window by the tab bar's 59, so raising it by about half of
    // that rests it on the bar. In a window 568 high it is 509 high and centred at 313, reaching
    // from 58.5 to 567.5.
    m_pPageView->setPosition(GameConst::s_WinCenter + engine::Vec2{0, 29});
    m_pPageView->setCurrentPage(MAP_PAGE_HOME);
    addChild(m_pPageView);
}

GameUiButton* MapScene::AddTopButton(const char* image, float x, void (MapScene::*click)(engine::Ref*)) {
    return ui::AddButton(this, {image, image}, {x, map_layout::TopButtonY()}, std::bind_front(click, this));
}

void MapScene::AddTabBar() {
    m_pTabLayer = add<TabLayer>(0, this, engine::Size{GameConst::s_WinSize.width, kTabSize.height}, false);
    for (int page = 0; page < MAP_PAGE_COUNT; ++page) {
        auto* tab = engine::create<TabButton>(engine::format("map_tab_on_%d.png", page),
                                              engine::format("map_tab_off_%d.png", page), page,
                                              std::bind_front(&MapScene::ClickTab, this), kTabSize, true);
        tab->SetClickImage(engine::format("map_tab_click_%d.png", page), true);
        tab->SetClickImageOn(engine::format("map_tab_click_on_%d.png", page), true);
        // The three tabs get x 52.5, 159.5 and 266.5, one tab width apart.
        tab->setPosition(52.5f + kTabSize.width * static_cast<float>(page), kTabSize.height / 2);
        m_pTabLayer->AddTab(tab);
        m_pTab[page] = tab;
    }
    // Only after the loop, since SetSelectTab takes its tab from m_pTab.
    SetSelectTab(MAP_PAGE_HOME);
}

void MapScene::AddEpisodeList() {
    m_pEpisode = Episode::create(this);
    addChild(m_pEpisode, Z_POPUP);
    // Takes the same spot as the settings button, at x 300 in the top row. It starts hidden, and
    // ClickEpisode and ClickEpisodeExit swap the two.
    m_pEpisodeCloseBtn = ui::AddButton(this, ui::kCloseButton, {300, map_layout::TopButtonY()},
                                       std::bind_front(&MapScene::ClickEpisodeExit, this), {.z = Z_POPUP});
    m_pEpisodeCloseBtn->SetShow(false);
}

void MapScene::ClickTab(int index, bool /*selected*/) {
    // Selecting the current page again must not scroll or bring up the popup a second time.
    if (index == m_iPageIndex) return;
    // Stores the new page and keeps the old one, which the pager needs before it starts to scroll
    // and the test below uses as well.
    m_iPrevPageIndex = std::exchange(m_iPageIndex, index);
    m_pPageView->SetPreviousPageIndex(m_iPrevPageIndex);
    m_pPageView->scrollToPage(index);

    // Only the step from shop to home can bring up the free gift; coming home from the events page
    // does not.
    const bool leftShopForHome = m_iPrevPageIndex == MAP_PAGE_SHOP && index == MAP_PAGE_HOME;
    if (leftShopForHome && EventMgr::s_pEventMgr->IsShowDailyFreePopup()) ShowDailyFreePopup();
}

void MapScene::SetSelectTab(int index) {
    // Uses the page number as the index into m_pTab, so it must be from 0 to MAP_PAGE_COUNT - 1
    // and the tab bar must be built.
    m_pTabLayer->SetSelectForce(m_pTab[index], false);
}

void MapScene::ShowEventNotice(bool show) {
    m_pEventNotice->setVisible(show);
}

// On the bare map the coin button leads to the shop page; over anything that keeps it up, to the shop popup.
void MapScene::ClickCoin(engine::Ref* /*sender*/) {
    if (ui::IsShowing(m_pDailyFreePopup) || ui::IsShowing(m_pSeason)) return;
    const bool overOverlay = m_iCoinBtnShowCount != 1;
    // Stops without a sound when the shop is already there in the form this click would open. With
    // a count of 1 on the home page the click goes on to the shop page; with 2 it opens the popup
    // unless that is showing.
    if (overOverlay ? ui::IsShowing(m_pShopPopup) : m_iPageIndex == MAP_PAGE_SHOP) return;
    KxSound::sPlay(SOUND_BUTTON_CLICK);
    if (overOverlay) {
        ShowShopPopup();
    } else {
        SetSelectTab(MAP_PAGE_SHOP);
    }
}

engine::Vec2 MapScene::GetRewardPos(int /*kind*/) {
    // The kind makes no difference: the answer is the coin icon's place, which must exist by then.
    return m_pCoinIcon->worldPosition();
}

void MapScene::ClickEpisode(engine::Ref* sender) {
    // A tap while the list is busy is dropped before anything changes, so the shade, the list and
    // the buttons stay in step.
    if (m_pEpisode->IsBusy()) return;
    ui::PlayClick(sender);
    ShowBgBlack(true, true);
    m_pEpisode->StartShow();
    for (GameUiButton* button : {m_pEpisodeBtn, m_pGamecenterBtn, m_pSettingBtn}) button->StartHide();
    m_pEpisodeCloseBtn->StartShow(0);
}

// Undoes ClickEpisode step by step: the shade goes, the list closes, the three top buttons return
// and the close button hides. A step added to one of the two needs its counterpart in the other.
void MapScene::ClickEpisodeExit(engine::Ref* sender) {
    if (m_pEpisode->IsBusy()) return;
    ui::PlayClick(sender);
    ShowBgBlack(false, true);
    m_pEpisode->StartClose();
    for (GameUiButton* button : {m_pEpisodeBtn, m_pGamecenterBtn, m_pSettingBtn}) button->StartShow(0);
    m_pEpisodeCloseBtn->StartHide();
}

// Each press does one thing at most. The base class can refuse it, and then an overlay may use it
// up. Otherwise, from the shop or events page the first press leads home and the next one asks
// about quitting.
bool MapScene::keyBackClicked() {
    if (!KxScene::keyBackClicked()) return false;
    if (BackOutOfOverlay()) return true;
    if (m_iPageIndex == MAP_PAGE_HOME) {
        ShowQuitPopup();
    } else {
        SetSelectTab(MAP_PAGE_HOME);
    }
    return true;
}
