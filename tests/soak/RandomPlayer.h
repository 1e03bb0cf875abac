// A player who does anything at any moment, on a device that interrupts at any moment. The same seed plays the same.
#pragma once

#include <map>
#include <random>

#include "tests/soak/Session.h"

namespace soak {

class RandomPlayer {
public:
    RandomPlayer(Session& session, unsigned seed) : session_(session), chance_(seed) {}

    // Does one thing, usually without waiting for the game to finish the last.
    void act();
    // Taps any button that is in reach.
    void tapButton();
    // Lets the game come to rest and throws a Fault unless a person could go on from there.
    void checkRest();
    // Throws a Fault when neither buttons nor the back key lead to the map any more.
    void checkWayBack();

private:
    void tapAnywhere();
    void dragAnywhere();
    void holdThroughSomething();
    void pressBack();
    void swapAnyCells();
    void playOn();
    void openAnyLevel();
    void wait();
    void leaveAndReturn();
    void stutter();
    void jumpClock();
    void sendStrayCallback();

    // From 0 to count - 1; unlike the standard distributions, the same with every library.
    int below(int count) { return static_cast<int>(chance_() % count); }
    engine::Vec2 anyPoint();
    engine::Vec2 anyButton();

    Session& session_;
    std::mt19937 chance_;
    std::map<std::string, int> uses_;  // of the buttons, by picture
};

}  // namespace soak
