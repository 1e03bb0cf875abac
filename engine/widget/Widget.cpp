/*
 * Turns the touches a widget is offered into highlighting, clicks and reports, and stacks the
 * children of layouts. A touch runs from onTouchBegan through onTouchMoved to onTouchEnded or
 * onTouchCancelled, and each step passes through announce, which tells the widget ancestors first
 * and the widget's own listener second. Layouts do not rearrange on the spot when they change:
 * they queue in awaitingLayout, which they all share, until layoutRequested empties it.
 */
#include "engine/widget/Widget.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Holds counted references, so a layout dropped by its parent before its turn is still alive when
// the turn comes.
std::vector<RefPtr<Layout>> awaitingLayout;

}  // namespace

Widget::Widget() {
    setAnchor(anchor::kMiddle);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled) return listenToTouches(swallowsTouches());
    stopListeningToTouches();
    setHighlighted(false);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    // The exchange stores the new value before refreshLook reads it, and setting the same value
    // again refreshes nothing.
    if (std::exchange(bright_, bright) != bright) refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) refreshLook();
}

void Widget::refreshLook() {
    // The disabled look outranks the pressed one: a highlighted widget that is not bright shows as
    // disabled.
    if (!bright_) {
        showDisabled();
    } else if (highlighted_) {
        showPressed();
    } else {
        showNormal();
    }
}

Widget* Widget::widgetParent() const {
    // Steps over plain nodes, so a button in a bare Node in a list still finds the list.
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::interceptTouch(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (Widget* above = widgetParent()) above->interceptTouch(phase, sender, touch);
}

bool Widget::wouldTakeTouch(Vec2 world) const {
    if (!enabled_ || !isVisibleWithAncestors() || !hitTest(world)) return false;
    // Each widget ancestor is asked as well: a button scrolled out of a clipping layout refuses
    // the touch even where its own box is hit.
    for (const Widget* above = widgetParent(); above; above = above->widgetParent()) {
        if (!above->enabled_ || !above->letsThrough(world)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!wouldTakeTouch(touch.location)) return false;
    touchBegan_ = touch.location;
    setHighlighted(true);
    announce(TouchPhase::Began, touch);
    return true;
}

// A widget that a list carries along under the finger has lost its highlight for good: the finger never comes back.
void Widget::onTouchMoved(const Touch& touch) {
    // Once the highlight is off, only a move from outside to inside brings it back; a move that
    // starts inside leaves it off.
    if (highlighted_ || (regainsHighlight() && !hitTest(touch.previous))) setHighlighted(hitTest(touch.location));
    announce(TouchPhase::Moved, touch);
}

// A widget that was disabled or hidden while it was held does not click.
void Widget::onTouchEnded(const Touch& touch) {
    // Decided before the announcement, because a listener called there may disable or hide the
    // widget.
    const bool clicks = highlighted_ && enabled_ && isVisibleWithAncestors();
    announce(clicks ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    setHighlighted(false);
    if (clicks) onClick();
}

void Widget::onTouchCancelled(const Touch& touch) {
    announce(TouchPhase::Cancelled, touch);
    setHighlighted(false);
}

// Through a copy, because a listener may replace itself.
void Widget::onClick() {
    if (const auto listener = onClick_) listener(this);
}

void Widget::announce(TouchPhase phase, const Touch& touch) {
    // The qualified call skips this widget's own override, so a list touched directly does not
    // take the touch for one on a child.
    if (propagatesTouches_) Widget::interceptTouch(phase, this, touch);
    if (const auto listener = onTouch_) listener(this, phase);
}

Layout::Layout(Size size, Type type) : Layout() {
    type_ = type;
    setContentSize(size);
}

void Layout::setLayoutType(Type type) {
    type_ = type;
    requestLayout();
}

void Layout::addChild(Node* child, int z) {
    Widget::addChild(child, z);
    if (type_ != Type::Absolute) requestLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    if (type_ != Type::Absolute) requestLayout();
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (type_ != Type::Absolute) requestLayout();
}

void Layout::requestLayout() {
    // The flag keeps a layout from queueing again for every child added before the next pass.
    if (!std::exchange(layoutRequested_, true)) awaitingLayout.emplace_back(this);
}

void Layout::layoutNow() {
    // Cleared first, so that a request made while arranging queues the layout again instead of
    // being lost.
    layoutRequested_ = false;
    arrange();
}

void Layout::layoutRequested() {
    while (!awaitingLayout.empty()) {
        // Arranging may queue more layouts, which would upset a loop over the live vector. Each
        // round therefore takes the whole queue, and the rounds go on until one adds nothing.
        for (const RefPtr<Layout>& layout : std::exchange(awaitingLayout, {})) {
            layout->layoutIfRequested();
        }
    }
}

void Layout::arrange() {
    if (type_ == Type::Absolute) return;
    // The y axis points up. In a vertical layout 100 high, children 30 and 20 high get their lower
    // edges at 70 and 50.
    Vec2 topLeft{0, contentSize().height};
    for (const RefPtr<Node>& child : children()) {
        if (!dynamic_cast<Widget*>(child.get())) continue;
        const Size size = child->contentSize();
        placeBox(*child, {topLeft.x, topLeft.y - size.height});
        topLeft += type_ == Type::Vertical ? Vec2{0, -size.height} : Vec2{size.width, 0};
    }
}

void Layout::placeBox(Node& node, Vec2 corner) {
    const Size size = node.contentSize();
    // A node's position is that of its anchor point: a 40x30 box with anchor (0.5, 0.5) and its
    // corner at (0, 70) is placed at (20, 85).
    node.setPosition(corner + Vec2{node.anchor().x * size.width, node.anchor().y * size.height});
}

void Layout::drawTree(Renderer& renderer, const Transform& toWorld, Color color) {
    if (clipping_) renderer.pushClipRect(toWorld.apply(Rect{{}, contentSize()}));
    Widget::drawTree(renderer, toWorld, color);
    if (clipping_) renderer.popClipRect();
}

}  // namespace engine
