// The player's progress and goods.
#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/Saturate.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/services/FireBaseMgr.h"
#include "Classes/meta/shop/IapManager.h"

namespace {

// The first clear of these levels opens a feature, which the map then presents.
constexpr int kLevelBeforeBank = 11;
constexpr int kLevelBeforeWeekdayEvents = 20;

// Holds the same limit as a number and as text, so both must change together. The ready text lets
// GetMaxBankCoinString return a constant without formatting.
struct BankCapacity {
    int coins;
    const char* text;
};
constexpr BankCapacity kPlainBank = {10000, "10000"};
constexpr BankCapacity kLargeBank = {12000, "12000"};

// A booster that passes is used directly as an index into m_iItem and kUseItemIntroLevel, so test
// it before indexing.
bool IsUseItem(int booster) {
    return booster >= BOOSTER_HAMMER && booster <= BOOSTER_LIGHTNING;
}

// A booster that passes is turned into an index into m_iReadyItem or m_TimeReady by subtracting
// BOOSTER_LINE.
bool IsReadyItem(int booster) {
    return booster >= BOOSTER_LINE && booster <= BOOSTER_RAINBOW;
}

// How comfortable a clear was, for the analytics: 1 narrow, 2 fair, 3 easy.
int SpareMovesClass(int movesLeft) {
    constexpr int kFairFrom = 8;
    constexpr int kEasyFrom = 13;
    // Each comparison adds 0 or 1: 7 moves left give 1, 8 give 2 and 13 give 3.
    return 1 + (movesLeft >= kFairFrom) + (movesLeft >= kEasyFrom);
}

void LogClear(int level, int stars, int movesLeft) {
    if (!FireBaseMgr::s_pFireBaseMgr) return;
    FireBaseMgr::s_pFireBaseMgr->FirebaseLogEvent_Clear(
        engine::format("clear_%04d", level), engine::format("star%0d_%04d", stars, level),
        engine::format("move%0d_%04d", SpareMovesClass(movesLeft), level));
}

}  // namespace

// ---- Levels

bool DataMgr::ClearLevel(int level, int score, int stars, int movesLeft, bool log) {
    InitLevelFailCount(level);
    // Only a clear of the newest open level moves the limit. A replay no longer matches it, so the
    // popups below are set once per progress.
    if (level == m_iUnlockLevel) {
        ++m_iUnlockLevel;
        if (level == kLevelBeforeBank) m_iPopup = ARRIVAL_POPUP_BANK;
        if (level == kLevelBeforeWeekdayEvents) m_iPopup = ARRIVAL_POPUP_WEEKDAY;
    }
    const bool isBest = SetLevleScoreStarCount(level, score, stars);
    if (log) {
        LogClear(level, stars, movesLeft);
        m_FacebookEvent.SendClearEvent(level);
    }
    return isBest;
}

bool DataMgr::SetLevleScoreStarCount(int level, int score, int stars) {
    if (level > m_iUnlockLevel) return false;
    // A level without an entry counts as a best result even with a score of 0, which the
    // comparison of scores alone would miss.
    const auto [entry, isFirst] = m_mapLevelStore.try_emplace(level);
    stLevelStore& store = entry->second;
    AddSaturated(store.play, 1);
    AddSaturated(store.clear, 1);
    if (stars > store.star) {
        // Adds only the gain, so that the total stays the sum of the best stars per level: going
        // from 1 star to 3 adds 2.
        AddCurrentStarCount(stars - store.star);
        store.star = stars;
    }
    const bool isBest = isFirst || score > store.score;
    if (isBest) store.score = score;
    return isBest;
}

bool DataMgr::GetLevelScoreStar(int level, int& score, int& star) const {
    // The outputs are set in every case. A locked level returns false; an open one without an
    // entry returns true with zeros.
    score = star = 0;
    if (level > m_iUnlockLevel) return false;
    if (const auto found = m_mapLevelStore.find(level); found != m_mapLevelStore.end()) {
        score = found->second.score;
        star = found->second.star;
    }
    return true;
}

void DataMgr::AddLevelFailCount(int level) {
    // Must be read before m_iFailLevel changes. For a level other than the last failed one it
    // gives 0, so the count covers a row of fails on one level and starts again at 1.
    m_iFailCount = GetLevelFailCount(level);
    AddSaturated(m_iFailCount, 1);
    m_iFailLevel = level;
    SetLevleAddFailCount(level);
    SaveDataJsonFile_Thread();
    if (FireBaseMgr::s_pFireBaseMgr) {
        FireBaseMgr::s_pFireBaseMgr->FirebaseLogEvent_Fail(engine::format("fail_%04d", m_iPlayLevel));
    }
}

void DataMgr::SetLevleAddFailCount(int level) {
    // Keeps the line below from creating an entry for a level that is locked or past the end.
    if (level > kLastLevel || level > m_iUnlockLevel) return;
    stLevelStore& store = m_mapLevelStore[level];
    AddSaturated(store.play, 1);
    AddSaturated(store.fail, 1);
}

