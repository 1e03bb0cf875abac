// Steps actions, per-frame callbacks and timers on scaled time, then the functions queued for the engine thread.
// Nodes register with it through Node::runAction, scheduleUpdate and schedule.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // From any thread; first in, first out. What a queued function queues runs a frame later.
    void post(std::function<void()> function);

    void step(float realSeconds);
    void runQueued();
    void dropQueued() { takeQueued(); }

private:
    friend class Node;

    std::vector<std::function<void()>> takeQueued();

    float timeScale_ = 1;
    RunList<Action, &Action::slot_> actions_;
    RunList<Node, &Node::updateSlot_> updates_;
    RunList<Node::Timer, &Node::Timer::slot> timers_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
