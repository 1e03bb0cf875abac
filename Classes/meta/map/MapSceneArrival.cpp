// The chain of popups on arrival at the map, and the flight of the season stars that ends it. Each step either opens
// a popup and names the step that follows its close, or passes on at once.
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/DailyFreePopup.h"
#include "Classes/events/daily/DailyRewardPopup.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/WeekDayPopup.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/shop/BankPopup.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/IapPopup.h"
#include "Classes/meta/shop/SeasonIapPopup.h"
#include "Classes/screen/decor/SpriteTrail.h"
#include "Classes/ui/MessagePopup.h"
#include "Classes/ui/MoveCircle.h"
#include "Classes/ui/Showing.h"
#include "Classes/ui/SineMoveBy.h"

namespace act = engine::act;

namespace {

// How a star spirals out of the screen's centre, and how far it sways on its way to the banner.
struct StarPath {
    // Length of the spiral alone; growing and spinning take kStarGrowSeconds on every path.
    float seconds;
    float startDegrees;
    float sweepDegrees;
    float spinDegrees;
    float sway;
};

// The seconds rise with the index, so the star launched last also lands last. With three stars the
// spirals end 1.0, 1.1 and 1.2 seconds after launch (0.5 of waiting plus the path's own time) and
// the stars finish at 1.8, 1.9 and 2.0. EndStarMove gives the input back on the last star, so a
// slower path earlier in the table would still have a star in flight by then.
constexpr std::array<StarPath, 3> kStarPaths{{
    {0.5f, -180, -270, -360, 50},
    {0.6f, -90, 270, 360, -50},
    {0.7f, -90, -270, -360, 50},
}};

constexpr float kStarWaitSeconds = 0.5f;
constexpr float kStarGrowSeconds = 0.5f;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kStarRestSeconds = 0.3f;
constexpr float kSpiralRadius = 30;
constexpr float kSwayWaves = 0.5f;

// Stars beyond the table share its last path: index 5 gives min(5, 2) = 2.
const StarPath& PathOfStar(int index) {
    return kStarPaths[std::min<size_t>(index, kStarPaths.size() - 1)];
}

}  // namespace

// Holds one popup and one step at a time, so a step must not wait for two popups. If the popup is
// not on screen, the next step runs inside this call.
void MapScene::AwaitPopup(const engine::Node* popup, ArrivalStep next) {
    // A popup that declined to open will never report its close.
    if (!ui::IsShowing(popup)) return (this->*next)();
    m_pArrivalPopup = popup;
    m_pNextArrivalStep = next;
}

// Closing popups call this whether or not the chain opened them, and the current scene need not be
// the map, hence the cast and the comparison of pointers.
void MapScene::sContinueArrival(const engine::Node* closedPopup) {
    auto* map = dynamic_cast<MapScene*>(s_pNowScene);
    if (!map || map->m_pArrivalPopup != closedPopup) return;
    // Cleared before the step runs, because the step may itself call AwaitPopup; clearing
    // afterwards would wipe out the new wait and stop the chain.
    map->m_pArrivalPopup = nullptr;
    if (map->m_bArrival) (map->*map->m_pNextArrivalStep)();
}

// Starts the chain. A popup noted in m_iPopup takes the place of the daily reward; any other value
// is left untouched and the usual order begins.
void MapScene::CheckShowUnLockPopup() {
    m_bArrival = true;
    DataMgr& data = *DataMgr::s_pDataMgr;
    if (data.m_iPopup != ARRIVAL_POPUP_WEEKDAY && data.m_iPopup != ARRIVAL_POPUP_BANK) {
        return CheckShowDailyRewardPopup();
    }
    // The note is taken and reset in one go, and the save below stores the reset, so the same
    // popup is not asked for again on the next arrival.
    if (std::exchange(data.m_iPopup, ARRIVAL_POPUP_NONE) == ARRIVAL_POPUP_WEEKDAY) {
        ShowWeekDayPopup(true);
        AwaitPopup(m_pWeekDayPopup, &MapScene::EndWeekDayPopup);
    } else {
        ShowBankPopup();
        // After the bank the chain goes straight to the stars, past the offers and the daily free
        // popup.
        AwaitPopup(m_pBankPopup, &MapScene::CheckSeason);
    }
    data.SaveDataJsonFile_Thread();
}

