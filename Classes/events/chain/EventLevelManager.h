// The weekend chain: six special levels, open from the first weekend day the game sees until Monday. A step that is
// started and not won costs one of three plays, which come back with time, for coins or for a video.
#pragma once

#include <cstdint>
#include <string>

namespace json98 {
class Json;
}
struct stEventLevel;

enum eEVENT_LEVEL_THEMA { THEMA_NONE = 0, THEMA_LAMP = 1, THEMA_STONE = 2, THEMA_BOTTLE = 3 };

// The saved state of the chain, and its row.
struct stEventLevelSave {
    static constexpr int kMaxPlays = 3;

    int m_iRank = 0;  // chains opened so far
    bool m_bClose = true;
    bool m_bFirstShow = true;  // the notice of this chain is still due
    int64_t m_tStartTime = 0;
    int64_t m_tEndTime = 0;
    int64_t m_tResetTime = 0;  // when a play comes back; 0 while plays are left
    int64_t m_tAdTime = 0;     // no video refill before this time
    int m_iPlayCount = kMaxPlays;
    int m_iPlayStep = 0;    // step of the last started attempt
    int m_iClearStep = 0;   // steps won
    int m_iRewardStep = 0;  // steps paid
    int m_iTryCount = 0;    // coin refills bought in this chain
    const stEventLevel* m_pEventLevel = nullptr;
};

class EventLevelManager {
public:
    static constexpr int kStepCount = 6;
    // Chain levels have ids above this.
    static constexpr int kLevelIdBase = 9000;

    static EventLevelManager* s_pEventLevelManager;

    EventLevelManager();
    virtual ~EventLevelManager();

    // Both take the "event_level" section of the player record.
    void LoadDataByJson(const json98::Json& section);
    void SaveDataByJson(json98::Json& section) const;

    // The day check: keeps a running chain, else opens or closes one.
    void ChangeRefesh();
    // True when a new chain was opened.
    bool SetEventLevelData();

    bool IsShowHomePage() const { return m_bShowHomePage; }
    // A step may be started.
    bool IsOpen() const { return m_bShowHomePage && !m_Save.m_bClose; }
    bool IsShowFirstShow() const { return IsOpen() && m_Save.m_bFirstShow; }
    bool IsShowReward() const;
    void SetFirstShowDisable();
    const stEventLevelSave* GetEventLevelSave() const { return &m_Save; }
    int GetEventLevelIndex() const;
    int GetEventLevelThema() const;
    std::string GetEventTitle() const;

    // One attempt: prepared, started, perhaps won, and ended on arrival at the map (true when a play was lost).
    void SetEventPlay();
    bool SaveEventLevelPlayGame();
    void SaveClearStep();
    bool CheckMapScenePlayStep();
    void SaveRewardStep(int step);

    // The prepared step exists and its chain is still open.
    bool CanStartPlay() const;
    bool IsEventLevelPlay() const { return m_iEventPlayLevel > kLevelIdBase; }
    int GetEventPlayThema() const { return m_iEventPlayThema; }
    int GetEventPlayStep() const { return m_iEventPlayStep; }
    int GetEventPlayLevel() const;

    // Plays and refills. The coin and video refills are saved by the start of the level that follows them.
    int GetPlayCount() const { return m_Save.m_iPlayCount; }
    int GetTryCount() const { return m_Save.m_iTryCount; }
    int GetTryPrice() const;
    int64_t GetResetTime() const { return m_Save.m_tResetTime; }
    bool IsTryCoin() const { return m_Save.m_iPlayCount == 0; }
    bool IsShowAd() const { return IsTryCoin() && m_Save.m_tAdTime == 0; }
    void SetAddPlayCountResetTime();
    bool SetAddPlayCountTryCoin();
    bool SetAddPlayCountAd();
    void CheckAdTime();

private:
    void OpenChain(int days);

    bool m_bShowHomePage = false;
    stEventLevelSave m_Save;
    int m_iEventPlayThema = THEMA_NONE;
    int m_iEventPlayStep = 0;   // being prepared or played; 0 once its win is recorded
    int m_iEventPlayLevel = 0;  // 0 while no chain level is being played
};
