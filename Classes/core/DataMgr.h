// The one data manager, made first at start-up and freed last. It owns the player record, the settings, the data
// tables and tuning records, and the managers of events, offers, the season pass and sound. Engine thread only.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/Boosters.h"
#include "Classes/core/KxDataBase.h"
#include "Classes/core/Languages.h"
#include "Classes/core/SaveSetting.h"
#include "Classes/core/TableRows.h"
#include "Classes/core/TextIds.h"
#include "Classes/core/Tuning.h"
#include "Classes/core/formats/Json.h"
#include "Classes/meta/services/FacebookEvent.h"

class CheckAchieve;
class CheckLeaderboard;
class EventLevelManager;
class EventMgr;
class IapManager;
class KxSound;
class SeasonManager;

inline constexpr int kLastLevel = 1380;
inline constexpr int kMaxStars = 3;
inline constexpr int kBankUnlockLevel = 12;

// The popup that the map owes the player on the next arrival.
enum eARRIVAL_POPUP { ARRIVAL_POPUP_NONE = 0, ARRIVAL_POPUP_BANK = 1, ARRIVAL_POPUP_WEEKDAY = 2 };

// The results of one level.
struct stLevelStore {
    int score = 0;  // best
    int star = 0;   // best
    int play = 0;   // clears and failures
    int clear = 0;
    int fail = 0;
};

// The time, in seconds since the epoch, during which a pre-level booster is unlimited.
struct stTimeReady {
    bool IsOpen(int64_t now) const { return start <= now && now < end; }

    int64_t start = 0;
    int64_t end = 0;
};

using IapEntry = std::pair<int, const stIap*>;
bool cmp_buy(const IapEntry& a, const IapEntry& b);
bool cmp_defalut(const IapEntry& a, const IapEntry& b);

class DataMgr {
public:
    static constexpr int kSplineCount = 4;

    DataMgr();
    ~DataMgr();

    void SaveSettingFile();
    void LoadFacebookEvent();
    void EndLoadSound(void* /*handle*/, const char* /*name*/) {}
    // Replaces the pending come-back notification by one that many seconds ahead, if notifications are on.
    void ShowLocalNotification(int seconds);
    void SendSingularStageEvent(int level);

    // ---- Languages and texts (DataMgrTexts.cpp). A text lives as long as the manager; an unknown id is empty.

    const char* GetShortString(int id) const;
    const char* GetLongString(int id) const;
    // Every buy button says the same.
    const char* GetInappPriceString(int textId) const;
    const char* GetLanguageSuffix() const;
    const char* GetLanguageJapanSuffix() const;
    const char* GetFontName() const { return m_szFontName; }
    static const char* GetNumberFontName() { return kNumberFont; }
    void SetLanguageType(int language);
    void SetFontName();
    void ChangeLanguage(int column, bool refresh);

    // "12,000"; overwritten by the next call and by GetMissionSpriteFileName.
    const char* ConvertMoneyString(int amount);
    // False when the digits and their NUL do not fit.
    static bool Converti64toa(int64_t value, char* buffer, int length);
    static void SetReplaceString(std::string& text, const std::string& from, const std::string& to);
    static void ANSIToUTF8(const char* src, char* dst);
    static void UTF8ToANSI(const char* src, char* dst);

    // ---- The device clock, in seconds since the epoch (DataMgrClock.cpp)

    static int64_t GetCurTime();
    // Today's local midnight; the weekday runs from 0 for Sunday.
    static int64_t GetTodayTime(int& weekday);
    static const char* GetlDateString(const int64_t* time);
    static void sSetServerTime() {}

    // ---- Tables and tuning files (DataMgrTables.cpp). A missing row is null.

    void LoadGameData();
    int GetBtnDifficulty(int level) const;
    bool IsHardLevel(int level) const { return GetBtnDifficulty(level) == DIFFICULTY_HARD; }
    const stTutorial* GetTutorialData(int id) const;
    const stTutorial* GetLevelTutorialDataStage(int level, int stage) const;
    bool IsLevelTutorial(int level) const;
    const stBezierData* GetBezierBreakData(int id) const;
    const stBezierData* GetBezierCoinData(int id) const;
    const stBezierData* GetBezierBottleData(int id) const;
    const stBezierData* GetDustData(int id) const;
    const stAchieveData* GetAchieveData(int id) const;
    const stLeaderData* GetLeaderBoardData(int id) const;
    const stEvent* GetEventData(int type) const;
    const stIap* GetIapData(int productId) const;
    const stEventLevel* GetEvevtLevelData(int id) const;
    void SortIapVec();

