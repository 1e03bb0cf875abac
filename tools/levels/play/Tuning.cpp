/*
 * Finds move limits and star scores by playing a level many times and reading statistics off the
 * results. A trial puts its level on the table and collects plays with ample moves; its queries
 * then work out how those same plays would have ended with fewer, without playing again. Tuning
 * does replay some of the wins, because final scores need the real limit. Plays have to be
 * collected before a rate is asked for, as the rates divide by their count.
 */
#include "tools/levels/play/Tuning.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

constexpr unsigned kFirstRatingSeed = 10'000;
constexpr double kRateTolerance = 0.1;
constexpr double kMovesByMode[kModeCount] = {1, 1.12, 1.25};

constexpr size_t kFewestScoreSamples = 12, kPlaysPerScoreSample = 3;
constexpr double kOneStarShare = 0.6;  // of the lowest winning score before the bonus, so that any win has a star
constexpr double kTwoStarQuantile = 0.3, kThreeStarQuantile = 0.75;
constexpr double kMostShareOfNextStar = 0.8;  // keeps the marks on the gauge apart
constexpr int kScoreStep = 100;

// A stage's part of something that the game sums over the stages.
int shareOf(int total, int stage, int stages) {
    // The remainder goes to the earliest stages, so the parts add up to the total: 10 over 3
    // stages gives 4, 3 and 3.
    return (total + stages - 1 - stage) / stages;
}

}  // namespace

Trial::Trial(Table& table, int number, const Level& level, int ampleMoves)
    : table_(table), number_(number), level_(level), ampleMoves_(ampleMoves) {
    table.replace(number, level);
}

void Trial::playUpTo(int plays) {
    while (std::ssize(plays_) < plays) {
        // The seed is the index in plays_, so a later call just adds plays, and a play can be
        // repeated from its position.
        plays_.push_back(table_.play(number_, {.seed = static_cast<unsigned>(plays_.size()), .moves = ampleMoves_}));
    }
}

double Trial::winRateWith(int moves) const {
    const auto wins =
        std::ranges::count_if(plays_, [=](const PlayResult& p) { return p.won && p.movesNeeded <= moves; });
    return static_cast<double>(wins) / static_cast<double>(plays_.size());
}

std::optional<int> Trial::movesFor(double winRate) const {
    // The win rate cannot fall as moves grow, so the first count that reaches the goal is compared
    // with the one below. For a goal of 0.5, rates of 0.45 and 0.58 choose the lower count, 0.05
    // off against 0.08; rates of 0.35 and 0.7 choose the higher, as 0.15 is beyond the tolerance.
    for (int moves = 1; moves <= ampleMoves_; ++moves) {
        const double rate = winRateWith(moves), fewer = winRateWith(moves - 1);
        if (rate < winRate) continue;
        return fewer > 0 && winRate - fewer < std::min(rate - winRate, kRateTolerance) ? moves - 1 : moves;
    }
    return {};
}

double Trial::mishapRate() const {
    const auto mishaps =
        std::ranges::count_if(plays_, [](const PlayResult& p) { return !p.won && p.failReason != FAIL_OUT_OF_MOVES; });
    return static_cast<double>(mishaps) / static_cast<double>(plays_.size());
}

double Trial::shufflesPerPlay() const {
    double shuffles = 0;
    for (const PlayResult& play : plays_) shuffles += play.shuffles;
    return shuffles / static_cast<double>(plays_.size());
}

bool Trial::hasDeadEnd() const {
    return std::ranges::count(plays_, FAIL_NO_POSSIBLE_MOVE, &PlayResult::failReason) > 0;
}

Level Trial::tuned(int moves) const {
    // The bonus depends on the moves left, so winning plays are repeated with the real number.
    const size_t samples = std::max(kFewestScoreSamples, plays_.size() / kPlaysPerScoreSample);
    std::vector<int> scores, scoresAtWin;
    for (unsigned seed = 0; seed < plays_.size() && scores.size() < samples; ++seed) {
        if (!plays_[seed].won || plays_[seed].movesNeeded > moves) continue;
        const PlayResult play = table_.play(number_, {.seed = seed, .moves = moves, .playsBonus = true});
        if (!play.won) throw std::runtime_error("seed " + std::to_string(seed) + " does not play the same twice");
        scores.push_back(play.finalScore);
        scoresAtWin.push_back(play.scoreAtWin);
    }
    std::ranges::sort(scores);
    // The index is cut to a whole number: of 20 sorted scores, a share of 0.75 picks index 15.
    // Without a winning play, at() throws.
    const auto quantile = [&](double share) { return scores.at(static_cast<size_t>(share * std::ssize(scores))); };
    const double three = quantile(kThreeStarQuantile);
    const double two = std::min<double>(quantile(kTwoStarQuantile), kMostShareOfNextStar * three);
    const double thresholds[kStarCount] = {kOneStarShare * std::min<double>(quantile(0), two), two, three};

    Level level = level_;
    const int stages = static_cast<int>(level.size());
    for (int index = 0; index < stages; ++index) {
        Stage& stage = level[index];
        stage.moves.clear();
        for (const double factor : kMovesByMode) {
            // 20 moves become 20, 23 and 25 for the three modes; over two stages, the 23 split
            // into 12 and 11.
            stage.moves.push_back(shareOf(static_cast<int>(std::ceil(moves * factor)), index, stages));
        }
        stage.stars.clear();
        for (int steps = 0; const double threshold : thresholds) {
            // Rounds down to whole steps, but stays at least one step above the previous mark, so
            // the marks rise strictly even for tiny scores. A threshold of 4550 over two stages
            // gives 22 steps, or 2200.
            steps = std::max(steps + 1, static_cast<int>(threshold / stages / kScoreStep));
            stage.stars.push_back(steps * kScoreStep);
        }
    }
    return level;
}

Rating rate(Table& table, int number, int plays, int mode) {
    Rating rating;
    for (; rating.plays < plays; ++rating.plays) {
        // No move count is passed, so the level's own limit applies. The stars are filled in only
        // when the bonus is played.
        const PlayResult play =
            table.play(number, {.seed = kFirstRatingSeed + rating.plays, .mode = mode, .playsBonus = true});
        rating.wins += play.won;
        rating.threeStars += play.stars == kStarCount;
    }
    return rating;
}

}  // namespace levels
