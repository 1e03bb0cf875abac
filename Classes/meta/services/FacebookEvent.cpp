/*
 * Counts days of use and rewards, and sends an event when a count equals a milestone.
 * LoadFacebookEvent has to run first: it sets the current time and the two date texts that
 * SendEvent attaches, reads the file and lets CheckChageDate advance or reset the counters. After
 * that the setters store a count, send its event and save if asked.
 */
#include "Classes/meta/services/FacebookEvent.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "Classes/core/Calendar.h"
#include "Classes/core/CallJava.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/JsonFile.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/core/RecordTime.h"
#include "Classes/core/Saturate.h"
#include "engine/Engine.h"

namespace {

constexpr int kFileVersion = 1;
// The end of the year 9999: a later date does not fit the date text.
constexpr int64_t kLatestTime = 253'402'300'799;

constexpr std::array kRetentionMilestones{3, 5, 7, 14};
constexpr std::array kRewardMilestones{3, 5, 7, 9};
constexpr std::array kClearMilestones{5, 10, 20, 30, 50};

bool IsMilestone(std::span<const int> milestones, int count) {
    return std::ranges::find(milestones, count) != milestones.end();
}

bool IsCalendarTime(int64_t time) {
    return time >= 0 && time <= kLatestTime;
}

int64_t GmtDay(int64_t time) {
    // Whole days since 1970: a second before midnight GMT and midnight itself fall on different
    // days.
    return time / calendar::kSecondsPerDay;
}

// Works on its own copy; the member changes only when the setter stores the result.
int OneMore(int count) {
    AddSaturated(count, 1);
    return count;
}

std::string FilePath() {
    return KxDataSaveLoadEncrypt::sGetWritablePath("event.jenc");
}

std::string DateText(int64_t time) {
    std::string text = FacebookEvent::GetDateString(time);
    // asctime ends its text with a newline, which must not reach the event.
    std::erase(text, '\n');
    return text;
}

}  // namespace

void FacebookEvent::LoadFacebookEvent() {
    // Has to be set before the file is read, because the loader uses it in place of a missing
    // install time.
    m_tNow = DataMgr::GetCurTime();
    m_strCurDate = DateText(m_tNow);
    const bool firstStart = !LoadFacebookEventFile();
    if (firstStart) {
        m_iRetention = 1;
        m_iReward = 0;
        m_tInstall = m_tLast = m_tNow;
    }
    m_strInstallDate = DateText(m_tInstall);
    // On a first start the day check is skipped, as the last and current times are equal. A later
    // start on the same day writes nothing.
    if (firstStart || CheckChageDate()) SaveFacebookEventFile();
}

bool FacebookEvent::LoadFacebookEventFile() {
    const json98::Json json = ReadJsonFile(FilePath(), JsonStorage::Enciphered).value_or(json98::Json());
    const int64_t install = json["install"].is_null() ? m_tNow : ReadRecordTime(json["install"]);
    const int64_t last = json["cur"].is_null() ? install : ReadRecordTime(json["cur"]);
    // All checks come before the first member is assigned, so a refused file leaves the members
    // untouched.
    if (!json.is_object() || !IsCalendarTime(install) || !IsCalendarTime(last)) return false;

    m_iVersion = json["version"].int_value(kFileVersion);
    m_iRetention = json["retention"].int_value(1);
    m_iReward = json["reward"].int_value(0);
    m_tInstall = install;
    m_tLast = last;
    return true;
}

void FacebookEvent::SaveFacebookEventFile() {
    json98::Json json;
    json["version"] = kFileVersion;
    json["retention"] = m_iRetention;
    json["reward"] = m_iReward;
    json["install"] = WriteRecordTime(m_tInstall);
    // This start's time is written under the key that the next start reads into m_tLast.
    json["cur"] = WriteRecordTime(m_tNow);
    WriteJsonFile(FilePath(), JsonStorage::Enciphered, json);
}

bool FacebookEvent::CheckChageDate() {
    // Calendar days count, not hours: a start at 23:59 GMT and another at 00:01 give 1. A clock
    // set back gives a negative number and changes nothing.
    const int64_t daysPassed = GmtDay(m_tNow) - GmtDay(m_tLast);
    if (daysPassed <= 0) return false;
    if (daysPassed == 1) {
        ChangeRetentionDate();
    } else {
        ChangeResetDate();
    }
    return true;
}

void FacebookEvent::ChangeRetentionDate() {
    // No save here, since LoadFacebookEvent writes the file once the day check returns true.
    SetRetention(OneMore(m_iRetention), false);
    m_iReward = 0;
}

// After a gap of two days or more, a count of 7 falls back to 1, while 14 or 20 is kept and goes
// on from there.
void FacebookEvent::ChangeResetDate() {
    // A player who has reached the last milestone is not led through them again.
    if (m_iRetention < kRetentionMilestones.back()) m_iRetention = 1;
    m_iReward = 0;
}

void FacebookEvent::SetRetention(int count, bool save) {
    m_iRetention = count;
    if (IsMilestone(kRetentionMilestones, count)) SendEvent(engine::format("Day%d_Retention", count));
    if (save) SaveFacebookEventFile();
}

void FacebookEvent::SetRewardCount(int count, bool save) {
    m_iReward = count;
    if (IsMilestone(kRewardMilestones, count)) SendEvent(engine::format("REWARD_%d", count));
    if (save) SaveFacebookEventFile();
}

void FacebookEvent::AddRewardCount() {
    SetRewardCount(OneMore(m_iReward), true);
}

void FacebookEvent::SendClearEvent(int level) {
    if (IsMilestone(kClearMilestones, level)) SendEvent(engine::format("STAGE%d_CLEAR", level));
}

const char* FacebookEvent::GetDateString(int64_t time) {
    // The clamp keeps the year within four digits, so the asctime text, 26 bytes with its
    // terminator, fits the 32-byte buffer.
    const std::time_t seconds = std::clamp<int64_t>(time, 0, kLatestTime);
    std::tm date{};
    gmtime_r(&seconds, &date);
    // The buffer is shared, so the next call overwrites the text; DateText copies it at once.
    return asctime_r(&date, s_szDate);
}

void FacebookEvent::SendEvent(const std::string& name) const {
    CallJava::CallJavaChar3(COMMAND_SOCIAL_EVENT, name.c_str(), m_strInstallDate.c_str(), m_strCurDate.c_str());
}
