// A clipped window on a larger inner container that the finger drags, with inertia and bounce.
// The container's position runs from y = view height - content height (showing the top) to 0, and from x = 0 to
// view width - content width; every move goes through its virtual setPosition.
#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };

    // How far a finger moves before a press on a child becomes a drag.
    static constexpr float kChildFocusCancelInches = 0.04375f;

    // `inner` replaces the plain inner container, for one that watches or limits its moves.
    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical, Layout* inner = nullptr);

    Direction direction() const { return direction_; }
    void setBounce(bool bounce) { bounce_ = bounce; }
    void setInertia(bool inertia) { inertia_ = inertia; }
    // The pager around this list: it is told of drags on the list's children too, with the list as the sender.
    void setPager(ScrollView* pager) { pager_ = pager; }

    Layout* innerContainer() const { return inner_; }
    // Never smaller than the view. The top edge of the content stays where it is.
    void setInnerSize(Size size);
    Size innerSize() const { return inner_->contentSize(); }
    void setInnerPosition(Vec2 position) { inner_->setPosition(position); }
    Vec2 innerPosition() const { return inner_->position(); }

    // Moves the container there, held inside its range; at once for 0 seconds. Attenuated, it slows to a stop.
    void scrollTo(Vec2 innerPosition, float seconds = 0, bool attenuated = true);
    void scrollToTop(float seconds = 0);
    void scrollToBottom(float seconds = 0);
    // As a mouse wheel does; a positive distance moves the content up.
    void scrollByWheel(float distance);
    void stopScrolling() { motion_ = {}; }
    bool isScrolling() const { return motion_.kind != Motion::Kind::None; }
    // Stops following the finger for the rest of this touch, because something else has taken the drag.
    void yieldDrag() { yielded_ = true; }

    // Children go into the inner container.
    using Node::addChild;
    void addChild(Node* child, int z) override { inner_->addChild(child, z); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override { inner_->removeAllChildren(cleanup); }
    void setContentSize(Size size) override;

    void interceptTouch(TouchPhase phase, Widget* sender, const Touch& touch) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void update(float seconds) override;

protected:
    // The three steps of a drag, for an override of interceptTouch.
    void handlePress(const Touch& touch);
    void handleMove(const Touch& touch);
    void handleRelease(const Touch& touch);
    // A distance in design units on this device's screen.
    static float toInches(float distance);

    // The finger was lifted at this speed along the axis, in units a second: coasts or springs back.
    virtual void onFling(float velocity);
    // A scrollTo, a coast or a spring has come to rest.
    virtual void onScrollEnded() {}

    // The container's position along the scrolling axis, and its range.
    float offset() const;
    float minOffset() const;
    float along(Vec2 vector) const { return direction_ == Direction::Vertical ? vector.y : vector.x; }
    void glideTo(float offset, float seconds, bool attenuated);

private:
    struct Motion {
        enum class Kind { None, Coast, Glide } kind = Kind::None;
        float velocity = 0;
        float from = 0, to = 0, elapsed = 0, seconds = 0;
        bool attenuated = true;
    };
    struct Sample {
        double time;
        float position;
    };

    void resizeInner(Size size, float hiddenAbove);
    void setOffset(float offset);
    float overshoot() const { return offset() - std::clamp(offset(), minOffset(), 0.f); }
    float releaseVelocity() const;
    void coast(float seconds);
    void glide(float seconds);
    void comeToRest();

    Layout* inner_;
    ScrollView* pager_ = nullptr;
    Direction direction_;
    Motion motion_;
    std::vector<Sample> samples_;
    bool bounce_ = false;
    bool inertia_ = true;
    bool pressed_ = false;
    bool childDrag_ = false;
    bool yielded_ = false;
};

}  // namespace engine
