/*
 * Advances actions, then node updates, then timers by the same scaled time, skipping those whose
 * node is not running. Functions posted from other threads wait in a queue guarded by a mutex
 * until runQueued() takes them all at once.
 */
#include "engine/runtime/Scheduler.h"

namespace engine {

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(function));
}

// Each callback runs with a reference on its node and on itself, so that it may remove either.
void Scheduler::step(float realSeconds) {
    const float seconds = realSeconds * timeScale_;

    actions_.forEach([seconds](Action& action) {
        if (!action.target()->isRunning()) return;
        const RefPtr<Node> node = action.target();
        const ActionPtr keep = &action;
        action.step(seconds);
        if (action.isDone()) node->stopAction(&action);
    });

    updates_.forEach([seconds](Node& node) {
        if (node.isRunning()) RefPtr<Node>(&node)->update(seconds);
    });

    timers_.forEach([seconds](Node::Timer& timer) {
        if (!timer.owner->isRunning() || seconds == 0) return;
        timer.elapsed += seconds;
        if (timer.elapsed + kTimeTolerance < timer.interval) return;
        // A timer ticks at most once a step, and the remainder carries over. With an interval of
        // 0.5 and 1.2 s elapsed, tick() gets 1.0 and 0.2 stays. The tolerance lets a sum just
        // short of the interval count as reached.
        const double carried = timer.interval > 0 ? std::fmod(timer.elapsed + kTimeTolerance, timer.interval) : 0;
        const double rest = std::max(0.0, carried - kTimeTolerance);
        const auto sinceLastTick = static_cast<float>(std::exchange(timer.elapsed, rest) - rest);
        const RefPtr<Node> node = timer.owner;
        RefPtr<Node::Timer>(&timer)->tick(sinceLastTick);
    });
}

void Scheduler::runQueued() {
    // The lock is released before the first function runs, so that functions may call post()
    // themselves.
    for (const auto& function : takeQueued()) function();
}

std::vector<std::function<void()>> Scheduler::takeQueued() {
    const std::lock_guard lock(queueMutex_);
    return std::exchange(queue_, {});
}

}  // namespace engine
