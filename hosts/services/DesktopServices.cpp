/*
 * Stands in for the Java side on the desktop: it carries out the game's bridge commands with a
 * local profile, message boxes and a pretend video, and replies through CallCpp. callStatic picks
 * the command by its first argument alone, and its replies go out before it returns, except for
 * the end of a video, which update reports after a countdown. Achievements and leaderboards are
 * read from DataMgr's tables, so those must exist before their commands come.
 */
#include "hosts/services/DesktopServices.h"

#include "Classes/core/CallCpp.h"
#include "Classes/core/DataMgr.h"
#include "Classes/meta/services/CheckAchieve.h"
#include "engine/base/Log.h"

namespace {

using Arguments = std::vector<engine::JavaArgument>;

constexpr float kVideoSeconds = 1;
// No advertiser sees anything here, so there is no consent to ask for.
constexpr int kNoConsentRules = 0;

// An argument that is absent or of another type comes back as T{}, so a short list gives 0 or an
// empty string instead of an exception.
template <class T>
T argumentAt(const Arguments& arguments, size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : T{};
}

void answer(int callback, int value = 0) {
    CallCpp::CallCppInt1(callback, value);
}

void sendVideoEvent(int event) {
    CallCpp::CallCppInt2(CALLBACK_AD_EVENT, event, kAdKindRewardedVideo);
}

void logTexts(const char* heading, const Arguments& arguments) {
    std::string line;
    for (const engine::JavaArgument& argument : arguments) {
        // Only texts are written out; numbers, such as the command itself, are left out.
        if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
    }
    engine::log("%s:%s", heading, line.c_str());
}

std::vector<const stAchieveData*> achievements() {
    return DataMgr::s_pDataMgr->m_pAchieveData->GetRows<stAchieveData>();
}

}  // namespace

// The profile lives inside the data folder, so choosing another folder also chooses another set of
// achievements and scores.
DesktopServices::DesktopServices(const std::string& dataFolder, MessageBox showMessage)
    : profile_(std::filesystem::path(dataFolder) / "services"), showMessage_(std::move(showMessage)) {}

void DesktopServices::callStatic(const char* /*method*/, const char* /*signature*/, const Arguments& arguments) {
    // Without this, an empty list would be read as command 0.
    if (arguments.empty()) return;
    // Read ahead for the commands that carry a text here. Where the second argument is a number,
    // as with COMMAND_SHOW_AD, this is just empty.
    const auto text = argumentAt<std::string>(arguments, 1);
    switch (argumentAt<int>(arguments, 0)) {
        // The game hears that the services are ready before it hears of a loaded video.
        case COMMAND_START: answer(CALLBACK_READY, kNoConsentRules); return sendVideoEvent(AD_EVENT_LOADED);
        case COMMAND_SHOW_AD: return showVideo(argumentAt<int>(arguments, 1));
        case COMMAND_WITHDRAW_CONSENT: return sendVideoEvent(AD_EVENT_CONSENT_FINISHED);

        // Signing in or out succeeds at once, with nothing recorded here.
        case COMMAND_SIGN_IN: return answer(CALLBACK_SIGNED_IN);
        case COMMAND_SIGN_OUT: return answer(CALLBACK_SIGNED_OUT);
        case COMMAND_FETCH_ACHIEVEMENTS: return sendAchievementStates();
        case COMMAND_SHOW_ACHIEVEMENTS: return showAchievements();
        case COMMAND_UNLOCK_ACHIEVEMENT: return profile_.unlock(text);
        case COMMAND_SHOW_LEADERBOARDS: return showLeaderboards();
        // The score follows the text, at index 2.
        case COMMAND_SUBMIT_SCORE: return profile_.submitScore(text, argumentAt<int>(arguments, 2));
        case COMMAND_LOAD_CLOUD: return loadCloud();
        case COMMAND_SAVE_CLOUD: return saveCloud(text);

        case COMMAND_SCHEDULE_NOTIFICATION: return logTexts("Notification scheduled", arguments);
        case COMMAND_CANCEL_NOTIFICATION: return engine::log("Notification cancelled");
        case COMMAND_ATTRIBUTION_EVENT:
        case COMMAND_LOG_PLAY:
        case COMMAND_LOG_CLEAR:
        case COMMAND_LOG_FAIL:
        case COMMAND_LOG_EXCEPTION:
        case COMMAND_LOG_FIRST_CLEAR:
        case COMMAND_SOCIAL_EVENT: return logTexts("Analytics", arguments);
        // An unknown command gets no answer.
        default: return;
    }
}

