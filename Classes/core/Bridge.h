// The numbers on which the game and the Java side agree.
#pragma once

// From the game to the Java side, through CallJava.
enum eBRIDGE_COMMAND {
    COMMAND_START = 0,  // "", no app-open advertisement, no banners or interstitials
    COMMAND_READY_ACKNOWLEDGED = 1,
    COMMAND_SCHEDULE_NOTIFICATION = 2,  // text, delay in seconds, notification id
    COMMAND_CANCEL_NOTIFICATION = 3,    // notification id
    COMMAND_SHOW_AD = 4,                // advertisement kind
    COMMAND_WITHDRAW_CONSENT = 6,
    COMMAND_ATTRIBUTION_EVENT = 11,  // name
    COMMAND_LOG_PLAY = 21,           // name
    COMMAND_LOG_CLEAR = 22,          // clear, star and move names
    COMMAND_LOG_FAIL = 23,           // name
    COMMAND_LOG_EXCEPTION = 26,      // message
    COMMAND_LOG_FIRST_CLEAR = 27,    // name
    COMMAND_SIGN_IN = 41,
    COMMAND_SIGN_OUT = 42,
    COMMAND_FETCH_ACHIEVEMENTS = 43,
    COMMAND_SHOW_ACHIEVEMENTS = 44,
    COMMAND_UNLOCK_ACHIEVEMENT = 45,  // achievement id
    COMMAND_SHOW_LEADERBOARDS = 46,
    COMMAND_SUBMIT_SCORE = 47,  // leaderboard id, score, 0
    COMMAND_SHOW_CLOUD = 48,
    COMMAND_LOAD_CLOUD = 49,
    COMMAND_SAVE_CLOUD = 50,             // the player record as JSON
    COMMAND_INCREMENT_ACHIEVEMENT = 51,  // achievement id, steps, 0
    COMMAND_SOCIAL_EVENT = 61,           // name, install date, current date
};

// From the Java side to the game, through CallCpp.
enum eBRIDGE_CALLBACK {
    CALLBACK_IOS_PLUGIN = 0,
    CALLBACK_READY = 1,     // 1 when advertising-consent rules apply
    CALLBACK_AD_EVENT = 2,  // eAD_EVENT, advertisement kind
    CALLBACK_SIGNED_IN = 21,
    CALLBACK_SIGNED_OUT = 22,
    CALLBACK_ACHIEVEMENTS = 23,  // the states as JSON
    CALLBACK_CLOUD_LOADED = 24,  // the player record as JSON
    CALLBACK_CLOUD_LOAD_FAILED = 25,
    CALLBACK_CLOUD_SAVED = 26,
    CALLBACK_CLOUD_SAVE_FAILED = 27,
    CALLBACK_LAST_SAVE_TIME = 28,  // seconds since the epoch
};

enum eAD_EVENT {
    AD_EVENT_LOADED = 0,
    AD_EVENT_LOAD_FAILED = 1,
    AD_EVENT_DISPLAYED = 2,
    AD_EVENT_DISPLAY_FAILED = 3,
    AD_EVENT_HIDDEN = 4,
    AD_EVENT_REWARDED = 5,
    AD_EVENT_NOT_READY = 6,
    AD_EVENT_CONSENT_FINISHED = 7,
};

// What a rewarded video is watched for.
enum eVIDEO_PURPOSE {
    VIDEO_DAILY_FREE = 2,
    VIDEO_RESULT_REWARD = 13,
    VIDEO_CONTINUE = 15,
    VIDEO_FAIL_RETRY = 16,
    VIDEO_FREE_BOOSTERS = 20,
    VIDEO_EVENT_LEVEL = 21,
};

inline constexpr int kAdKindRewardedVideo = 4;
inline constexpr int kDailyNotificationId = 1;
