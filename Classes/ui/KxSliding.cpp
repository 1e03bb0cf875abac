/*
 * Lays out menu items as pages on a clipped strip and places the strip so that the current page
 * sits at the menu position. A touch drags the strip by its distance from the starting point; on
 * release the drag picks the page, and a slide carries the strip there and ends in a squash of
 * that page. One index, counted from 0, feeds the strip position, the counter, the dots and the
 * delegate. While a slide runs, a request for another is dropped; the end of the slide compares
 * positions and starts again if needed.
 */
#include "Classes/ui/KxSliding.h"

#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSquashAmount = 0.05f;
constexpr float kDotGap = 20;
constexpr float kDotsAboveMenu = 100;
constexpr int kLabelDepth = 10;

}  // namespace

KxSliding* KxSliding::create(engine::Node* visibilityNode, Items items, engine::Vec2 menuPosition, float pageSpacing,
                             bool vertical, engine::Size pageSize, KxSlidingDelegate* delegate) {
    auto* menu = engine::create<KxSliding>();
    // The layout in initWithMenu reads the spacing and the menu position, and its UpdatePage calls
    // the delegate, so these are set first. The delegate hears of page 1 before the caller has the
    // returned pointer.
    menu->m_pVisibilityNode = visibilityNode;
    menu->m_MenuPosition = menuPosition;
    menu->m_fPageSpacing = pageSpacing;
    menu->m_pDelegate = delegate;
    menu->initWithMenu(std::move(items), pageSize, vertical);
    return menu;
}

void KxSliding::initWithMenu(Items items, engine::Size pageSize, bool vertical) {
    m_Items = std::move(items);
    m_PageSize = pageSize;
    m_pContainer = add<engine::RectClipNode>(0, engine::Rect{{}, pageSize})->add<KxSlidingNode>(0, this);
    for (const auto& item : m_Items) m_pContainer->addChild(item.get());
    m_pPageLabel = ui::AddNumber(this, "", {pageSize.width / 2, -25}, {.size = 16});
    SetVerticalPaging(vertical);
    UpdatePage();
    listenToTouches();
}

void KxSliding::SetVerticalPaging(bool vertical) {
    m_bVertical = vertical;
    if (vertical) {
        buildGridVertical();
    } else {
        buildGrid();
    }
    m_pContainer->setPosition(GetPositionOfCurrentPage());
}

void KxSliding::buildGrid() {
    for (int i = 0; i < GetPageCount(); ++i) {
        // With a width of 300 and a spacing of 40 the pages lie 0, 260 and 520 from the centre.
        // GetPositionOfCurrentPageWithOffset must use the same step to cancel it.
        m_Items[i]->setPosition(m_PageSize.center() + engine::Vec2{(m_PageSize.width - m_fPageSpacing) * i, 0});
    }
}

void KxSliding::buildGridVertical() {
    for (int i = 0; i < GetPageCount(); ++i) m_Items[i]->setPosition(0, m_PageSize.height * i);
}

// The label keeps the position it has; the page only says whose it is.
void KxSliding::setPageLabel(int page, engine::Label* label) {
    label->setTag(page);
    m_pContainer->addChild(label, kLabelDepth);
}

void KxSliding::setDotPage(engine::Size size) {
    if (GetPageCount() < 2) return;
    for (int i = 0; i < GetPageCount(); ++i) {
        engine::Sprite* dot = ui::AddPicture(this, "theme/page.png", {});
        if (i == 0) {
            m_fDotSpacing = dot->contentSize().width + kDotGap;
            // Centres the row: for a width of 640, three dots and a spacing of 40, the first is at
            // (640 - 80) / 2 = 280 and the last at 360.
            m_fFirstDotX = (size.width - m_fDotSpacing * (GetPageCount() - 1)) / 2;
        }
        dot->setPosition(GetDotPosition(i));
    }
    m_pSelectedDot = ui::AddPicture(this, "theme/page_select.png", GetDotPosition(m_iCurrentPage));
}

