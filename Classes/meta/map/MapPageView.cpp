/*
 * Holds the three map pages and sorts the touches that their children pass up. A press clears both
 * drag flags, and the first move that settles the matter sets one of them until the next press.
 * The listener passes page turns on to the MapScene, which selects the matching tab.
 */
#include "Classes/meta/map/MapPageView.h"

#include "Classes/core/GameConst.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/shop/ShopPage.h"

MapPageView* MapPageView::create(MapScene* scene) {
    return engine::create<MapPageView>(scene);
}

MapPageView::MapPageView(MapScene* scene)
    : PageView({GameConst::s_WinSize.width, GameConst::s_WinSize.height - map_layout::kTabBarHeight}),
      m_pMapScene(scene) {
    setAnchor(engine::anchor::kMiddle);
    setClipping(false);
    setBounce(true);
    insertPage(ShopPage::create(this), MAP_PAGE_SHOP);
    insertPage(HomePage::create(scene, this), MAP_PAGE_HOME);
    insertPage(EventPage::create(this, scene), MAP_PAGE_EVENT);
    setPageListener(std::bind_front(&MapPageView::MapPageViewEvent, this));
}

void MapPageView::MapPageViewEvent(engine::PageView* /*sender*/) {
    m_pMapScene->SetSelectTab(currentPage());
}

void MapPageView::interceptTouch(engine::TouchPhase phase, engine::Widget* sender, const engine::Touch& touch) {
    // With touch off, the call skips the pager's own drag handling and goes straight to Widget's.
    if (!isTouchEnabled()) return Widget::interceptTouch(phase, sender, touch);
    switch (phase) {
        case engine::TouchPhase::Began:
            m_bInnerDrag = m_bPageDrag = false;
            handlePress(touch);
            break;
        case engine::TouchPhase::Moved: InterceptMove(sender, touch); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: handleRelease(touch); break;
    }
}

// Over a list the first move decides by its direction; over anything else the finger must travel some way sideways.
void MapPageView::InterceptMove(engine::Widget* sender, const engine::Touch& touch) {
    if (m_bInnerDrag) return;
    auto* list = dynamic_cast<engine::ScrollView*>(sender);
    if (!m_bPageDrag) {
        const engine::Vec2 moved = touch.location - touch.start;
        if (list) {
            // A first move of 6 across and 4 down turns the page; a tie such as 4 and 4 goes to
            // the list.
            m_bPageDrag = std::abs(moved.x) > std::abs(moved.y);
            m_bInnerDrag = !m_bPageDrag;
        } else {
            // Too short a move sets neither flag, so the distance from the start is tested again
            // on the next one.
            m_bPageDrag = toInches(std::abs(moved.x)) > kChildFocusCancelInches;
        }
    }
    if (!m_bPageDrag) return;
    // The list gives up its drag so that it does not scroll while the page turns.
    if (list) list->yieldDrag();
    sender->setHighlighted(false);
    handleMove(touch);
}
