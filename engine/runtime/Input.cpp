/*
 * Finds the nodes that want an event by walking the running scene's tree, then calls their
 * handlers from the topmost down. A touch is offered to nodes once, when it begins; those that
 * accept it are kept in takers_, and they alone hear of its moves and its end. Keys and named
 * events look up their listeners anew at each call.
 */
#include "engine/runtime/Input.h"

#include "engine/runtime/Runtime.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

using Filter = bool (*)(const Node&);

// Relies on children being in rising z order. Those at zero or above come before the node and
// negative ones after it, each group from its back: z orders -1, 0 and 2 give 2, 0, the node, -1.
void collect(Node& node, Filter wanted, std::vector<RefPtr<Node>>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, wanted, found);
    if (wanted(node)) found.emplace_back(&node);
    for (; child != children.rend(); ++child) collect(**child, wanted, found);
}

// In reverse drawing order. The list is a snapshot, so listeners may come and go while it is walked.
std::vector<RefPtr<Node>> listeners(Filter wanted) {
    std::vector<RefPtr<Node>> found;
    if (Scene* scene = runtime().runningScene()) collect(*scene, wanted, found);
    return found;
}

bool takesTouches(const Node& node) {
    return node.isRunning() && node.listensToTouches();
}
bool takesKeys(const Node& node) {
    return node.isRunning() && node.listensToKeys();
}

}  // namespace

void Input::touchBegan(Vec2 point) {
    // A touch that never got its end is cancelled here, so that its takers do not mix with the new
    // ones.
    touchCancelled();
    if (!enabled_) return;
    Layout::layoutRequested();
    touch_ = {point, point, point};
    for (const RefPtr<Node>& node : listeners(takesTouches)) {
        // Asked again, since a node called earlier in this walk may have stopped this one or its
        // listening.
        if (!takesTouches(*node) || !node->onTouchBegan(touch_)) continue;
        takers_.push_back(node);
        if (node->swallowsTouches()) break;
    }
}

void Input::touchMoved(Vec2 point) {
    if (!enabled_) return;
    moveTo(point);
    deliver(takers_, &Node::onTouchMoved);
}

void Input::touchEnded(Vec2 point) {
    moveTo(point);
    // takers_ is emptied before a handler runs, so a handler that cancels the touch cannot reach
    // the same takers twice.
    deliver(std::exchange(takers_, {}), enabled_ ? &Node::onTouchEnded : &Node::onTouchCancelled);
}

void Input::touchCancelled() {
    deliver(std::exchange(takers_, {}), &Node::onTouchCancelled);
}

void Input::moveTo(Vec2 point) {
    touch_.previous = std::exchange(touch_.location, point);
}

void Input::deliver(std::vector<RefPtr<Node>> takers, void (Node::*handler)(const Touch&)) {
    for (const RefPtr<Node>& node : takers) {
        if (takesTouches(*node)) (node.get()->*handler)(touch_);
    }
}

void Input::keyPressed(int keyCode) {
    sendKey(keyCode, &Node::onKeyPressed);
}

void Input::keyReleased(int keyCode) {
    sendKey(keyCode, &Node::onKeyReleased);
}

void Input::sendKey(int keyCode, void (Node::*handler)(int)) {
    if (!enabled_) return;
    for (const RefPtr<Node>& node : listeners(takesKeys)) {
        if (takesKeys(*node)) (node.get()->*handler)(keyCode);
    }
}

void Input::wheel(Vec2 point, float distance) {
    if (!enabled_ || !takers_.empty()) return;
    // Climbs from the topmost node, passing over horizontal or disabled lists, so that a wheel
    // over a button inside a list still scrolls the list.
    for (Node* node = nodeAt(point); node; node = node->parent()) {
        auto* list = dynamic_cast<ScrollView*>(node);
        if (!list || !list->isTouchEnabled() || list->direction() != ScrollView::Direction::Vertical) continue;
        return list->scrollByWheel(distance);
    }
}

void Input::dispatchEvent(std::string_view name) {
    for (const RefPtr<Node>& node : listeners([](const Node& n) { return !n.eventListeners_.empty(); })) {
        for (std::size_t i = 0; i < node->eventListeners_.size(); ++i) {
            // The copy and the index let a handler alter this very list while it runs.
            const Node::EventListener listener = node->eventListeners_[i];
            if (listener.name == name && listener.handler) listener.handler();
        }
    }
}

Node* Input::nodeAt(Vec2 point) const {
    for (const RefPtr<Node>& node : listeners(takesTouches)) {
        if (node->swallowsTouches() && node->wouldTakeTouch(point)) return node.get();
    }
    return nullptr;
}

}  // namespace engine
