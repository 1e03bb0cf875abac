/*
 * Keeps a tree of reference-counted nodes, where a node owns its children and points back to its
 * parent without owning it. Children stay sorted by depth, and drawing relies on that order. A
 * node enters the running scene in two passes, onEnter and then onEnterFinished, and leaves it in
 * one. Actions, timers and updates are also registered with the scheduler, so both sides must
 * change together. Hooks may change the tree or the lists, so the loops that run them work on
 * copies.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The derived part is gone by now, so the actions are dropped without their stop hooks.
Node::~Node() {
    for (const ActionPtr& action : actions_) {
        scheduler().actions_.remove(action.get());
        // An action held elsewhere can outlive the node, so it must not keep a pointer to it.
        action->target_ = nullptr;
    }
    unscheduleAll();
    // One at a time, because a child's destructor may remove its siblings.
    while (!children_.empty()) {
        const RefPtr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
    }
}

// ---- Tree

void Node::addChild(Node* child, int z) {
    if (!child) return;
    const RefPtr<Node> kept = child;
    // Without clean-up, so a moved child keeps its actions and timers. This can drop the old
    // parent's reference, which is why one is held above.
    child->removeFromParent(false);
    child->z_ = z;
    child->parent_ = this;
    insertChild(kept);
    if (!running_) return;
    child->onEnter();
    // onEnter may have taken the child out again. If this node has not finished entering, its own
    // onEnterFinished reaches the child later.
    if (entered_ && child->running_) child->onEnterFinished();
}

void Node::insertChild(RefPtr<Node> child) {
    // The first place after all equal depths: among -1, 0, 0, 2 a new 0 goes just before the 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const RefPtr<Node>& n) { return n->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    const RefPtr<Node> kept = child;
    // Unlinked before the hooks run, so they see no parent and a repeated removal does nothing.
    std::erase(children_, kept);
    child->parent_ = nullptr;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) Node::removeChild(children_.back().get(), cleanup);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const RefPtr<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    // An unchanged depth keeps the node's place among its equals. A changed one moves it without
    // exit or enter hooks.
    if (std::exchange(z_, z) == z || !parent_) return;
    const RefPtr<Node> kept = this;
    std::erase(parent_->children_, kept);
    parent_->insertChild(kept);
}

// ---- Place and look

Transform Node::toParentTransform() const {
    Transform transform = Transform::from(position_, -toRadians(rotation_), scale_);
    if (anchor_ != Vec2{}) {
        const Size size = contentSize();
        // position_ is where the anchor lands, so the origin has to be shifted. With size 100 by
        // 50, anchor (0.5, 0.5), position (200, 100), scale 2 and no rotation, the point (-50,
        // -25) lands on (100, 50), the new origin.
        const Vec2 corner = transform.apply(Vec2{-anchor_.x * size.width, -anchor_.y * size.height});
        transform.tx = corner.x;
        transform.ty = corner.y;
    }
    return additional_ ? transform * *additional_ : transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Size size = contentSize();
    return size.width > 0 && size.height > 0 && Rect{{}, size}.contains(toLocal(world));
}

bool Node::isVisibleWithAncestors() const {
    return visible_ && (!parent_ || parent_->isVisibleWithAncestors());
}

Color Node::displayedColor() const {
    return parent_ ? color_ * parent_->colorForChildren(parent_->displayedColor()) : color_;
}

Color Node::colorForChildren(Color own) const {
    // What does not cascade is passed as white, which leaves the child's own value alone. With
    // opacity alone cascading, red at alpha 128 passes on white at alpha 128.
    Color passed = cascadeColor_ ? own : kWhite;
    passed.a = cascadeOpacity_ ? own.a : kWhite.a;
    return passed;
}

// ---- Time

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    // Stopped where it ran before, so that an action is in one node's list at a time.
    if (Node* previous = action->target()) previous->stopAction(action.get());
    actions_.push_back(action);
    scheduler().actions_.add(action.get());
    action->start(this);
    return action.get();
}

Action* Node::runAction(ActionPtr action, int tag) {
    if (action) action->setTag(tag);
    return runAction(std::move(action));
}

Action* Node::runAfter(float seconds, std::function<void()> function, int tag) {
    return runAction(act::sequence(act::delay(seconds), act::call(std::move(function))), tag);
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions_, action, &ActionPtr::get);
    if (found == actions_.end()) return;
    // Held here and taken off the list first, so stop() may call back into the node without
    // finding the action again or freeing it.
    const ActionPtr kept = std::move(*found);
    actions_.erase(found);
    scheduler().actions_.remove(action);
    action->stop();
}

void Node::stopAllActionsByTag(int tag) {
    // stopAction() erases from actions_, so the loop needs a copy. An action that a hook has
    // already stopped is no longer found and is skipped.
    for (const ActionPtr& action : std::vector(actions_)) {
        if (action->tag() == tag) stopAction(action.get());
    }
}

void Node::stopAllActions() {
    if (actions_.empty()) return;
    for (const ActionPtr& action : std::vector(actions_)) stopAction(action.get());
}

Action* Node::actionByTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, [](const ActionPtr& action) { return action->tag(); });
    return found == actions_.end() ? nullptr : found->get();
}

void Node::scheduleUpdate() {
    scheduler().updates_.add(this);
}

void Node::unscheduleUpdate() {
    if (updateSlot_ != kNoSlot) scheduler().updates_.remove(this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
    unschedule(key);
    const RefPtr<Timer>& timer = timers_.emplace_back(makeRef<Timer>());
    timer->owner = this;
    timer->key = key;
    timer->interval = interval;
    timer->tick = std::move(tick);
    scheduler().timers_.add(timer.get());
}

void Node::unschedule(std::string_view key) {
    const auto found = std::ranges::find_if(timers_, [key](const RefPtr<Timer>& timer) { return timer->key == key; });
    if (found == timers_.end()) return;
    scheduler().timers_.remove(found->get());
    timers_.erase(found);
}

bool Node::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const RefPtr<Timer>& timer) { return timer->key == key; });
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    for (const RefPtr<Timer>& timer : std::exchange(timers_, {})) scheduler().timers_.remove(timer.get());
}

// ---- Input

void Node::listenToTouches(bool swallow) {
    listensToTouches_ = true;
    swallowsTouches_ = swallow;
}

int Node::listenToEvent(std::string_view name, std::function<void()> handler) {
    eventListeners_.push_back({std::string(name), std::move(handler)});
    return static_cast<int>(eventListeners_.size()) - 1;
}

void Node::stopListeningToEvent(int listener) {
    // Blanked, not erased, because the numbers are positions: after ending 1 of 0, 1 and 2,
    // listener 2 is still 2.
    if (listener >= 0 && listener < std::ssize(eventListeners_)) eventListeners_[listener] = {};
}

// ---- Life cycle

// Over a copy, because a child may add or remove siblings.
template <class Call>
void Node::forEachChild(Call call) {
    if (children_.empty()) return;
    for (const RefPtr<Node>& child : std::vector(children_)) {
        // The copy keeps removed children alive, and this check skips them.
        if (child->parent_ == this) call(*child);
    }
}

void Node::onEnter() {
    running_ = true;
    forEachChild([](Node& child) {
        // A child added during onEnter has already entered through addChild().
        if (!child.running_) child.onEnter();
    });
}

void Node::onEnterFinished() {
    entered_ = true;
    forEachChild([](Node& child) {
        if (!child.entered_) child.onEnterFinished();
    });
}

void Node::onExit() {
    running_ = entered_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    listensToTouches_ = listensToKeys_ = false;
    eventListeners_.clear();
    forEachChild([](Node& child) { child.cleanup(); });
}

// ---- Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld, Color inherited) {
    if (visible_ && !culled_) drawTree(renderer, parentToWorld * toParentTransform(), color_ * inherited);
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld, Color color) {
    const Color passed = colorForChildren(color);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toWorld, passed);
    // A fully transparent node still visits its children, which may not inherit its opacity. The
    // loops use the live list, so drawing must not add or remove children.
    if (color.a > 0) draw(renderer, toWorld, color);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld, passed);
}

Scene::Scene() {
    setContentSize(view().size());
}

}  // namespace engine
