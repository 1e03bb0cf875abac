/*
 * Sizes and places up to two bars from the view's position, size, container size and content
 * offset. Nothing is polled: the view calls setBarRefresh when its content moves or changes size.
 * View and bar point at each other, and setScrollView keeps both ends in step, so the link must be
 * changed through it.
 */
#include "Classes/ui/KxScrollBar.h"

#include "Classes/ui/KxScrollView.h"

namespace {

constexpr float kShortestBar = 10;
constexpr float kVerticalMargin = 5;

float BarLength(float view, float container) {
    // The bar takes the same share of the view as the view takes of the container: a view of 200
    // over a container of 800 gives 50. Very long content stops at the shortest length.
    return std::max(kShortestBar, view * view / container);
}

}  // namespace

KxScrollBar* KxScrollBar::createKxScrollBar(KxScrollView* view, float gap, const std::string& horizontalImage,
                                            const std::string& verticalImage) {
    auto* bar = engine::create<KxScrollBar>();
    bar->init(view, gap, horizontalImage, verticalImage);
    return bar;
}

KxScrollBar::~KxScrollBar() {
    // Clears the view's pointer to this bar, which would otherwise dangle.
    setScrollView(nullptr);
}

void KxScrollBar::init(KxScrollView* view, float gap, const std::string& horizontalImage,
                       const std::string& verticalImage) {
    m_fGap = gap;
    setScrollView(view);
    if (view->getDirection() != SCROLL_VERTICAL) {
        setBarH(add<engine::NineSlice>(0, horizontalImage));
        m_pBarH->setAnchor(engine::anchor::kBottom);
    }
    if (view->getDirection() != SCROLL_HORIZONTAL) {
        setBarV(add<engine::NineSlice>(0, verticalImage));
        m_pBarV->setAnchor(engine::anchor::kRight);
    }
    setBarRefresh();
}

void KxScrollBar::setScrollView(KxScrollView* view) {
    if (m_pScrollView) m_pScrollView->SetScrollBar(nullptr);
    m_pScrollView = view;
    if (view) view->SetScrollBar(this);
}

void KxScrollBar::setBarRefresh() {
    setBarRefreshH();
    setBarRefreshV();
}

void KxScrollBar::setBarRefreshH() {
    if (!m_pBarH || !m_pScrollView) return;
    const engine::Rect view{m_pScrollView->position(), m_pScrollView->contentSize()};
    const float container = m_pScrollView->getContainerSize().width;
    m_pBarH->setVisible(container > view.width);
    // Past this point the container is larger than the view, so the divisions below cannot be by
    // zero.
    if (!m_pBarH->isVisible()) return;

    if (m_bAutoLength) m_pBarH->setContentSize({BarLength(view.width, container), m_pBarH->contentSize().height});
    const engine::Size bar = m_pBarH->contentSize();
    // Content moves left as it scrolls, so the offset is negated: view 200, container 500 and
    // offset -150 give 0.5. The clamp holds the bar at its end while the content overshoots.
    const float progress = std::clamp(-m_pScrollView->getContentOffset().x / (container - view.width), 0.f, 1.f);
    m_pBarH->setPosition(view.x + bar.width / 2 + progress * (view.width - bar.width), view.y - bar.height);
}

void KxScrollBar::setBarRefreshV() {
    if (!m_pBarV || !m_pScrollView) return;
    const engine::Rect view{m_pScrollView->position(), m_pScrollView->contentSize()};
    const float container = m_pScrollView->getContainerSize().height;
    m_pBarV->setVisible(container > view.height);
    if (!m_pBarV->isVisible()) return;

    if (m_bAutoLength) m_pBarV->setContentSize({m_pBarV->contentSize().width, BarLength(view.height, container)});
    const engine::Size bar = m_pBarV->contentSize();
    // The offset grows as the content scrolls up, so 1 is the top: view 200, container 500 and
    // offset 200 give 1, and offset 500 gives 0.
    const float progress =
        std::clamp((container - m_pScrollView->getContentOffset().y) / (container - view.height), 0.f, 1.f);
    const float travel = view.height - 2 * kVerticalMargin - bar.height;
    // With a view of 200 and a bar of 50 the travel is 140, and the bar's centre runs from 30 to
    // 170 above the view's bottom.
    m_pBarV->setPosition(view.right() + bar.width + m_fGap,
                         view.y + kVerticalMargin + bar.height / 2 + progress * travel);
}
