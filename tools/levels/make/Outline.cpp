/*
 * Plans the campaign by walking through its levels in order and drawing a lead goal and mechanics
 * for each. The Planner carries its memory from level to level: the last lead, which is barred
 * next time, and when each goal and mechanic was last used, which makes rested ones likelier. For
 * that reason outlineOf() draws up all outlines at its first call and then only looks them up. One
 * seeded Dice serves the whole pass, so a change to a weight, a recipe or the number of draws can
 * alter every later outline.
 */
#include "tools/levels/make/Outline.h"

#include <map>

#include "tools/levels/make/Dice.h"
#include "tools/levels/make/Recipes.h"

namespace levels {
namespace {

constexpr unsigned kSeed = 1380;
constexpr int kPracticeLevels[] = {1, 2, 4, 6};  // after a lesson
constexpr int kLongestRest = 40;                 // a mechanic grows likelier for this many levels without it
constexpr int kThreeMechanicsFrom = 70, kFourMechanicsFrom = 280;
constexpr size_t kMostMechanics = 4;
// Counts goals that their mechanics bring in without fail, the candidate's own included.
constexpr int kMostForcedGoals = 2;
// Chain levels take their experience from the chain: the first counts as level 45, the second as
// 51, the third as 57.
constexpr int kFirstChainExperience = 45, kExperiencePerChain = 6;

// Goals that need no mechanic, and how common they are.
constexpr std::pair<int, int> kPlainGoals[] = {{GOAL_COLOR, 14}, {GOAL_SPECIAL, 8}, {GOAL_DOLPHIN, 4}};

// Must be asked for the levels one after another, since each answer depends on the ones before.
class Planner {
public:
    Outline next(int level) {
        const int chain = (level - kFirstChainLevel) / kChainLength;
        // The right side is built before the assignment, so the barred goal is still the lead of
        // the level before.
        outline_ = {.number = level,
                    .experience = isChainLevel(level) ? kFirstChainExperience + chain * kExperiencePerChain : level,
                    .barredGoal = outline_.leadGoal};
        for (const auto& [lesson, mechanic] : kIntroductions) {
            if (level == lesson) outline_.leadGoal = recipeOf(mechanic).goal;
            // A mechanic taught in level 20 is practised in 21, 22, 24 and 26, unless it does not
            // fit there.
            if (std::ranges::count(kPracticeLevels, level - lesson) > 0 && fits(recipeOf(mechanic))) add(mechanic);
        }
        // Hand-made levels need no draw, but they still pass through here so that their lead is
        // barred in the next one.
        if (isHandMade(level)) return outline_;

        chooseLead();
        // Something has to fill the board, so one furnishing mechanic is sought before the rest
        // are drawn.
        if (std::ranges::none_of(outline_.mechanics, [](Mechanic m) { return recipeOf(m).claims & kFurnishes; })) {
            addAnother(kFurnishes);
        }
        // At most two mechanics below experience 70, three from there and four from 280. A draw of
        // 4 at experience 100 is cut to 3.
        const int most = 2 + (outline_.experience >= kThreeMechanicsFrom) + (outline_.experience >= kFourMechanicsFrom);
        const int wanted = std::min(most, dice_.pick({2, 2, 3, 3, 3, 4}));
        // Ends early when nothing more fits.
        while (std::ssize(outline_.mechanics) < wanted && addAnother(0)) {
        }
        if (outline_.has(Mechanic::Dispenser)) addSomethingToDispense();
        return outline_;
    }

private:
    bool fits(const Recipe& recipe) const {
        // Recipes without a goal cannot be barred.
        const bool barred = recipe.goal != GOAL_NONE && recipe.goal == outline_.barredGoal;
        int forcedGoals = (recipe.claims & kAlwaysGoal) != 0;
        for (const Mechanic other : outline_.mechanics) {
            // Two mechanics cannot share a level when they make the same exclusive claim, such as
            // both steering the flow.
            if (other == recipe.mechanic || (recipeOf(other).claims & recipe.claims & kExclusive)) return false;
            forcedGoals += (recipeOf(other).claims & kAlwaysGoal) != 0;
        }
        // A road through gates takes the room of two mechanics.
        const size_t taken =
            outline_.mechanics.size() + (outline_.has(Mechanic::Gate) || recipe.mechanic == Mechanic::Gate);
        // With a gate and two others, 3 + 1 places are taken and nothing more fits. A mechanic
        // must have been introduced before the level the player has reached, not in it.
        return !barred && forcedGoals <= kMostForcedGoals && taken < kMostMechanics &&
               introducedAt(recipe.mechanic) < outline_.experience;
    }