// The weekday popup is reached only through this one: when no daily reward is due, the chain jumps
// to the offers without asking about the weekday.
void MapScene::CheckShowDailyRewardPopup() {
    if (!EventMgr::s_pEventMgr->IsShowDailyRewardPopup()) return CheckShowSeasonIapPopup();
    ShowDailyRewardPopup();
    AwaitPopup(m_pDailyRewardPopup, &MapScene::CheckShowWeekDayPopup);
}

void MapScene::CheckShowWeekDayPopup() {
    if (!EventMgr::s_pEventMgr->IsShowWeekDayPopup()) return CheckShowSeasonIapPopup();
    ShowWeekDayPopup(false);
    AwaitPopup(m_pWeekDayPopup, &MapScene::EndWeekDayPopup);
}

// Both ways of opening the weekday popup end here. An intro goes straight to the stars; otherwise
// the offers follow.
void MapScene::EndWeekDayPopup() {
    if (m_pWeekDayPopup->IsIntro()) return CheckSeason();
    CheckShowSeasonIapPopup();
}

void MapScene::CheckShowSeasonIapPopup() {
    IapManager& offers = *IapManager::s_pIapManager;
    const stIap* bundle = offers.GetSeasonIap();
    if (!bundle || !offers.IsShowSeasonIap()) return CheckShowWeekIapPopup();
    ShowSeasonIapPopup(bundle->m_iId);
    // One bundle an arrival is enough: the weekend's waits for the next.
    AwaitPopup(m_pSeasonIapPopup, &MapScene::CheckShowDailyFreePopup);
}

// Once the weekend bundle has been shown, the daily free popup is passed over; it gets its turn
// only if there is no such offer to show.
void MapScene::CheckShowWeekIapPopup() {
    IapManager& offers = *IapManager::s_pIapManager;
    if (!offers.GetWeekendIap() || !offers.IsShowWeekendIap()) return CheckShowDailyFreePopup();
    ShowIapPopup(PRODUCT_WEEKEND);
    AwaitPopup(m_pIapPopup, &MapScene::CheckSeason);
}

// Considered only when the player comes back from a level, not from another scene.
void MapScene::CheckShowDailyFreePopup() {
    if (s_iPrevSceneType != SCENE_GAME || !EventMgr::s_pEventMgr->IsShowDailyFreePopup()) return CheckSeason();
    ShowDailyFreePopup();
    AwaitPopup(m_pDailyFreePopup, &MapScene::CheckSeason);
}

// Input stays locked from here until the stars have landed, or until StartSeasonAtcion finds none
// to fly. The season is read once, so all the star callbacks count for the same one.
void MapScene::CheckSeason() {
    sSetInputEnable(false);
    m_iSeason = SeasonManager::s_pSeasonManager->GetSeaseon();
    StartSeasonAtcion(SeasonManager::s_pSeasonManager->GetRemainAddStarCount());
}

void MapScene::StartSeasonAtcion(int count) {
    if (count > 0) {
        // For a count of 3 the indices are 0, 1 and 2, and only 2 is marked as last.
        for (int index = 0; index < count; ++index) LaunchSeasonStar(index, index == count - 1);
        // One sound for the whole group, timed to the moment when the stars' own wait ends.
        runAfter(kStarWaitSeconds, [] { KxSound::sPlay(SOUND_STAR_MOVING); });
    } else if (SeasonManager::s_pSeasonManager->IsCurRankStarAllCollect() &&
               HomePage::s_pHomePage->isClearSeasonRank(m_iSeason)) {
        // Unlocked here because this path ends in RemoveSeasonPopup, which calls
        // EndCheckSeason(true) and so leaves the lock alone.
        sSetInputEnable(true);
        ShowSeason(true);
    } else {
        EndCheckSeason(false);
    }
}

