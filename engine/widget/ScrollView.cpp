/*
 * Scrolls an inner container along one axis, by finger or by itself. Touches on the view arrive
 * through the onTouch methods, those on its children through interceptTouch; both lead to
 * handlePress, handleMove and handleRelease. A release passes its speed to onFling, which starts a
 * coast or comes to rest. update() advances the single motion in motion_, so starting a new one
 * replaces the old.
 */
#include "engine/widget/ScrollView.h"

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr float kOvershootResistance = 0.45f;  // how far the content follows a finger beyond its end
constexpr float kSpringSeconds = 0.45f;
constexpr float kWheelSeconds = 0.25f;
constexpr float kCoastDecay = 2.6f;   // per second
constexpr float kEdgeDecay = 32.f;    // per second, beyond the end
constexpr float kRestSpeed = 12.f;    // units a second
constexpr float kMaxSpeed = 4000.f;   // units a second
constexpr double kFlingWindow = 0.1;  // the last seconds of a drag give its speed
// Moves that waited for one frame arrive all at once, though the finger took that frame to make them.
constexpr double kShortestFling = 1. / 60;

}  // namespace

ScrollView::ScrollView(Size size, Direction direction, Layout* inner)
    : inner_(inner ? inner : create<Layout>()), direction_(direction) {
    // Must name the base class: this class's own addChild would put the container into itself.
    Layout::addChild(inner_, 1);
    setClipping(true);
    setTouchEnabled(true);
    setContentSize(size);
}

void ScrollView::setContentSize(Size size) {
    // The length of content above the view's top edge, taken before the view changes. With 1000
    // units in a view 300 high at y = -500 it is 200; at height 400 the lowest position is -600,
    // so y becomes -400 and 200 stay hidden.
    const float hiddenAbove = innerPosition().y + innerSize().height - contentSize().height;
    Layout::setContentSize(size);
    resizeInner(innerSize(), hiddenAbove);
}

void ScrollView::setInnerSize(Size size) {
    if (size != innerSize()) resizeInner(size, innerPosition().y + innerSize().height - contentSize().height);
}

void ScrollView::resizeInner(Size size, float hiddenAbove) {
    const Size view = contentSize();
    // Making the container at least as large as the view keeps `lowest` at or below 0, which the
    // clamps below rely on.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    const Vec2 lowest{view.width - innerSize().width, view.height - innerSize().height};
    setInnerPosition({std::clamp(innerPosition().x, lowest.x, 0.f), std::clamp(lowest.y + hiddenAbove, lowest.y, 0.f)});
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}

float ScrollView::offset() const {
    return along(innerPosition());
}

float ScrollView::minOffset() const {
    return along({contentSize().width - innerSize().width, contentSize().height - innerSize().height});
}

void ScrollView::setOffset(float offset) {
    const Vec2 position = innerPosition();
    setInnerPosition(direction_ == Direction::Vertical ? Vec2{position.x, offset} : Vec2{offset, position.y});
}

// ---- Scrolling by itself

