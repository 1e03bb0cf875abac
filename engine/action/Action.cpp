/*
 * Counts an action's time from start() to stop() and turns it into a progress that ends on exactly
 * 1. PathAction lets several moves share one node by adding up their displacements.
 */
#include "engine/action/Action.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    onStart();
}

void Action::stop() {
    // target_ is cleared first, so a second stop(), even from within onStop(), does nothing.
    if (Node* target = std::exchange(target_, nullptr)) onStop(*target);
}

void Action::step(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance >= duration_) {
        elapsed_ = std::max<double>(elapsed_, duration_);
        finish();
    }
    // An action of zero duration is done by now, so 0 / 0 is not computed.
    update(done_ ? 1.f : static_cast<float>(elapsed_ / duration_));
}

void PathAction::onStart() {
    start_ = previous_ = target()->position();
}

void PathAction::update(float t) {
    // Whatever else moved the node since the last update shifts the whole path.
    start_ += target()->position() - previous_;
    previous_ = positionAt(t);
    target()->setPosition(previous_);
}

void MoveTo::onStart() {
    PathAction::onStart();
    origin_ = startPosition();
}

// Written so that an undisturbed move ends on its destination to the last bit.
Vec2 MoveTo::positionAt(float t) const {
    return (t == 1 ? destination_ : origin_.lerp(destination_, t)) + (startPosition() - origin_);
}

}  // namespace engine