void MapScene::LaunchSeasonStar(int index, bool last) {
    const engine::Vec2 centre = GameConst::s_WinCenter;
    auto* star =
        engine::create<SpriteTrail>("map/season_star_s.png", this, Z_MAP_SEASON_STAR, centre.x, centre.y, false);
    star->setScale(0);
    // The tag carries the index to EndStarSpawn, which looks up the same path for its sway.
    star->setTag(index);

    const StarPath& path = PathOfStar(index);
    const engine::ActionPtr spiral =
        MoveCircle::create(path.seconds, 0, kSpiralRadius, path.startDegrees, path.sweepDegrees, centre);
    // The parallel step lasts as long as its longest part: 0.7 seconds on the third path, though
    // growing and spinning stop after 0.5.
    star->runAction(act::sequence(
        act::delay(kStarWaitSeconds), act::show(),
        act::parallel(act::scaleTo(kStarGrowSeconds, 2), spiral, act::rotateBy(kStarGrowSeconds, path.spinDegrees)),
        act::call([this, star, last] { EndStarSpawn(star, last); })));
}

void MapScene::EndStarSpawn(engine::Node* star, bool last) {
    // Measured only now, when the spiral is over, so that the relative move starts from where the
    // star really is and ends on the banner.
    const engine::Vec2 way = HomePage::s_pHomePage->GetSeasonStarPos() - star->position();
    const engine::ActionPtr flight =
        SineMoveBy::create(kStarFlightSeconds, kSwayWaves, PathOfStar(star->tag()).sway, way);
    // The banner counts the star as it lands; the star then rests there for 0.3 seconds before
    // EndStarMove.
    star->runAction(act::sequence(act::parallel(flight, act::scaleTo(kStarFlightSeconds, 1)),
                                  act::call([this] { AddSeasonShowStarCount(); }), act::delay(kStarRestSeconds),
                                  act::call([this, last] { EndStarMove(last); }), act::removeSelf()));
}

void MapScene::AddSeasonShowStarCount() {
    HomePage::s_pHomePage->AddShowStarCount(m_iSeason);
}

void MapScene::EndStarMove(bool last) {
    KxSound::sPlay(SOUND_STAR_COLLECT);
    // Each star plays its collect sound, but only the last one unlocks the input and ends the
    // chain.
    if (!last) return;
    KxSound::sPlay(SOUND_GAUGING);
    sSetInputEnable(true);
    if (HomePage::s_pHomePage->isClearSeasonRank(m_iSeason)) {
        ShowSeason(true);
    } else {
        EndCheckSeason(true);
    }
}

// With keepLock the input is left as it is, which callers use when they have already unlocked it.
// At most one of the popups below opens, in this order of precedence.
void MapScene::EndCheckSeason(bool keepLock) {
    m_bArrival = false;
    if (!keepLock) sSetInputEnable(true);

    const EventLevelManager& chain = *EventLevelManager::s_pEventLevelManager;
    if (chain.IsShowFirstShow()) {
        ShowMessagePopup(MESSAGE_EVENT_LEVEL_OPENED);
    } else if (m_bShowEventLevelMap || chain.IsShowReward()) {
        ShowEventLevelMap();
    } else if (m_iSceneParam == MAP_PARAM_NEXT_LEVEL) {
        // Used up, so the next level's popup is not offered a second time by this scene.
        m_iSceneParam = MAP_PARAM_NONE;
        ShowReadyPopup(DataMgr::s_pDataMgr->GetNextLevel());
    }
    HomePage::s_pHomePage->CheckSeasonHalo();
}
