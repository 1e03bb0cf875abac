// A player for tests and for rating levels. It sees what a person sees, plays by touches, favours goals, obstacles and
// special pieces, and uses no boosters (but a lesson's) and no continues. It pays no heed to the moves left, so a play
// with ample moves shows how the same play would have ended with fewer.
#pragma once

#include <random>

namespace drive {

class Driver;

class Bot {
public:
    // The seed decides between moves of about equal worth. The game's own chance is left alone.
    Bot(Driver& driver, unsigned seed) : driver_(driver), whim_(seed) {}

    // Starts one move or frog jump, or answers the open tutorial step. False when the level does not wait for one.
    bool move();

private:
    bool followTutorial();
    bool jumpFrog();
    bool swapBest();

    Driver& driver_;
    std::mt19937 whim_;
};

}  // namespace drive
