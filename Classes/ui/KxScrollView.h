#pragma once

#include "engine/Engine.h"

class KxScrollBar;

enum KxScrollViewDirection { SCROLL_HORIZONTAL = 0, SCROLL_VERTICAL = 1, SCROLL_BOTH = 2 };

// A clipped view that the finger drags over a larger container, with inertia and an elastic overshoot at the edges.
// The container hangs by its top-left corner: its offset runs from minContainerOffset to maxContainerOffset.
class KxScrollView : public engine::ColorLayer {
public:
    // A tinted view shows its area, as an aid to layout.
    explicit KxScrollView(bool tinted);
    ~KxScrollView() override;

    void Init(engine::Size viewSize, engine::Size containerSize);
    // Replaces the empty container that the view starts with.
    void setContainer(engine::Node* container);
    engine::Node* getContainer() const { return m_pContainer; }
    void setContainerSize(engine::Size size);
    engine::Size getContainerSize() const { return m_ContainerSize; }
    engine::Rect getViewRect() const;  // In the world.

    engine::Vec2 getContentOffset() const { return m_pContainer->position(); }
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const { return {0, m_ContainerSize.height}; }
    // The view's own hooks, in their fixed order.
    virtual void setContentOffsetInDuration(engine::Vec2 offset, float duration);
    virtual void UpdateScrollBar();
    virtual void setContainerPosition(engine::Vec2 point);
    virtual void setDirection(KxScrollViewDirection direction) { m_eDirection = direction; }

    void setContentOffset(engine::Vec2 offset, bool animated);
    void relocateContainer(bool animated);
    KxScrollViewDirection getDirection() const { return m_eDirection; }
    bool IsScrollLock() const { return m_bScrollLock && !m_bDragThroughLock; }

    void SetScrollBar(KxScrollBar* bar) { m_pScrollBar = bar; }
    void setVisible(bool visible) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    bool m_bDragThroughLock = false;
    bool m_bScrollLock = false;
    bool m_bClipping = true;
    bool m_bBounce = true;

protected:
    void drawTree(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Color color) override;

private:
    engine::Vec2 Clamp(engine::Vec2 offset, engine::Vec2 overshoot = {}) const;
    engine::Vec2 Overshoot() const;
    // Whether the offset lies on or beyond a limit, `margin` outside the exact range, of an axis that scrolls.
    bool AtLimit(engine::Vec2 offset, engine::Vec2 margin) const;
    void Slide(engine::Vec2 step);
    void Decelerate();
    void EndGlide();

    bool m_bMoved = false;
    bool m_bTouching = false;
    engine::Node* m_pContainer;
    engine::Size m_ContainerSize;
    engine::Vec2 m_LastPoint;
    engine::Vec2 m_Speed;  // Units a frame.
    KxScrollViewDirection m_eDirection = SCROLL_BOTH;
    KxScrollBar* m_pScrollBar = nullptr;
};
