// The data manager's construction and destruction, and what it sends over the bridge.
#include "Classes/core/DataMgr.h"

#include <cstdlib>

#include "Classes/core/Calendar.h"
#include "Classes/core/CallJava.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/services/CheckAchieve.h"
#include "Classes/meta/services/CheckLeaderboard.h"
#include "Classes/meta/shop/IapManager.h"

namespace {

constexpr int kAttributedLevels[] = {50, 200, 400, 800};
constexpr int kComeBackTexts[] = {LONG_TEXT_COME_BACK_1, LONG_TEXT_COME_BACK_2};

}  // namespace

DataMgr::DataMgr() {
    // Set before anything else, so that code called from this constructor can already reach the
    // manager through it.
    s_pDataMgr = this;
    SetLanguageType(static_cast<int>(engine::runtime().language()));
    SetFontName();
    // A new game's values go in first; a record found further down replaces them, and without one
    // they stand.
    ResetPlayerValues(/*keep=*/false);

    m_pBezierCoin = std::make_unique<stBezierCoin>();
    LoadBezierCoinJson();
    LoadGameData();
    if (!m_Setting.LoadSettingFile()) m_Setting.SaveSettingFile();

    m_pCheckAchieve = std::make_unique<CheckAchieve>();
    m_pCheckLeaderboard = std::make_unique<CheckLeaderboard>();

    m_pSplineBubble = std::make_unique<stSplineBubble>();
    LoadSplineBubbleJson();
    for (int n = 0; n < kSplineCount; ++n) {
        m_pSpline[n] = std::make_unique<stSpline>();
        LoadSplineJson(n);
    }

    CreateManagers();
    // Comes after CreateManagers, because the first-run set-up calls into all four managers.
    if (!LoadDataJsonFile()) SetUpFirstRun();

    m_pSound = std::make_unique<KxSound>();
    // The sound starts from the player's switches, so the settings must have been loaded by now.
    m_pSound->OnOffBG(m_Setting.m_bBgm);
    m_pSound->OnOff(m_Setting.m_bFx);

    // Each start moves the come-back reminder to 86400 seconds from now.
    ShowLocalNotification(calendar::kSecondsPerDay);
}

// Each manager sets its own static pointer. The event manager comes first because the others read its day clock.
void DataMgr::CreateManagers() {
    m_pEventMgr = std::make_unique<EventMgr>();
    m_pIapManager = std::make_unique<IapManager>();
    m_pSeasonManager = std::make_unique<SeasonManager>();
    m_pEventLevelManager = std::make_unique<EventLevelManager>();
}

// Each step may ask for a save of its own; the wrapper leaves a single write, made once all four
// managers are set up.
void DataMgr::SetUpFirstRun() {
    SaveOnceAfter([this] {
        m_pSeasonManager->SetInit();
        m_pIapManager->SetInit();
        m_pEventLevelManager->ChangeRefesh();
        m_pEventMgr->CheckLoadEventData(false);
    });
}

// One FinishSave may not be enough, since a save requested during a write becomes another write;
// the loop runs until none is left.
DataMgr::~DataMgr() {
    // Quitting has waited for the saves already, but a host may also end the engine without it.
    while (!m_bSaveIdle) FinishSave();

    // From here on, bridge calls already posted to the engine thread find no manager and are
    // dropped.
    s_pDataMgr = nullptr;
    s_bGdpr = false;
    // The entries hold plain pointers to product rows, so they go before the tables are released.
    m_vecIap.clear();
    m_pCheckAchieve.reset();
    m_pCheckLeaderboard.reset();
    ReleaseTables();
    // Explicit resets free the managers in the order of their creation; leaving it to the members
    // would reverse it.
    m_pEventMgr.reset();
    m_pIapManager.reset();
    m_pSeasonManager.reset();
    m_pEventLevelManager.reset();
    m_pSound.reset();
}

void DataMgr::SaveSettingFile() {
    m_Setting.SaveSettingFile();
}

void DataMgr::LoadFacebookEvent() {
    m_FacebookEvent.LoadFacebookEvent();
}

void DataMgr::ShowLocalNotification(int seconds) {
    // Cancelling comes before the settings check, so a call with notifications switched off still
    // removes the pending one.
    CallJava::CallJavaInt1(COMMAND_CANCEL_NOTIFICATION, kDailyNotificationId);
    if (!m_Setting.m_bPush) return;
    const char* text = GetLongString(kComeBackTexts[std::rand() % std::size(kComeBackTexts)]);
    CallJava::CallJavaChar1Int2(COMMAND_SCHEDULE_NOTIFICATION, text, seconds, kDailyNotificationId);
}

void DataMgr::SendSingularStageEvent(int level) {
    // Only an exact match is sent: level 200 gives "Stage_200", level 201 nothing.
    if (std::ranges::count(kAttributedLevels, level) == 0) return;
    CallJava::CallJavaChar1(COMMAND_ATTRIBUTION_EVENT, engine::format("Stage_%d", level).c_str());
}