engine::Vec2 KxSliding::GetDotPosition(int index) const {
    return {m_fFirstDotX + m_fDotSpacing * index, m_MenuPosition.y + kDotsAboveMenu};
}

engine::Vec2 KxSliding::GetPositionOfCurrentPageWithOffset(float offset) const {
    if (m_bVertical) return m_MenuPosition + engine::Vec2{0, offset - m_PageSize.height * m_iCurrentPage};
    return m_MenuPosition + engine::Vec2{offset - (m_PageSize.width - m_fPageSpacing) * m_iCurrentPage, 0};
}

void KxSliding::SetPage(int index) {
    // The lower bound is applied last, so that an empty menu, whose upper bound is -1, still gets
    // index 0.
    m_iCurrentPage = std::max(0, std::min(index, GetPageCount() - 1));
}

void KxSliding::gotoPage(int page, bool immediate) {
    SetPage(std::max(page, 1) - 1);
    if (!immediate) {
        moveToCurrentPage();
        return;
    }
    m_pContainer->stopAllActions();
    // Stopping the actions also drops the callback that clears this flag; left set, it would make
    // moveToCurrentPage return without sliding.
    m_bSliding = false;
    m_pContainer->setPosition(GetPositionOfCurrentPage());
    UpdatePage();
}

bool KxSliding::wouldTakeTouch(engine::Vec2 world) const {
    return m_pVisibilityNode->isVisible() && isVisible() && engine::Rect{{}, m_PageSize}.contains(toLocal(world));
}

bool KxSliding::TouchBegan(engine::Vec2 point) {
    if (!wouldTakeTouch(point)) return false;
    m_TouchStart = toLocal(point);
    m_bMoved = false;
    m_fDrag = 0;
    return true;
}

void KxSliding::TouchMoved(engine::Vec2 point) {
    const engine::Vec2 drag = toLocal(point) - m_TouchStart;
    m_fDrag = m_bVertical ? drag.y : drag.x;
    // The first move event only marks the touch as a drag; the strip follows from the second one
    // on.
    if (std::exchange(m_bMoved, true)) m_pContainer->setPosition(GetPositionOfCurrentPageWithOffset(m_fDrag));
}

void KxSliding::TouchEnded() {
    if (!m_bMoved) {
        Shake();
        return;
    }
    // A drag to the left or downwards is negative and brings the next page. One within the dead
    // zone slides back to the same page.
    if (std::abs(m_fDrag) > m_fSwipeDeadZone) SetPage(m_iCurrentPage + (m_fDrag < 0 ? 1 : -1));
    moveToCurrentPage();
}

void KxSliding::TouchCancelled() {
    if (m_bMoved) moveToCurrentPage();
}

void KxSliding::moveToCurrentPage() {
    if (m_bSliding) return;
    m_bSliding = true;
    m_pContainer->runAction(act::sequence(act::moveTo(kSlideSeconds * m_fTimeFactor, GetPositionOfCurrentPage()),
                                          act::call([this] { EndMoveAction(); })));
    UpdatePage();
}

void KxSliding::EndMoveAction() {
    constexpr float kCloseEnough = 0.1f;
    m_bSliding = false;
    // A swipe during the slide has moved the strip or changed the page.
    if (m_pContainer->position().distance(GetPositionOfCurrentPage()) > kCloseEnough) {
        moveToCurrentPage();
    } else {
        Shake();
    }
}

void KxSliding::Shake() {
    if (m_Items.empty()) return;
    m_Items[m_iCurrentPage]->stopAllActions();
    m_Items[m_iCurrentPage]->runAction(ui::Squash({1, 1}, kSquashAmount));
}

void KxSliding::UpdatePage() {
    m_pPageLabel->setText(engine::format("%d / %d", GetPage(), GetPageCount()));
    if (m_pDelegate) m_pDelegate->OnPageShown(GetPage());
    if (m_pSelectedDot) m_pSelectedDot->setPosition(GetDotPosition(m_iCurrentPage));
}