void ScrollView::scrollTo(Vec2 innerPosition, float seconds, bool attenuated) {
    // The range depends on the content's size, so a pending layout has to run first.
    layoutIfRequested();
    glideTo(along(innerPosition), seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds) {
    // glideTo clamps this to minOffset(), which shows the top of a vertical view.
    scrollTo({0, std::numeric_limits<float>::lowest()}, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    scrollTo({}, seconds);
}

void ScrollView::scrollByWheel(float distance) {
    // Counts from the running glide's target, so quick steps add up: during a glide to -400, a
    // step of 100 aims at -300 wherever the content is now.
    glideTo((motion_.kind == Motion::Kind::Glide ? motion_.to : offset()) + distance, kWheelSeconds, true);
}

void ScrollView::glideTo(float offset, float seconds, bool attenuated) {
    const float to = std::clamp(offset, minOffset(), 0.f);
    stopScrolling();
    // A jump ends here without onScrollEnded().
    if (seconds <= 0) return setOffset(to);
    // `from` is not clamped, so a glide can start beyond the end and spring back.
    motion_ = {
        .kind = Motion::Kind::Glide, .from = this->offset(), .to = to, .seconds = seconds, .attenuated = attenuated};
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float seconds) {
    if (motion_.kind == Motion::Kind::Coast) {
        coast(seconds);
    } else if (motion_.kind == Motion::Kind::Glide) {
        glide(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float wanted = offset() + motion_.velocity * seconds;
    setOffset(bounce_ ? wanted : std::clamp(wanted, minOffset(), 0.f));
    // The exponential makes the slowdown independent of the frame rate: in a second inside the
    // range, speed falls to about 7 percent.
    motion_.velocity *= std::exp(-seconds * (overshoot() == 0 ? kCoastDecay : kEdgeDecay));
    // The offset differs from the wanted one when the move was cut short at an end, so the coast
    // stops there.
    if (offset() != wanted || std::abs(motion_.velocity) < kRestSpeed) comeToRest();
}

void ScrollView::glide(float seconds) {
    motion_.elapsed += seconds;
    const float t = motion_.elapsed / motion_.seconds;
    // Attenuated, the glide covers most of its way early: halfway in time it has done 1 - 0.5^4,
    // about 94 percent.
    if (t < 1) return setOffset(std::lerp(motion_.from, motion_.to, motion_.attenuated ? 1 - std::pow(1 - t, 4.f) : t));
    // Clamped again, since the content may have changed size during the glide.
    setOffset(std::clamp(motion_.to, minOffset(), 0.f));
    // Cleared before the callback, so that an override may start a new scroll there.
    stopScrolling();
    onScrollEnded();
}

void ScrollView::comeToRest() {
    // glideTo clamps the current offset to the nearer end, which makes this the spring back;
    // onScrollEnded() follows when that glide is done.
    if (overshoot() != 0) return glideTo(offset(), kSpringSeconds, true);
    stopScrolling();
    onScrollEnded();
}

// ---- Following the finger

void ScrollView::handlePress(const Touch& touch) {
    stopScrolling();
    setTouchBeganPosition(touch.location);
    pressed_ = true;
    childDrag_ = yielded_ = false;
    // From here on samples_ is never empty, so handleMove and releaseVelocity may use back().
    samples_ = {{deviceClock().steadySeconds(), along(toLocal(touch.location))}};
}

void ScrollView::handleMove(const Touch& touch) {
    if (!pressed_ || yielded_) return;
    const Sample sample{deviceClock().steadySeconds(), along(toLocal(touch.location))};
    // Taken before old samples are dropped, as after a pause the last one goes too.
    const float delta = sample.position - samples_.back().position;
    std::erase_if(samples_, [&](const Sample& old) { return old.time < sample.time - kFlingWindow; });
    samples_.push_back(sample);

    // Beyond an end, 20 units of finger travel move the content 9.
    const float wanted = offset() + (overshoot() == 0 ? delta : delta * kOvershootResistance);
    setOffset(bounce_ ? wanted : std::clamp(wanted, minOffset(), 0.f));
}

void ScrollView::handleRelease(const Touch&) {
    // Clearing pressed_ limits this to one fling per press. A yielded drag still calls onFling,
    // with speed 0, so that the content can settle.
    if (std::exchange(pressed_, false)) onFling(yielded_ ? 0 : releaseVelocity());
}

float ScrollView::releaseVelocity() const {
    const double seconds = samples_.back().time - samples_.front().time;
    // A lone sample, or a finger held still for over 0.1 seconds before lifting, gives no speed.
    if (seconds <= 0 || deviceClock().steadySeconds() - samples_.back().time > kFlingWindow) return 0;
    const float distance = samples_.back().position - samples_.front().position;
    const auto speed = static_cast<float>(distance / std::max(seconds, kShortestFling));
    return std::clamp(speed, -kMaxSpeed, kMaxSpeed);
}

void ScrollView::onFling(float velocity) {
    if (!inertia_ || overshoot() != 0 || std::abs(velocity) < kRestSpeed) return comeToRest();
    motion_ = {.kind = Motion::Kind::Coast, .velocity = velocity};
}

float ScrollView::toInches(float distance) {
    // Units become pixels, then inches: at scale 2 and 320 dots per inch, 7 units are 14 / 320 =
    // 0.04375.
    return distance * view().scaleX() / view().dotsPerInch();
}

void ScrollView::interceptTouch(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (!isTouchEnabled()) return Layout::interceptTouch(phase, sender, touch);

    if (phase == TouchPhase::Began) {
        handlePress(touch);
    } else if (phase == TouchPhase::Moved) {
        const Vec2 moved = touch.location - touchBeganPosition();
        // Once set, this holds for the rest of the touch, even if the finger returns. With a
        // pager, movement across the list counts too, as the pager may want it.
        childDrag_ |= toInches(pager_ ? moved.length() : std::abs(along(moved))) > kChildFocusCancelInches;
        if (!childDrag_) return;
        sender->setHighlighted(false);
    } else {
        handleRelease(touch);
    }
    // The pager hears of the move before the list follows it, so a yieldDrag() made in response
    // already stops this move.
    if (pager_) pager_->interceptTouch(phase, this, touch);
    if (phase == TouchPhase::Moved) handleMove(touch);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Layout::onTouchMoved(touch);
    handleMove(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Layout::onTouchEnded(touch);
    handleRelease(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    handleRelease(touch);
}

}  // namespace engine
