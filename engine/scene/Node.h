// An element of the scene graph: a transform, children in drawing order, and the actions, timers and listeners
// that live as long as it does. Children are placed from the node's lower-left corner whatever its anchor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

// Points are world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

class Node : public Ref {
public:
    Node() = default;
    ~Node() override;

    // ---- Tree

    // Makes a child that this node alone owns.
    template <class T, class... Args>
    T* add(int z, Args&&... args) {
        const RefPtr<T> child = makeRef<T>(std::forward<Args>(args)...);
        addChild(child.get(), z);
        return child.get();
    }
    // Drawn by depth, then by order of adding; a negative depth is behind this node. A null child is ignored.
    virtual void addChild(Node* child, int z);
    // Keeps the depth that the child has.
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    // Clean-up stops the actions, timers and listeners of the whole subtree. A node without other owners is freed
    // at once, or when its own callback returns. To re-parent, hold a RefPtr and remove without clean-up.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }

    Node* parent() const { return parent_; }
    // In drawing order.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    // A new depth puts the node last among those of that depth.
    void setZOrder(int z);
    int zOrder() const { return z_; }
    // Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // ---- Place and shape

    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }

    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor() const { return anchor_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    virtual Size contentSize() const { return contentSize_; }

    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    // Clockwise degrees.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    // Acts in the node's own space, on top of everything above.
    void setAdditionalTransform(const Transform& transform) { additional_ = transform; }
    void clearAdditionalTransform() { additional_.reset(); }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    // In the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect{{}, contentSize()}); }
    bool containsWorldPoint(Vec2 world) const;

    // ---- Look

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    bool isVisibleWithAncestors() const;

    // 0 to 255.
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    int opacity() const { return color_.a; }
    // The tint; its alpha is ignored.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    Color color() const { return {color_.r, color_.g, color_.b}; }
    // Whether the children take on this node's opacity and tint. Off by default, on for widgets.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    // Tint and opacity with what the ancestors pass down.
    Color displayedColor() const;

    // ---- Time. All of it waits while the node is not in the running scene.

    // Start values are read now; the first step comes with the next action phase. A null action is ignored.
    Action* runAction(ActionPtr action);
    Action* runAction(ActionPtr action, int tag);
    // A wait, then the function, as one action.
    Action* runAfter(float seconds, std::function<void()> function, int tag = kNoTag);
    void stopAction(Action* action);
    // The oldest action with the tag, or all of them.
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    const std::vector<ActionPtr>& actions() const { return actions_; }
    int runningActionCount() const { return static_cast<int>(actions_.size()); }

    // Asks for update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Calls `tick` with the time since its last call, every `interval` seconds and at most once a frame.
    // Scheduling a key again replaces its timer.
    void schedule(std::string_view key, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // ---- Input

    // The node is then asked for every touch that nothing above it swallowed, even while it is hidden.
    void listenToTouches(bool swallow = true);
    void stopListeningToTouches() { listensToTouches_ = false; }
    bool listensToTouches() const { return listensToTouches_; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowTouches(bool swallow) { swallowsTouches_ = swallow; }
    // Returns whether the node takes the touch, and with it the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // What onTouchBegan would answer, without its effects: the mouse wheel and the driver ask this. By default,
    // whether the point is on the visible node; a listener that takes touches beyond its size overrides it.
    virtual bool wouldTakeTouch(Vec2 world) const { return isVisibleWithAncestors() && containsWorldPoint(world); }

    void listenToKeys() { listensToKeys_ = true; }
    bool listensToKeys() const { return listensToKeys_; }
    virtual void onKeyPressed(int /*keyCode*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

    // Named events (Input::dispatchEvent). The listener ends with the node; the number returned ends it earlier.
    int listenToEvent(std::string_view name, std::function<void()> handler);
    void stopListeningToEvent(int listener);

    // ---- Life cycle. An override calls its base, which passes the call on to the children.

    virtual void onEnter();
    virtual void onEnterFinished();
    virtual void onExit();
    virtual void cleanup();

    // ---- Drawing

    void visit(Renderer& renderer, const Transform& parentToWorld, Color inherited = kWhite);
    // A culled node is not drawn, and is otherwise as visible as before.
    void setCulled(bool culled) { culled_ = culled; }

protected:
    // Draws the node itself; `color` is its displayed tint and opacity.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/, Color /*color*/) {}
    // Draws the node among its children. Clipping nodes wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld, Color color);
    Color colorForChildren(Color own) const;

private:
    friend class Input;
    friend class Scheduler;

    struct Timer : Ref {
        Node* owner = nullptr;
        std::string key;
        float interval = 0;
        double elapsed = 0;
        std::function<void(float)> tick;
        int slot = kNoSlot;
    };
    struct EventListener {
        std::string name;
        std::function<void()> handler;
    };

    void insertChild(RefPtr<Node> child);
    template <class Call>
    void forEachChild(Call call);
    void unscheduleAll();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<ActionPtr> actions_;
    std::vector<RefPtr<Timer>> timers_;
    std::vector<EventListener> eventListeners_;
    std::optional<Transform> additional_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    int updateSlot_ = kNoSlot;
    Color color_;
    bool visible_ = true;
    bool culled_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool listensToTouches_ = false;
    bool swallowsTouches_ = true;
    bool listensToKeys_ = false;
};

// The root of what is on screen, as large as the view.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