    bool LoadBezierCoinJson();
    bool LoadSplineBubbleJson();
    bool LoadSplineJson(int n);
    void SaveBezierCoinJson() const;
    void SaveSplineBubbleJson() const;
    void SaveSplineJson(int n) const;

    // ---- The player record as JSON and as "data.jenc" (DataMgrRecord.cpp)

    // Whether there was a file, not whether it held a record.
    bool LoadDataJsonFile();
    static bool IsValidSaveData(const json98::Json& json);
    void LoadDataByJson(const json98::Json& json, bool cloudRestore);
    void GetSaveDataJsonString(json98::Json& json);
    // A new game; `keep` spares the install version, the purchase count and the rating and continue flags.
    void InitSaveData(bool keep);
    // Replaces the player's progress by a valid record from the cloud, and saves it.
    void RestoreCloudRecord(const json98::Json& json);
    void ReleaseSaveData();
    // Saves on a worker and returns at once. Requests during a write become one more write after it.
    void SaveDataJsonFile_Thread();
    void EndSaveDataJsonFile_Thread();

    // ---- Progress and goods (DataMgrProgress.cpp). Only AddLevelFailCount, BuyItem and BuyIap save.

    // The level that Play leads to: the unlocked one, or the last once all are cleared.
    int GetNextLevel() const { return std::min(m_iUnlockLevel, kLastLevel); }
    // True for the level's first record or a new best score.
    bool ClearLevel(int level, int score, int stars, int movesLeft, bool log);
    bool SetLevleScoreStarCount(int level, int score, int stars);
    // Whether the level is unlocked; its best score and stars, or zeros.
    bool GetLevelScoreStar(int level, int& score, int& star) const;
    void AddLevelFailCount(int level);
    void SetLevleAddFailCount(int level);
    // The length of the current streak of failures, if it is of that level.
    int GetLevelFailCount(int level) const;
    void InitLevelFailCount(int level);
    void AddCurrentStarCount(int n);

    int GetCoin() const { return m_iCoin; }
    void AddCoin(int amount);
    int GetBankCoin() const { return m_iBankCoin; }
    void AddBankCoin(int amount);
    void ResetBankCoin() { m_iBankCoin = 0; }
    int GetMaxBankCoin() const;
    const char* GetMaxBankCoinString() const;
    bool IsBankSizeUp() const { return m_bBankSizeUp; }
    void SetBankSizeUp(bool on);

    // These take an eBOOSTER, whose first three are the eUSE_ITEM.
    void AddBooster(int booster, int amount);
    void BuyItem(int booster, int price);
    bool IsUseItemUnlocked(int booster) const;
    bool IsUseItemInfinity(int booster) const;
    void AddReadyTimeItem(int booster, int minutes);
    void AddUseItemSet(int n);
    void AddReadyItemSet(int n);
    // Grants an eSEASON_ITEM; minutes above 0 make a pre-level booster unlimited instead.
    void AddSeasonItem(int kind, int amount, int minutes);
    void BuyIap(const stIap* row);

    // ---- Picture files (DataMgrPictures.cpp). Whatever has no picture gives "unknownp.png".

    static const char* GetPieceFileName(int kind, int colour);
    static const char* GetNormalPieceFileName(int colour);
    static const char* GetHorizontalPieceFileName(int colour);
    static const char* GetVerticlaPieceFileName(int colour);
    static const char* GetBombPieceFileName(int colour);
    static const char* GetCrossPieceFileName(int colour);
    static const char* GetTimeBombPieceFileName(int colour);
    static const char* GetMonkeyPieceFileName(int colour);
    static const char* GetMystreryPieceFileName(int colour);
    static const char* GetFrogPieceFileName(int colour);
    static const char* GetBottlePieceFileName(int colour);
    static const char* GetDolphinPieceFileName(int colour);
    static const char* GetKeyPieceFileName(int colour);

    static const char* GetPanelFileName(int kind, int level);
    static const char* GetFrostPanelFileName(int level);
    static const char* GetWaffleFileName(int level);
    static const char* GetChocolatePanelFileName(int level);
    static const char* GetCagePanelFileName(int level);
    static const char* GetLockboxPanelFileName(int level);
    static const char* GetPopcornPanelFileName(int level);
    static const char* GetCurtainPanelFileName(int level);