void DesktopServices::showVideo(int kind) {
    // Another kind of ad is answered as not ready, under its own kind, and starts no countdown.
    if (kind != kAdKindRewardedVideo) return CallCpp::CallCppInt2(CALLBACK_AD_EVENT, AD_EVENT_NOT_READY, kind);
    sendVideoEvent(AD_EVENT_DISPLAYED);
    videoSecondsLeft_ = kVideoSeconds;
}

void DesktopServices::update(float seconds) {
    // Holds a value only while a video plays.
    if (!videoSecondsLeft_) return;
    *videoSecondsLeft_ -= seconds;
    // With a one-second video and updates of 0.4 s, what is left goes 0.6, 0.2, -0.2, so the third
    // update ends it.
    if (*videoSecondsLeft_ > 0) return;
    // Emptied before the events go out, because the game may ask for the next video while handling
    // them, and a later reset would wipe out that new countdown.
    videoSecondsLeft_.reset();
    // The reward is reported before the video closes, and the loaded event comes last to offer the
    // next one.
    for (const int event : {AD_EVENT_REWARDED, AD_EVENT_HIDDEN, AD_EVENT_LOADED}) sendVideoEvent(event);
}

// The locked ones are named too: the game then reports again what was reached while signed out.
void DesktopServices::sendAchievementStates() const {
    json98::Json::array states;
    for (const stAchieveData* row : achievements()) {
        const std::string id = row->m_szOnlineId.str();
        const int state = profile_.isUnlocked(id) ? stAchieveState::kUnlocked : stAchieveState::kLocked;
        states.emplace_back(json98::Json::object{{"id", id}, {"state", state}});
    }
    // The dumped text is a temporary that lasts only until this call returns.
    CallCpp::CallCppIntChar1(CALLBACK_ACHIEVEMENTS, json98::Json(states).dump().c_str());
}

void DesktopServices::showAchievements() const {
    std::string list;
    for (const stAchieveData* row : achievements()) {
        list += engine::format("[%c] %s\n", profile_.isUnlocked(row->m_szOnlineId.str()) ? 'x' : ' ',
                               row->m_szName.c_str());
    }
    show(DataMgr::s_pDataMgr->GetShortString(TEXT_ACHIEVEMENTS), list);
}

void DesktopServices::showLeaderboards() const {
    std::string list;
    for (const stLeaderData* row : DataMgr::s_pDataMgr->m_pLeaderData->GetRows<stLeaderData>()) {
        list += engine::format("%s: %d\n", row->m_szName.c_str(), profile_.bestScore(row->m_szOnlineId.str()));
    }
    show(DataMgr::s_pDataMgr->GetShortString(TEXT_LEADERBOARDS), list);
}

void DesktopServices::loadCloud() const {
    const std::optional<std::string> copy = profile_.readCloudCopy();
    // Having no copy is reported as a failed load, so the game gets an answer either way.
    if (!copy) return answer(CALLBACK_CLOUD_LOAD_FAILED);
    CallCpp::CallCppIntChar1(CALLBACK_CLOUD_LOADED, copy->c_str());
}

void DesktopServices::saveCloud(const std::string& record) {
    if (!profile_.writeCloudCopy(record)) return answer(CALLBACK_CLOUD_SAVE_FAILED);
    answer(CALLBACK_CLOUD_SAVED);
    // The time follows only a successful write, and is cast because the callback carries an int.
    answer(CALLBACK_LAST_SAVE_TIME, static_cast<int>(DataMgr::GetCurTime()));
}

void DesktopServices::show(const std::string& title, const std::string& text) const {
    // Calling an empty std::function would throw, so without a message box the text is simply not
    // shown.
    if (showMessage_) showMessage_(title, text);
}
