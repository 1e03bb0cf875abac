/*
 * Turns a level number into a tuned level by trial. generate() goes through seeded rolls;
 * compose() builds a level from each, stage by stage, out of the outline, a theme and the recipes;
 * tuneRoll() has it played and shifts effort or colours until the moves needed come near the
 * number wanted. The random choices in composing hang on the roll's seed, so composing a roll
 * again gives the same level, and the code counts on that. A recipe that finds no room throws
 * Misfit, which costs a stage one try and, after the last try, the roll.
 */
#include "tools/levels/make/Generator.h"

#include <cmath>
#include <set>

#include "tools/levels/format/Soundness.h"
#include "tools/levels/make/Patterns.h"
#include "tools/levels/make/Recipes.h"
#include "tools/levels/play/Tuning.h"

namespace levels {
namespace {

// Each level draws from one of this many sets of shapes, in turn, so that levels near each other never share one.
constexpr int kShapeSets = 5;
// Caps only the goals added by chance; the lead and the goals that mechanics insist on may pass
// it.
constexpr size_t kMostGoalKinds = 3;
// Fresh seeds for one stage before its whole roll is dropped.
constexpr int kStageTries = 30;
constexpr int kDeckSize = 100;
constexpr int kFavourByMode[kModeCount] = {0, 3, 6};  // cards more of the first colour; an uneven deck matches more

// Also the distance between the first seeds of neighbouring levels, so no two levels share a seed.
constexpr unsigned kRollsPerLevel = 300;
constexpr int kAdjustments = 5;
// A short first look, enough to throw out hopeless levels before the costly plays.
constexpr int kProbePlays = 8;
constexpr int kAmpleMoves = 55, kFewestMoves = 15, kMostMoves = 40;
constexpr int kNearEnough = 6;  // moves
// Bounds of the roll's effort. When an adjustment would pass them, the number of colours changes
// instead, as long as it can.
constexpr double kLeastEffort = 0.45, kMostEffort = 2.6;
constexpr int kFewestColors = 4;
// Beyond these a level is lost to luck more than to the moves.
constexpr double kMostMishaps = 0.15, kMostShuffles = 0.45, kLeastWinsWithAmpleMoves = 0.8;

std::vector<int> chooseGoalKinds(const Outline& outline, Dice& dice) {
    // The lead comes first and is not checked against the barred goal. Whatever follows passes
    // through `add`, which drops empty, barred and repeated goals.
    std::vector<int> kinds{outline.leadGoal};
    const auto add = [&](int kind) {
        if (kind != GOAL_NONE && kind != outline.barredGoal && std::ranges::count(kinds, kind) == 0)
            kinds.push_back(kind);
    };
    // Goals that come with their mechanic go in before the optional ones, so chance cannot use up
    // their places.
    for (const Mechanic mechanic : outline.mechanics) {
        if (recipeOf(mechanic).claims & kAlwaysGoal) add(recipeOf(mechanic).goal);
    }
    for (const Mechanic mechanic : outline.mechanics) {
        if (kinds.size() < kMostGoalKinds && dice.percent(65)) add(recipeOf(mechanic).goal);
    }
    // A stage that ends at a gate has no flag, and needs something else.
    if (kinds.size() == 1 && (outline.has(Mechanic::Gate) || dice.percent(30))) {
        add(outline.barredGoal == GOAL_COLOR ? GOAL_DOLPHIN : GOAL_COLOR);
    }
    return kinds;
}

Theme chooseTheme(const Outline& outline, const Roll& roll, Dice& dice) {
    Theme theme{.palette = {COLOR_RED, COLOR_YELLOW, COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE, COLOR_ORANGE}};
    dice.shuffle(theme.palette);
    // Cutting a shuffled palette leaves a random choice of colours. With the same seed, a roll of
    // six colours keeps the five it had before and adds one. The first colour is the one
    // dealColors() favours.
    theme.palette.resize(roll.colors);
    theme.goalKinds = chooseGoalKinds(outline, dice);
    theme.treasure = dice.between(PIECE_TREASURE_1, PIECE_TREASURE_4);
    // By the level's number, or the search would settle for the easiest count every time.
    constexpr int kStageCounts[] = {2, 2, 3, 2, 4, 2, 3};
    // Level 60 leaves 4 when divided by 7, and so gets four stages.
    if (outline.has(Mechanic::Stages)) theme.stageCount = kStageCounts[outline.number % std::size(kStageCounts)];
    if (outline.has(Mechanic::Gate)) theme.stageCount = 2;
    // The effort is meant for the level as a whole: 1 spread over two stages is 0.5 for each.
    theme.effort = roll.effort / theme.stageCount;
    return theme;
}

void layShape(Draft& draft) {
    // Picks every fifth shape from `set` on. With 23 shapes, set 3 has the shapes 3, 8, 13 and 18,
    // and set 2 goes up to 22. There must be at least kShapeSets shapes, or a set would be empty.
    const int set = (draft.outline.number + draft.index) % kShapeSets;
    const Pattern& shape =
        shapes()[set + kShapeSets * draft.dice.between(0, (std::ssize(shapes()) - 1 - set) / kShapeSets)];
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (shape.marks[cell] == Pattern::kNothing) draft.setPanel(cell, PANEL_EMPTY);
        if (shape.marks[cell] == Pattern::kBlock) draft.setPanel(cell, PANEL_BLOCKED);
    }
    draft.stage.note = "Generated on the shape " + shape.name;
}

void dealColors(Stage& stage, const std::vector<int>& palette) {
    const int colors = static_cast<int>(palette.size());
    for (int mode = 0; mode < kModeCount; ++mode) {
        std::vector<int>& weights = stage.colorWeights[mode];
        weights.assign(kColorCount, 0);
        // Of 100 cards in five colours, mode 0 gives 20 to each. Mode 2 holds back 6, gives (100 -
        // 6) / 5 = 18 to each, and then 24 to the first. The division rounds down, so the sum may
        // fall a little short of 100.
        for (const int color : palette) weights[color - COLOR_RED] = (kDeckSize - kFavourByMode[mode]) / colors;
        weights[palette.front() - COLOR_RED] += kFavourByMode[mode];
    }
}

Stage composeStage(Draft draft, const Dice& levelDice) {
    Stage& stage = draft.stage;
    // Plenty of moves for now; tuneRoll() finds the real number by play.
    stage.moves = {kAmpleMoves, kAmpleMoves, kAmpleMoves};
    stage.stars = {1, 2, 3};
    stage.lanes[kPlainLanes].assign(kBoardSize, 1);
    dealColors(stage, draft.theme.palette);
    // The shape must lie before any recipe looks for free cells.
    layShape(draft);
    // Recipes run in the order of their table, not of the outline, because later ones build on
    // what earlier ones have laid.
    for (const char* separator = ": "; const Recipe& recipe : recipes()) {
        if (!draft.outline.has(recipe.mechanic)) continue;
        recipe.apply(draft);
        stage.note += std::exchange(separator, ", ") + std::string(recipe.name);
        if (recipe.goal == draft.outline.leadGoal) stage.dolphinOrder = recipe.dolphinTarget;
    }
    // Gifts like to hide under obstacles, so they wait until the recipes are done.
    addGifts(draft);
    addPlainGoals(draft, levelDice);
    // Moves the lead to the front of the list; the others keep their order.
    std::ranges::stable_partition(stage.goals, [&](Goal goal) { return goal.kind == draft.outline.leadGoal; });
    return stage;
}

Stage fitStage(const Outline& outline, const Theme& theme, int index, Dice& dice, const Dice& levelDice) {
    // Each try starts from a clean draft with a new seed, so a half-finished board is never
    // carried over. The last Misfit is passed on to compose().
    for (int tries = 1;; ++tries) {
        try {
            return composeStage(Draft(outline, theme, index, dice.seed()), levelDice);
        } catch (const Misfit&) {
            if (tries == kStageTries) throw;
        }
    }
}

// Goal counts and strengths are changed first; the colours only when that is not enough.
Roll adjusted(Roll roll, double factor) {
    // A factor above 1 means the level was too easy. From effort 2 with five colours, a factor of
    // 1.5 gives 3, above the bound: a sixth colour is added and the effort stays at 2. With no
    // colour left to add, it would be clamped to 2.6.
    const double effort = roll.effort * factor;
    if (effort > kMostEffort && roll.colors < kColorCount) {
        ++roll.colors;
    } else if (effort < kLeastEffort && roll.colors > kFewestColors) {
        --roll.colors;
    } else {
        roll.effort = std::clamp(effort, kLeastEffort, kMostEffort);
    }
    return roll;
}

bool isFair(const Trial& trial, int number) {
    // A planned win rate of 0.2 asks for 0.6 with ample moves; one of 0.4 would ask for 1.2 and is
    // held to 0.8.
    const double leastWins = std::min(kLeastWinsWithAmpleMoves, 3 * targetWinRate(number));
    return !trial.hasDeadEnd() && trial.mishapRate() <= kMostMishaps && trial.shufflesPerPlay() <= kMostShuffles &&
           trial.winRateWith(kAmpleMoves) >= leastWins;
}

std::optional<Level> tuneRoll(Table& table, int number, Roll roll, int plays) {
    // The roll must be one that compose() accepts, as generate() has checked, because the level's
    // size is read before the loop tests it.
    std::optional<Level> level = compose(number, roll);
    // Drawn from a new Dice on the seed, so the target stands still while effort and colours
    // change.
    const int wanted = level->size() > 1 ? Dice(roll.seed).between(28, 34) : Dice(roll.seed).between(21, 30);
    for (int adjustment = 0; level && adjustment <= kAdjustments; ++adjustment) {
        Trial trial(table, number, *level, kAmpleMoves);
        // Worked out anew at each call, as more plays shift the answer. When no number of moves
        // reaches the planned rate, 110 stands in, which pushes the next adjustment toward an
        // easier level.
        const auto needed = [&] { return trial.movesFor(targetWinRate(number)).value_or(2 * kAmpleMoves); };
        trial.playUpTo(kProbePlays);
        // Eight plays say little, so only twice the allowed rates end the roll here.
        if (trial.mishapRate() > 2 * kMostMishaps || trial.shufflesPerPlay() > 2 * kMostShuffles) break;
        if (std::abs(needed() - wanted) <= kNearEnough) {
            // A third of the plays weeds out unfair levels before the rest are spent.
            trial.playUpTo(plays / 3);
            if (!isFair(trial, number)) break;
            trial.playUpTo(plays);
            if (isFair(trial, number) && needed() >= kFewestMoves && needed() <= kMostMoves)
                return trial.tuned(needed());
            break;
        }
        const Roll next = adjusted(roll, static_cast<double>(wanted) / needed());
        // Nothing left to change, so composing again would only give the same level.
        if (next.effort == roll.effort && next.colors == roll.colors) break;
        level = compose(number, roll = next);
    }
    return {};
}

}  // namespace