int DataMgr::GetLevelFailCount(int level) const {
    return level == m_iFailLevel ? m_iFailCount : 0;
}

void DataMgr::InitLevelFailCount(int level) {
    if (level == m_iFailLevel) m_iFailLevel = m_iFailCount = 0;
}

void DataMgr::AddCurrentStarCount(int n) {
    m_iTotalStar += n;
}

// ---- Coins and the bank

void DataMgr::AddCoin(int amount) {
    AddSaturated(m_iCoin, amount);
}

void DataMgr::AddBankCoin(int amount) {
    AddSaturated(m_iBankCoin, amount);
}

int DataMgr::GetMaxBankCoin() const {
    return (m_bBankSizeUp ? kLargeBank : kPlainBank).coins;
}

const char* DataMgr::GetMaxBankCoinString() const {
    return (m_bBankSizeUp ? kLargeBank : kPlainBank).text;
}

void DataMgr::SetBankSizeUp(bool on) {
    m_bBankSizeUp = on;
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->SetBankSizeUp(on);
}

// ---- Boosters

void DataMgr::AddBooster(int booster, int amount) {
    if (IsUseItem(booster)) AddSaturated(m_iItem[booster], amount);
    if (IsReadyItem(booster)) AddSaturated(m_iReadyItem[booster - BOOSTER_LINE], amount);
}

void DataMgr::BuyItem(int booster, int price) {
    AddBooster(booster, kBoostersPerPurchase);
    if (KxScene* scene = KxScene::s_pNowScene) {
        if (IsUseItem(booster)) scene->UpdateUseItem(true);
        if (IsReadyItem(booster)) scene->UpdateReadyItem(true);
    }
    AddCoin(-price);
    SaveDataJsonFile_Thread();
}

bool DataMgr::IsUseItemUnlocked(int booster) const {
    // The range test has to come first, because the booster indexes the table of levels.
    return IsUseItem(booster) && m_iUnlockLevel >= kUseItemIntroLevel[booster];
}

bool DataMgr::IsUseItemInfinity(int booster) const {
    // Compares for equality, so the supply is endless only on the level that introduces the
    // booster, not after it.
    return IsUseItem(booster) && m_iPlayLevel == kUseItemIntroLevel[booster];
}

void DataMgr::AddReadyTimeItem(int booster, int minutes) {
    if (!IsReadyItem(booster)) return;
    stTimeReady& window = m_TimeReady[booster - BOOSTER_LINE];
    const int64_t now = GetCurTime();
    // A closed window restarts from now, while an open one grows at its end: 30 minutes added with
    // 10 left make 40.
    if (!window.IsOpen(now)) window = {now, now};
    // The most that the end can still grow. Capping the addition with it, and multiplying in 64
    // bits, keeps a huge grant from overflowing.
    const int64_t room = std::numeric_limits<int64_t>::max() - window.end;
    window.end += std::min(room, int64_t{minutes} * calendar::kSecondsPerMinute);
}

void DataMgr::AddUseItemSet(int n) {
    for (int& count : m_iItem) AddSaturated(count, n);
}

void DataMgr::AddReadyItemSet(int n) {
    for (int& count : m_iReadyItem) AddSaturated(count, n);
}

void DataMgr::AddSeasonItem(int kind, int amount, int minutes) {
    if (kind == SEASON_ITEM_COIN || kind == SEASON_ITEM_COIN_AND_BANK) {
        AddCoin(amount);
        if (kind == SEASON_ITEM_COIN_AND_BANK) SetBankSizeUp(true);
        return;
    }
    // The season kinds from SEASON_ITEM_HAMMER on must follow the order of the boosters, as this
    // subtraction is the whole mapping. A result outside both booster ranges adds nothing.
    const int booster = kind - SEASON_ITEM_HAMMER;
    // Minutes count only for a ready item; otherwise the amount is added.
    if (IsReadyItem(booster) && minutes > 0) {
        AddReadyTimeItem(booster, minutes);
    } else {
        AddBooster(booster, amount);
    }
}

void DataMgr::BuyIap(const stIap* row) {
    AddCoin(row->m_iCoin);
    if (row->m_iUseItem > 0) AddUseItemSet(row->m_iUseItem);
    if (row->m_iReadyItem > 0) AddReadyItemSet(row->m_iReadyItem);
    if (KxScene* scene = KxScene::s_pNowScene; scene && (row->m_iUseItem > 0 || row->m_iReadyItem > 0)) {
        scene->UpdateUseItem(false);
        scene->UpdateReadyItem(false);
    }
    // Comes before the save, so that coins, boosters and the purchase itself go into the same
    // record.
    m_pIapManager->BuyIap(row->m_iId);
    SaveDataJsonFile_Thread();
}
