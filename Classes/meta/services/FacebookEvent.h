// The retention tracker: sends milestone events for days of use in a row, videos watched in a day and the first levels
// cleared. Its days are GMT days, and its counters live in a file of their own.
#pragma once

#include <cstdint>
#include <string>

class FacebookEvent {
public:
    static inline char s_szDate[32] = {};

    virtual ~FacebookEvent() = default;

    // The start-up step: reads or creates the file and counts a new day.
    void LoadFacebookEvent();
    // False when the file is missing or unreadable.
    bool LoadFacebookEventFile();
    void SaveFacebookEventFile();

    // True when this start is on a later day than the one that last wrote the file.
    bool CheckChageDate();
    void ChangeRetentionDate();
    void ChangeResetDate();

    void SetRetention(int count, bool save);
    void SetRewardCount(int count, bool save);
    void AddRewardCount();
    void SendClearEvent(int level);

    // The time as asctime writes it, in GMT and with its newline, kept in s_szDate.
    static const char* GetDateString(int64_t time);

    int m_iVersion = 1;
    int m_iRetention = 1;  // days of use in a row
    int64_t m_tInstall = 0;
    int64_t m_tNow = 0;   // this start
    int m_iReward = 0;    // videos watched today
    int64_t m_tLast = 0;  // the start that last wrote the file
    std::string m_strInstallDate;
    std::string m_strCurDate;

private:
    void SendEvent(const std::string& name) const;
};
