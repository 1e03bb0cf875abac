#pragma once

#include <vector>

#include "engine/Engine.h"

class KxSliding;

class KxSlidingDelegate {
public:
    virtual void OnPageShown(int page) = 0;  // From 1.

protected:
    ~KxSlidingDelegate() = default;
};

// The strip that holds a KxSliding's pages.
class KxSlidingNode : public engine::Node {
public:
    explicit KxSlidingNode(KxSliding* owner) : m_pSliding(owner) {}

    KxSliding* const m_pSliding;
};

// A paged menu: one item to a page, snapping to a page after a swipe, with a page counter and optional page dots.
class KxSliding : public engine::Node {
public:
    using Items = std::vector<engine::RefPtr<engine::Node>>;

    // The menu takes touches only while `visibilityNode` is visible. The delegate may be null.
    static KxSliding* create(engine::Node* visibilityNode, Items items, engine::Vec2 menuPosition, float pageSpacing,
                             bool vertical, engine::Size pageSize, KxSlidingDelegate* delegate);

    void setPageLabel(int page, engine::Label* label);
    void setDotPage(engine::Size size);

    // Pages count from 1 here; one that does not exist gives the nearest.
    void gotoPage(int page, bool immediate);
    int GetPage() const { return m_iCurrentPage + 1; }
    engine::Vec2 GetPositionOfCurrentPage() const { return GetPositionOfCurrentPageWithOffset(0); }
    engine::Vec2 GetPositionOfCurrentPageWithOffset(float offset) const;

    float GetSwipeDeadZone() const { return m_fSwipeDeadZone; }
    void SetSwipeDeadZone(float units) { m_fSwipeDeadZone = units; }
    bool IsVerticallyPaged() const { return m_bVertical; }
    void SetVerticalPaging(bool vertical);

    bool wouldTakeTouch(engine::Vec2 world) const override;
    bool onTouchBegan(const engine::Touch& touch) override { return TouchBegan(touch.location); }
    void onTouchMoved(const engine::Touch& touch) override { TouchMoved(touch.location); }
    void onTouchEnded(const engine::Touch&) override { TouchEnded(); }
    void onTouchCancelled(const engine::Touch&) override { TouchCancelled(); }

    float m_fTimeFactor = 1;  // Stretches the slide between pages.

private:
    void initWithMenu(Items items, engine::Size pageSize, bool vertical);
    void buildGrid();
    void buildGridVertical();
    int GetPageCount() const { return static_cast<int>(m_Items.size()); }
    void SetPage(int index);

    bool TouchBegan(engine::Vec2 point);
    void TouchMoved(engine::Vec2 point);
    void TouchEnded();
    void TouchCancelled();

    void moveToCurrentPage();
    void EndMoveAction();
    void Shake();
    void UpdatePage();
    engine::Vec2 GetDotPosition(int index) const;

    engine::Vec2 m_MenuPosition;
    engine::Vec2 m_TouchStart;
    int m_iCurrentPage = 0;
    bool m_bMoved = false;
    bool m_bVertical = false;
    bool m_bSliding = false;
    float m_fDrag = 0;
    float m_fSwipeDeadZone = 10;
    KxSlidingDelegate* m_pDelegate = nullptr;
    engine::Node* m_pVisibilityNode = nullptr;
    Items m_Items;
    KxSlidingNode* m_pContainer = nullptr;
    engine::Sprite* m_pSelectedDot = nullptr;
    float m_fDotSpacing = 0;
    float m_fFirstDotX = 0;
    engine::Size m_PageSize;
    float m_fPageSpacing = 0;
    engine::Label* m_pPageLabel = nullptr;
};
