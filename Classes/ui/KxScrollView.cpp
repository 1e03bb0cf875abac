/*
 * Scrolls a container node inside a clipped view; the content offset is simply the container's
 * position. A drag goes through Slide, which moves the container and records a speed. Lifting the
 * finger starts Decelerate, which spends that speed frame by frame and then lets relocateContainer
 * spring the content back into range. Animated moves run as an action on the container and finish
 * in EndGlide. Code that moves the container must also refresh the scroll bar, which
 * setContainerPosition does in one step.
 */
#include "Classes/ui/KxScrollView.h"

#include <cmath>
#include <limits>

#include "Classes/ui/KxScrollBar.h"
#include "engine/render/Renderer.h"

namespace act = engine::act;

namespace {

constexpr engine::Color kTint{255, 0, 128, 128};
constexpr float kOvershootShare = 0.1f;  // Of the view.
constexpr float kSpringSeconds = 0.15f;
constexpr float kSmallestDrag = 0.5f;
constexpr float kFriction = 0.95f;
constexpr float kRestingSpeed = 1;
constexpr int kGlideTag = 1;
constexpr char kDecelerateTimer[] = "decelerate";
constexpr char kGlideBarTimer[] = "glide bar";
constexpr float kFar = std::numeric_limits<float>::infinity();

float WithoutJitter(float drag) {
    return std::abs(drag) <= kSmallestDrag ? 0 : drag;
}

}  // namespace

KxScrollView::KxScrollView(bool tinted)
    : ColorLayer(tinted ? kTint : engine::kTransparent), m_pContainer(add<engine::Node>(0)) {
    listenToTouches();
}

KxScrollView::~KxScrollView() {
    if (m_pScrollBar) m_pScrollBar->setScrollView(nullptr);
}

void KxScrollView::Init(engine::Size viewSize, engine::Size containerSize) {
    setContentSize(viewSize);
    // Content hangs down from the container's origin, so this offset shows its top edge at the top
    // of the view.
    m_pContainer->setPosition(0, viewSize.height);
    setContainerSize(containerSize);
}

void KxScrollView::setContainer(engine::Node* container) {
    // Without this check the current container would be added a second time and then removed.
    if (container == m_pContainer) return;
    container->setPosition(getContentOffset());
    addChild(container);
    std::exchange(m_pContainer, container)->removeFromParent();
}

void KxScrollView::setContainerSize(engine::Size size) {
    m_ContainerSize = size;
    UpdateScrollBar();
}

engine::Rect KxScrollView::getViewRect() const {
    return toWorldTransform().apply(engine::Rect{{}, contentSize()});
}

// A view of 200 by 300 over a container of 500 by 900 gives -300 by 300: the right edge of the
// content on x, its top on y.
engine::Vec2 KxScrollView::minContainerOffset() const {
    return {contentSize().width - m_ContainerSize.width, contentSize().height};
}

// A container smaller than the view keeps to the view's top left.
engine::Vec2 KxScrollView::Clamp(engine::Vec2 offset, engine::Vec2 overshoot) const {
    const engine::Vec2 low = minContainerOffset();
    const engine::Vec2 high = maxContainerOffset();
    // std::clamp needs a lower bound no greater than the upper one. The min and max keep that true
    // when the container is smaller than the view and the two limits change places.
    return {std::clamp(offset.x, std::min(low.x, high.x) - overshoot.x, high.x + overshoot.x),
            std::clamp(offset.y, low.y - overshoot.y, std::max(low.y, high.y) + overshoot.y)};
}

void KxScrollView::setContentOffset(engine::Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kSpringSeconds);
    } else {
        setContainerPosition(m_bBounce ? offset : Clamp(offset));
    }
}

// The container moves by itself; the bar follows it every frame until a finger comes down.
void KxScrollView::setContentOffsetInDuration(engine::Vec2 offset, float duration) {
    // Stopping by tag ends only an earlier glide and leaves the container's other actions running.
    // The stopped glide never reaches its EndGlide.
    m_pContainer->stopActionByTag(kGlideTag);
    m_pContainer->runAction(act::sequence(act::moveTo(duration, offset), act::call([this] { EndGlide(); })), kGlideTag);
    schedule(kGlideBarTimer, 0, [this](float) {
        if (m_bTouching) {
            unschedule(kGlideBarTimer);
            return;
        }
        UpdateScrollBar();
    });
}

void KxScrollView::EndGlide() {
    unschedule(kGlideBarTimer);
    const engine::Vec2 reached = getContentOffset();
    // Only a y above the range is pulled back; x, and a y below the range, stay where the glide
    // left them.
    setContainerPosition({reached.x, std::min(reached.y, Clamp(reached).y)});
}

void KxScrollView::setContainerPosition(engine::Vec2 point) {
    m_pContainer->setPosition(point);
    UpdateScrollBar();
}

