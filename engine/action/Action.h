// A change of a node over time. Actions.h has the ready-made ones; the game's own derive from IntervalAction.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/RunList.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;
// Sixty frames of 1/60 s make a second although their sum in floating point may fall just short of it.
inline constexpr double kTimeTolerance = 1e-5;

class Action : public Ref {
public:
    explicit Action(float seconds = 0) { setDuration(seconds); }

    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    bool isDone() const { return done_; }
    virtual bool isEndless() const { return false; }
    // Null unless the action is running.
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The engine and the actions that hold other actions call these.
    void start(Node* target);
    void stop();
    // Moves on by a frame: counts the time and calls update(). An action that is not led by its duration overrides
    // this and calls finish() when it is through.
    virtual void step(float seconds);
    // Shows the progress t, from 0 to exactly 1; an easing may overshoot in between.
    virtual void update(float t) = 0;

protected:
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Declares the action done; the engine stops it after this step.
    void finish() { done_ = true; }

    // Reads the start values from target().
    virtual void onStart() {}
    // Runs at the end, and also when the action is stopped early or its node is cleaned up: isDone() tells which,
    // for an action that the node runs directly. It may start other actions.
    virtual void onStop(Node& /*target*/) {}

private:
    friend class Node;
    friend class Scheduler;

    Node* target_ = nullptr;
    double elapsed_ = 0;
    float duration_ = 0;
    int tag_ = kNoTag;
    int slot_ = kNoSlot;
    bool done_ = false;
};

using IntervalAction = Action;
using ActionPtr = RefPtr<Action>;

}  // namespace engine
