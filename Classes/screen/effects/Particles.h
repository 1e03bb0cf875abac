// The game's particle files, for KxScene::StartParticle.
#pragma once

#include <array>

namespace particles {

// The names are compile-time constants, and `inline` gives all sources that include them the same
// objects.
inline constexpr const char* kReward = "particle/p_reward.plist";
inline constexpr const char* kFlare = "particle/p_flare.plist";
inline constexpr const char* kMatch = "particle/p_match2.plist";
inline constexpr const char* kRewardStar = "particle/p_reward_star.plist";
inline constexpr const char* kScore = "particle/p_score.plist";
inline constexpr const char* kSmoke = "particle/p_smoke.plist";
inline constexpr const char* kTimeBomb = "particle/p_timebomb.plist";
inline constexpr const char* kTimeBomb2 = "particle/p_timebomb2.plist";
inline constexpr const char* kBubble = "particle/p_bubble.plist";
inline constexpr const char* kBubbleUp = "particle/p_bubble_up.plist";
inline constexpr const char* kBubbleClear = "particle/p_bubble_clear.plist";
inline constexpr const char* kDolphinSplash = "particle/dolphin_splash.plist";
inline constexpr const char* kTrail = "particle/p_trail.plist";
inline constexpr const char* kLampFire = "particle/l_fire.plist";

// Holds the 14 names above in the same order, for code that has to go through all of them. The
// compiler deduces the size, so it needs no upkeep, but a new name has to be added here by hand as
// well, or a loop over the list passes it by.
inline constexpr std::array kAll = {kReward,    kFlare,  kMatch,    kRewardStar,  kScore,         kSmoke, kTimeBomb,
                                    kTimeBomb2, kBubble, kBubbleUp, kBubbleClear, kDolphinSplash, kTrail, kLampFire};

}  // namespace particles