void KxScrollView::relocateContainer(bool animated) {
    const engine::Vec2 offset = getContentOffset();
    engine::Vec2 inside = Clamp(offset);
    // The axis that does not scroll keeps its offset, even one outside the range.
    if (m_eDirection == SCROLL_HORIZONTAL) inside.y = offset.y;
    if (m_eDirection == SCROLL_VERTICAL) inside.x = offset.x;
    if (inside != offset) setContentOffset(inside, animated);
}

void KxScrollView::UpdateScrollBar() {
    if (m_pScrollBar) m_pScrollBar->setBarRefresh();
}

void KxScrollView::setVisible(bool visible) {
    ColorLayer::setVisible(visible);
    // The bar is not a child of this view, so it does not inherit its visibility.
    if (m_pScrollBar) m_pScrollBar->setVisible(visible);
}

bool KxScrollView::onTouchBegan(const engine::Touch& touch) {
    if (!wouldTakeTouch(touch.location)) return false;
    m_bMoved = false;
    // Also ends a running deceleration, which checks this flag on its next tick.
    m_bTouching = true;
    m_LastPoint = toLocal(touch.location);
    m_Speed = {};
    return true;
}

void KxScrollView::onTouchMoved(const engine::Touch& touch) {
    m_bMoved = true;
    const engine::Vec2 point = toLocal(touch.location);
    // The last point moves on even while scrolling is locked, so that unlocking in mid-drag causes
    // no jump.
    const engine::Vec2 drag = point - std::exchange(m_LastPoint, point);
    if (IsScrollLock()) return;
    Slide({m_eDirection == SCROLL_VERTICAL ? 0 : WithoutJitter(drag.x),
           m_eDirection == SCROLL_HORIZONTAL ? 0 : WithoutJitter(drag.y)});
}

void KxScrollView::onTouchEnded(const engine::Touch&) {
    // A tap without movement starts no deceleration.
    if (m_bMoved && !IsScrollLock()) schedule(kDecelerateTimer, 0, [this](float) { Decelerate(); });
    m_bMoved = m_bTouching = false;
}

void KxScrollView::onTouchCancelled(const engine::Touch&) {
    if (!isVisible()) return;
    m_bMoved = m_bTouching = false;
}

engine::Vec2 KxScrollView::Overshoot() const {
    const engine::Size overshoot = contentSize() * kOvershootShare;
    return {overshoot.width, overshoot.height};
}

bool KxScrollView::AtLimit(engine::Vec2 offset, engine::Vec2 margin) const {
    // Clamping the infinities yields the limits themselves, so they are always the ones Clamp
    // applies.
    const engine::Vec2 lowest = Clamp({-kFar, -kFar}, margin);
    const engine::Vec2 highest = Clamp({kFar, kFar}, margin);
    const bool onX = m_eDirection != SCROLL_VERTICAL && (offset.x <= lowest.x || offset.x >= highest.x);
    const bool onY = m_eDirection != SCROLL_HORIZONTAL && (offset.y <= lowest.y || offset.y >= highest.y);
    return onX || onY;
}

// Moves the container with the finger as far as the overshoot allows; what is left of the step is the speed.
void KxScrollView::Slide(engine::Vec2 step) {
    const engine::Vec2 wanted = getContentOffset() + step;
    const engine::Vec2 allowed = Clamp(wanted, Overshoot());
    // The part of the step that was cut off is taken from the speed: a step of 30 that ends 10
    // past the limit leaves 20.
    m_Speed = step + (allowed - wanted);
    setContainerPosition(m_bBounce ? allowed : Clamp(allowed));
}

// Without bouncing the exact range takes the place of the overshoot limits.
void KxScrollView::Decelerate() {
    if (m_bTouching) {
        unschedule(kDecelerateTimer);
        return;
    }
    const engine::Vec2 margin = m_bBounce ? Overshoot() : engine::Vec2{};
    const engine::Vec2 wanted = getContentOffset() + m_Speed;
    const engine::Vec2 reached = Clamp(wanted, margin);
    // As in Slide, a limit uses up the speed beyond it; then friction applies. A free speed of 20
    // falls to 19, then 18.05, until both axes are at 1 or less.
    m_Speed = (reached - wanted + m_Speed) * kFriction;
    setContainerPosition(reached);
    const bool atRest = std::abs(m_Speed.x) <= kRestingSpeed && std::abs(m_Speed.y) <= kRestingSpeed;
    // Reaching the overshoot limit ends the glide at once, whatever speed is left, and the spring
    // back begins.
    if (atRest || AtLimit(reached, margin)) {
        unschedule(kDecelerateTimer);
        relocateContainer(true);
    }
}

void KxScrollView::drawTree(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Color color) {
    // The clip covers the whole subtree and is given in world coordinates. Push and pop must stay
    // paired around the drawing.
    if (m_bClipping) renderer.pushClipRect(getViewRect());
    ColorLayer::drawTree(renderer, toWorld, color);
    if (m_bClipping) renderer.popClipRect();
}
