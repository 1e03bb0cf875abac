// The actions that change one thing about their node.
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// Returns `to` itself at t == 1, since the formula may miss it by a rounding error. Other t are
// not clamped, so an easing that overshoots carries the value past its ends.
float lerp(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Reads a value when it starts, and hands it to `apply` with every step.
template <class Read, class Apply>
class Change final : public Action {
public:
    Change(float seconds, Read read, Apply apply) : Action(seconds), read_(read), apply_(std::move(apply)) {}
    void update(float t) override { apply_(*target(), from_, t); }

private:
    // Read at the start and not when the action is made, so an action later in a sequence begins
    // from what the earlier ones left.
    void onStart() override { from_ = read_(*target()); }

    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
ActionPtr change(float seconds, Read read, Apply apply) {
    return makeRef<Change<Read, Apply>>(seconds, read, std::move(apply));
}

// A change that needs no start value: the dummy reader returns 0 and the wrapper drops it, leaving
// `apply` with the node and the progress.
template <class Apply>
ActionPtr steps(float seconds, Apply apply) {
    return change(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

// With zero duration the action is at its end in its first step, so `apply` runs then and the
// progress is of no interest.
template <class Apply>
ActionPtr instant(Apply apply) {
    return steps(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

// `path(origin, t)` is where the node would be if nothing else moved it.
template <class Path>
class Move final : public PathAction {
public:
    Move(float seconds, Path path) : PathAction(seconds), path_(std::move(path)) {}

private:
    void onStart() override {
        PathAction::onStart();
        origin_ = startPosition();
    }
    // origin_ stays as it was at the start while startPosition() drifts with foreign moves. If
    // another action has pushed the node 5 to the right, the difference is (5, 0) and the whole
    // path is shifted by it.
    Vec2 positionAt(float t) const override { return path_(origin_, t) + (startPosition() - origin_); }

    Path path_;
    Vec2 origin_;
};

template <class Path>
ActionPtr move(float seconds, Path path) {
    return makeRef<Move<Path>>(seconds, std::move(path));
}

Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The four weights add up to 1, so the curve starts on p0, ends on p3 and is only pulled
    // towards p1 and p2.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Each stretch between two points takes an equal share of the time.
Vec2 cardinal(const std::vector<Vec2>& points, float tension, float t) {
    // With four points, t = 0.5 gives along = 1.5: stretch 1, half way from point 1 to point 2.
    // The clamp of t keeps an overshooting easing from running off the ends.
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    // The first and last points stand in for neighbours that do not exist. At t = 1, i is already
    // the last index, and this keeps i + 1 and i + 2 within the list.
    auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    // The slope at a point is (1 - tension) / 2 times the distance between its neighbours, and a
    // cubic's control point lies a third of the slope away, hence the 6. Tension 1 puts the
    // control points on the end points and makes straight lines.
    const float reach = (1 - tension) / 6;
    return cubic(at(i), at(i) + (at(i + 1) - at(i - 1)) * reach, at(i + 1) - (at(i + 2) - at(i)) * reach, at(i + 1),
                 along - static_cast<float>(i));
}

constexpr auto readScale = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
constexpr auto readRotation = [](Node& node) { return node.rotation(); };

// A node that is not a Progress is left alone, and the action still takes its time.
void setPercent(Node& node, float percent) {
    if (auto* bar = dynamic_cast<Progress*>(&node)) bar->setPercent(percent);
}

ActionPtr flip(void (Sprite::*setter)(bool), bool flipped) {
    return instant([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) (sprite->*setter)(flipped);
    });
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 destination) {
    return makeRef<MoveTo>(seconds, destination);
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return move(seconds, [=](Vec2 origin, float t) { return origin + offset * t; });
}

ActionPtr jumpTo(float seconds, Vec2 destination, float height, int jumps) {
    return move(seconds, [=](Vec2 origin, float t) { return origin.lerp(destination, t) + hop(height, jumps, t); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return move(seconds, [=](Vec2 origin, float t) { return origin + offset * t + hop(height, jumps, t); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return move(seconds, [=](Vec2 origin, float t) { return cubic(origin, control1, control2, end, t); });
}

ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return move(seconds, [=](Vec2 origin, float t) { return origin + cubic({}, control1, control2, end, t); });
}

ActionPtr splineTo(float seconds, std::vector<Vec2> points, float tension) {
    // An empty list has no point to clamp to. The delay keeps the duration, so a surrounding
    // sequence stays in time.
    if (points.empty()) return delay(seconds);
    // The origin is ignored: the path begins at the first point, so a node that stands elsewhere
    // jumps there.
    return move(seconds, [points = std::move(points), tension](Vec2, float t) { return cardinal(points, tension, t); });
}

ActionPtr splineBy(float seconds, std::vector<Vec2> points, float tension) {
    if (points.empty()) return delay(seconds);
    return move(seconds, [points = std::move(points), tension](Vec2 origin, float t) {
        return origin + cardinal(points, tension, t);
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, readScale, [=](Node& node, Vec2 from, float t) {
        node.setScale(lerp(from.x, scaleX, t), lerp(from.y, scaleY, t));
    });
}

ActionPtr scaleBy(float seconds, float factor) {
    // The factor is interpolated, not the result: from scale 1.5 with factor 2, half way gives 1.5
    // * 1.5 = 2.25 and the end gives 3. Both axes keep their proportion.
    return change(seconds, readScale, [=](Node& node, Vec2 from, float t) {
        const Vec2 scale = from * lerp(1, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return change(seconds, readRotation, [=](Node& node, float from, float t) {
        // std::remainder brings the turn into -180 to 180. From 350 to 10 the difference of -340
        // becomes 20, so half way is 360; the last step then sets the plain 10.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.f) * t);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(seconds, readRotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    // Opacity is interpolated as a float and cut to a whole number on each step: half way from 255
    // to 0 is 127.
    return change(
        seconds, [](Node& node) { return static_cast<float>(node.opacity()); },
        [=](Node& node, float from, float t) { node.setOpacity(static_cast<int>(lerp(from, opacity, t))); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return change(
        seconds, [](Node& node) { return node.color(); },
        [=](Node& node, Color from, float t) { node.setColor(blend(from, color, t)); });
}

ActionPtr progressTo(float seconds, float percent) {
    auto readPercent = [](Node& node) {
        const auto* bar = dynamic_cast<Progress*>(&node);
        return bar ? bar->percent() : 0.f;
    };
    return change(seconds, readPercent,
                  [=](Node& node, float from, float t) { setPercent(node, lerp(from, percent, t)); });
}

// Starts from the given percentage whatever the bar shows, so there is no value to read.
ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    return steps(seconds, [=](Node& node, float t) { setPercent(node, lerp(fromPercent, toPercent, t)); });
}

// The node is not touched; the last value handed over is exactly `to`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return steps(seconds, [=, apply = std::move(apply)](Node&, float t) { apply(lerp(from, to, t)); });
}

ActionPtr animate(Animation* animation) {
    // A null action is allowed here because sequences and parallel groups drop null entries.
    if (!animation) return nullptr;
    const int count = static_cast<int>(animation->frames.size());
    return change(
        animation->secondsPerFrame * static_cast<float>(count), [](Node& node) { return dynamic_cast<Sprite*>(&node); },
        [count, kept = RefPtr<Animation>(animation)](Node&, Sprite* sprite, float t) {
            // Without a sprite or frames the action shows nothing but still runs out. Otherwise,
            // with 4 frames, t = 0.5 shows frame 2, and t = 1 gives 4, which is clamped to 3.
            // `kept` holds the animation for as long as the action lives.
            if (!sprite || count == 0) return;
            sprite->setFrame(kept->frames[std::clamp(static_cast<int>(t * count), 0, count - 1)].get());
        });
}

// The empty function does no work; only the duration counts, for the sequence around it.
ActionPtr delay(float seconds) {
    return steps(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr flipX(bool flipped) {
    return flip(&Sprite::setFlippedX, flipped);
}

ActionPtr flipY(bool flipped) {
    return flip(&Sprite::setFlippedY, flipped);
}

}  // namespace engine::act