std::optional<Level> compose(int number, const Roll& roll) {
    Outline outline = outlineOf(number);
    // The last mechanic goes only if the lead goal does not come from it; otherwise the level
    // would lose what it is about.
    if (roll.simpler && recipeOf(outline.mechanics.back()).goal != outline.leadGoal) outline.mechanics.pop_back();
    Dice dice(roll.seed);
    const Theme theme = chooseTheme(outline, roll, dice);
    const int nextDir = dice.between(NEXT_STAGE_UP, NEXT_STAGE_RIGHT);
    // The stages get this as a constant and draw from copies, so choices made with it come out the
    // same in each stage.
    const Dice levelDice(dice.seed());
    Level level;
    try {
        for (int index = 0; index < theme.stageCount; ++index) {
            level.push_back(fitStage(outline, theme, index, dice, levelDice));
            if (index + 1 < theme.stageCount) level.back().nextDir = nextDir;
        }
    } catch (const Misfit&) {
        return {};
    }
    // A level that breaks the format's rules counts as a roll that did not work out.
    return findFault(level) ? std::nullopt : std::optional(level);
}

bool areAlike(const Level& a, const Level& b) {
    // Shapes are compared by the holes of the opening stage alone; blocks and obstacles make no
    // difference.
    const auto isHole = [](const Cell& cell) { return cell.panel == PANEL_EMPTY; };
    const auto goalsOf = [](const Level& level) {
        std::set<std::pair<int, int>> goals;
        for (const Stage& stage : level) {
            // Counts are left out: 30 and 50 of the same colour are the same goal here.
            for (const Goal& goal : stage.goals) goals.insert({goal.kind, goal.sub});
        }
        return goals;
    };
    return std::ranges::equal(a.front().cells, b.front().cells, {}, isHole, isHole) || goalsOf(a) == goalsOf(b);
}

Level generate(Table& table, int number, const std::map<int, Level>& others, int plays) {
    // An empty result is not fresh. The level's own former version among the others is passed
    // over; an identical opening board counts at any distance, likeness only for direct
    // neighbours.
    const auto isFresh = [&](const std::optional<Level>& level) {
        return level && std::ranges::none_of(others, [&](const auto& entry) {
                   const auto& [at, other] = entry;
                   return at != number && (other.front().cells == level->front().cells ||
                                           (std::abs(at - number) == 1 && areAlike(other, *level)));
               });
    };
    for (unsigned attempt = 0; attempt < kRollsPerLevel; ++attempt) {
        // Level 12 uses the seeds 3600 to 3899. From attempt 150 on, the rolls are simpler.
        const Roll roll{.seed = number * kRollsPerLevel + attempt, .simpler = attempt >= kRollsPerLevel / 2};
        if (!isFresh(compose(number, roll))) continue;
        // Checked a second time, since tuning may have changed the board or the goals.
        if (const std::optional<Level> level = tuneRoll(table, number, roll, plays); isFresh(level)) return *level;
    }
    throw std::runtime_error("no roll gives a fair level");
}

}  // namespace levels
