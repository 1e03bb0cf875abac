// The map's pager: shop, home and events side by side. It keeps the tab bar in step with the page shown, and decides
// for each drag whether it turns the page or belongs to the list or button under the finger.
#pragma once

#include "engine/Engine.h"

class MapScene;

class MapPageView : public engine::PageView {
public:
    static MapPageView* create(MapScene* scene);
    explicit MapPageView(MapScene* scene);

    void SetPreviousPageIndex(int index) { setPreviousPage(index); }
    // The page-turn listener.
    void MapPageViewEvent(engine::PageView* sender);

    void interceptTouch(engine::TouchPhase phase, engine::Widget* sender, const engine::Touch& touch) override;

private:
    void InterceptMove(engine::Widget* sender, const engine::Touch& touch);

    MapScene* m_pMapScene;
    // Who has taken the present touch's drag: a list inside a page, or the pager.
    bool m_bInnerDrag = false;
    bool m_bPageDrag = false;
};