    static const char* GetDefaultPanelFileName(int n);
    static const char* GetShadeFileName(int level, bool hidden);
    static const char* GetHiddenFileName(int size);
    static const char* GetConveyorInOutFile(int side);
    static const char* GetGoldItemFileName();
    static const char* GetRoadItemFileName(bool state, int part);

    const char* GetMissionSpriteFileName(int kind, int index);
    const char* GetMissionSpecialFile(int index);
    static const char* GetMissionTreasureFile(int index);

    // ---- Data

    static inline DataMgr* s_pDataMgr = nullptr;
    static inline bool s_bGdpr = false;  // advertising-consent rules apply to this player
    static inline std::string s_strDate;

    std::vector<IapEntry> m_vecIap;  // the products in shop order
    bool m_bSystemFont = false;
    int m_eLanguageType = LANGUAGE_ENGLISH;
    char m_szFontName[64] = {};
    char m_szBuffer[32] = {};
    SaveSetting m_Setting;
    FacebookEvent m_FacebookEvent;

    // The player record; ResetPlayerValues gives a new game's values.
    int m_iInstallVersion = 0;
    int m_iUnlockLevel = 0;
    int m_iPlayLevel = 0;  // above 9000 for a level of the weekend chain
    bool m_bRate = false;
    bool m_bContinue = false;  // the free first continue has been used
    bool m_bBankSizeUp = false;
    int m_iFailLevel = 0;
    int m_iFailCount = 0;
    int m_iBankCoin = 0;
    int m_iCoin = 0;
    std::map<int, stLevelStore> m_mapLevelStore;
    std::array<int, USE_ITEM_COUNT> m_iItem = {};
    std::array<int, READY_ITEM_COUNT> m_iReadyItem = {};
    std::array<stTimeReady, READY_ITEM_COUNT> m_TimeReady;
    int m_iPopup = ARRIVAL_POPUP_NONE;
    int m_iPurchaseCount = 0;
    int m_iTotalStar = 0;

    std::unique_ptr<CheckLeaderboard> m_pCheckLeaderboard;
    std::unique_ptr<CheckAchieve> m_pCheckAchieve;

    bool m_bSaveIdle = true;
    bool m_bSavePending = false;

    std::unique_ptr<stBezierCoin> m_pBezierCoin;
    std::unique_ptr<stSplineBubble> m_pSplineBubble;
    std::array<std::unique_ptr<stSpline>, kSplineCount> m_pSpline;

    std::unique_ptr<KxDataBase> m_pBtnMissionData;
    std::unique_ptr<KxDataBase> m_pShortStringData;
    std::unique_ptr<KxDataBase> m_pLongStringData;
    std::unique_ptr<KxDataBase> m_pTutorialData;
    std::unique_ptr<KxDataBase> m_pBezierBreakData;
    std::unique_ptr<KxDataBase> m_pBezierCoinData;
    std::unique_ptr<KxDataBase> m_pBezierBottleData;
    std::unique_ptr<KxDataBase> m_pDustData;
    std::unique_ptr<KxDataBase> m_pAchieveData;
    std::unique_ptr<KxDataBase> m_pLeaderData;
    std::unique_ptr<KxDataBase> m_pEventData;
    std::unique_ptr<KxDataBase> m_pIapData;
    std::unique_ptr<KxDataBase> m_pEventLevelData;

private:
    void CreateManagers();
    void ReleaseTables();
    void SetUpFirstRun();
    void ResetPlayerValues(bool keep);
    void ReadPlayerValues(const json98::Json& json, int version);
    void ReadLevelStores(const json98::Json& levels);
    void WritePlayerValues(json98::Json& json) const;
    // Runs `change` and turns all the saves it asks for into one after it, so no half-made record is written.
    void SaveOnceAfter(const std::function<void()>& change);
    void StartPendingSave();
    // The engine thread's part of a write's end; waits for the worker if that has not finished.
    void FinishSave();

    bool m_bSaveHeld = false;
    std::atomic<bool> m_bWriteEnded = false;
    std::unique_ptr<EventMgr> m_pEventMgr;
    std::unique_ptr<IapManager> m_pIapManager;
    std::unique_ptr<SeasonManager> m_pSeasonManager;
    std::unique_ptr<EventLevelManager> m_pEventLevelManager;
    std::unique_ptr<KxSound> m_pSound;
};
