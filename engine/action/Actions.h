// The ready-made actions. Durations are seconds and come first; an action runs on one node at a time.
//
//   node->runAction(act::sequence(act::backOut(act::moveTo(0.5f, centre)), act::call([this] { EndShow(); })));
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Animation;

// Base of the actions that carry a node along a path from where it starts. Such moves on one node add up.
class PathAction : public Action {
public:
    using Action::Action;
    void update(float t) final;

protected:
    void onStart() override;
    virtual Vec2 positionAt(float t) const = 0;
    // Where the node started, carried along by the moves that others made since.
    Vec2 startPosition() const { return start_; }

private:
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public PathAction {
public:
    MoveTo(float seconds, Vec2 destination) : PathAction(seconds), destination_(destination) {}
    Vec2 destination() const { return destination_; }

protected:
    void onStart() override;
    Vec2 positionAt(float t) const override;

private:
    Vec2 destination_;
    Vec2 origin_;
};

namespace act {

ActionPtr moveTo(float seconds, Vec2 destination);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 destination, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
// Cubic curves; the points of bezierBy are relative to the start.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// Cardinal splines through the points; without points the node stays put.
ActionPtr splineTo(float seconds, std::vector<Vec2> points, float tension = 0);
ActionPtr splineBy(float seconds, std::vector<Vec2> points, float tension = 0);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr scaleBy(float seconds, float factor);
// Clockwise degrees; rotateTo takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
// All from the present opacity or colour.
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
// On a LoadingBar or a ProgressTimer.
ActionPtr progressTo(float seconds, float percent);
ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent);
// Hands every value between the two to `apply`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply);
// On a Sprite: shows the frames once.
ActionPtr animate(Animation* animation);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();
// On a Sprite.
ActionPtr flipX(bool flipped);
ActionPtr flipY(bool flipped);

// Null entries are left out of a sequence or a parallel group.
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr parallel(std::vector<ActionPtr> actions);
template <class... More>
ActionPtr sequence(ActionPtr first, More&&... more) {
    return sequence(std::vector<ActionPtr>{std::move(first), ActionPtr(std::forward<More>(more))...});
}
template <class... More>
ActionPtr parallel(ActionPtr first, More&&... more) {
    return parallel(std::vector<ActionPtr>{std::move(first), ActionPtr(std::forward<More>(more))...});
}
ActionPtr repeat(ActionPtr action, int times);
// Run it directly on a node, not inside another action. Null for null.
ActionPtr forever(ActionPtr action);

ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr bounceOut(ActionPtr action);
ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);
// t to the power of rate, and of 1 / rate.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);

}  // namespace act
}  // namespace engine
