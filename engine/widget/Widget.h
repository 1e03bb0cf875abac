// The base of the touchable interface elements. A widget takes a touch when it and all its ancestors are visible and
// enabled; a click is a release while it is highlighted. It tells its widget ancestors of every touch, which is how a
// list scrolls under its buttons.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    // Anchored at its middle, with touch off, passing opacity and colour on to its children.
    Widget();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listensToTouches(); }
    // Also sets the brightness.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright shows its disabled look, and still takes touches while it is enabled.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setPropagateTouches(bool propagate) { propagatesTouches_ = propagate; }

    void setClickListener(std::function<void(Widget* sender)> listener) { onClick_ = std::move(listener); }
    bool hasClickListener() const { return static_cast<bool>(onClick_); }
    void setTouchListener(std::function<void(Widget* sender, TouchPhase)> listener) { onTouch_ = std::move(listener); }

    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    // Where the present touch began, in world coordinates.
    Vec2 touchBeganPosition() const { return touchBegan_; }
    Widget* widgetParent() const;

    // A touch on a widget below this one. By default it is passed further up.
    virtual void interceptTouch(TouchPhase phase, Widget* sender, const Touch& touch);

    bool wouldTakeTouch(Vec2 world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Called when the look changes.
    virtual void showNormal() {}
    virtual void showPressed() {}
    virtual void showDisabled() {}
    // The release step: calls the click listener.
    virtual void onClick();
    // Whether a finger that slid off and comes back highlights the widget again.
    virtual bool regainsHighlight() const { return true; }
    // Whether a touch there can reach the children; a clipping widget says no outside itself.
    virtual bool letsThrough(Vec2 /*world*/) const { return true; }

    void refreshLook();
    void setTouchBeganPosition(Vec2 world) { touchBegan_ = world; }

private:
    void announce(TouchPhase phase, const Touch& touch);

    std::function<void(Widget*)> onClick_;
    std::function<void(Widget*, TouchPhase)> onTouch_;
    Vec2 touchBegan_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool propagatesTouches_ = true;
};

// A widget that holds others, anchored at its bottom left. It can stack its widget children and clip them.
class Layout : public Widget {
public:
    enum class Type {
        Absolute,
        Vertical,    // from the top down, at the left edge
        Horizontal,  // from the left, at the top edge
    };

    Layout() { setAnchor(anchor::kBottomLeft); }
    explicit Layout(Size size, Type type = Type::Absolute);

    // Only children that are widgets are stacked.
    void setLayoutType(Type type);
    void setClipping(bool clipping) { clipping_ = clipping; }

    using Node::addChild;
    void addChild(Node* child, int z) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(Size size) override;

    // Lays out before the next frame is drawn, or at once.
    void requestLayout();
    void layoutNow();
    void layoutIfRequested() {
        if (layoutRequested_) layoutNow();
    }
    static void layoutRequested();

protected:
    virtual void arrange();
    bool letsThrough(Vec2 world) const override { return !clipping_ || containsWorldPoint(world); }
    void drawTree(Renderer& renderer, const Transform& toWorld, Color color) override;
    // Moves a node so that its box's lower-left corner is there, whatever its anchor.
    static void placeBox(Node& node, Vec2 corner);

private:
    Type type_ = Type::Absolute;
    bool clipping_ = false;
    bool layoutRequested_ = false;
};

}  // namespace engine