    // A mechanic or goal never used has 0 as its last use, so its rest is the level's number, up
    // to the limit. One used in this very level has a rest of 0 and cannot be drawn.
    int rested(int lastUse) const { return std::min(outline_.number - lastUse, kLongestRest); }

    void add(Mechanic mechanic) {
        outline_.mechanics.push_back(mechanic);
        lastUse_[mechanic] = outline_.number;
    }

    void chooseLead() {
        std::vector<int> weights;
        for (const Recipe& recipe : recipes()) {
            // A mechanic added for practice no longer fits, being there already, but it may still
            // lead.
            const bool leads = recipe.goal != GOAL_NONE && (fits(recipe) || outline_.has(recipe.mechanic));
            // The rest is kept by goal, so recipes with the same goal, like road and gates, tire
            // together.
            weights.push_back(leads ? recipe.frequency * rested(lastLead_[recipe.goal]) : 0);
        }
        // Plain goals follow the recipes in the same list of weights; a choice past the last
        // recipe is therefore one of these.
        for (const auto& [goal, frequency] : kPlainGoals) {
            weights.push_back(goal == outline_.barredGoal ? 0 : frequency * rested(lastLead_[goal]));
        }
        const size_t choice = dice_.weighted(weights);
        if (choice < recipes().size()) {
            outline_.leadGoal = recipes()[choice].goal;
            if (!outline_.has(recipes()[choice].mechanic)) add(recipes()[choice].mechanic);
        } else {
            outline_.leadGoal = kPlainGoals[choice - recipes().size()].first;
        }
        lastLead_[outline_.leadGoal] = outline_.number;
    }

    bool addAnother(unsigned needed) {
        std::vector<int> weights;
        for (const Recipe& recipe : recipes()) {
            // With `needed` 0 any recipe that fits will do; otherwise it must make all the claims
            // asked for.
            const bool suits = fits(recipe) && (recipe.claims & needed) == needed;
            weights.push_back(suits ? recipe.frequency * rested(lastUse_[recipe.mechanic]) : 0);
        }
        // A negative choice means that nothing could be drawn, which ends the loop in next().
        const int choice = dice_.weighted(weights);
        if (choice >= 0) add(recipes()[choice].mechanic);
        return choice >= 0;
    }

    // Bombs and spirals can be dispensed in any level; keys and treasures only where they are of use.
    void addSomethingToDispense() {
        // Comes after the count is reached and may go past it, though fits() still holds the upper
        // limit.
        for (const Mechanic mechanic : {Mechanic::Key, Mechanic::Treasure}) {
            if (dice_.percent(50) && fits(recipeOf(mechanic))) add(mechanic);
        }
    }

    Dice dice_{kSeed};
    Outline outline_;
    std::map<Mechanic, int> lastUse_;
    std::map<int, int> lastLead_;
};

}  // namespace

bool Outline::has(Mechanic mechanic) const {
    return std::ranges::count(mechanics, mechanic) > 0;
}

const Outline& outlineOf(int level) {
    // A number that is not among allLevels() makes the lookup throw. The references handed out
    // stay valid, as the map is not changed again.
    static const std::map<int, Outline> outlines = [] {
        Planner planner;
        std::map<int, Outline> all;
        for (const int number : allLevels()) all[number] = planner.next(number);
        return all;
    }();
    return outlines.at(level);
}

}  // namespace levels
