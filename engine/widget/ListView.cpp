/*
 * Keeps an ordered list of items beside the inner container's children and lays them out in a row
 * or column. Changes to the list or its spacing only request a layout; arrange() then sizes the
 * container and places the items. Before drawing, items outside the view are marked as culled. The
 * page view builds on this with pages of its own size, so a page's index times the width gives its
 * scroll position.
 */
#include "engine/widget/ListView.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// An item's decorations may reach this far beyond its box.
constexpr float kItemOverhang = 40;
constexpr float kPageTurnSeconds = 0.5f;
constexpr float kPageFlickSpeed = 250;  // units a second

}  // namespace

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    requestLayout();
}

void ListView::setPadding(const Padding& padding) {
    padding_ = padding;
    requestLayout();
}

void ListView::setItemMargin(float margin) {
    itemMargin_ = margin;
    requestLayout();
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    // An index below 0 inserts at the front, one past the end appends.
    items_.insert(items_.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items_)), item);
    addChild(item);
    requestLayout();
}

Widget* ListView::item(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

int ListView::indexOf(const Node* node) const {
    while (node && node->parent() != innerContainer()) node = node->parent();
    // A node outside the list has climbed to null by now, and insertItem lets no null in, so
    // nothing is found.
    const auto found = std::ranges::find(items_, node);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::removeChild(Node* child, bool cleanup) {
    // items_ holds bare pointers, so the entry goes before the child can be destroyed. A child
    // that is no item leaves the layout alone.
    if (std::erase(items_, child) > 0) requestLayout();
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildren(cleanup);
    requestLayout();
}

void ListView::arrange() {
    const bool vertical = direction() == Direction::Vertical;
    auto lengthOf = [&](const Widget* item) { return along({item->contentSize().width, item->contentSize().height}); };

    float length = vertical ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    // The first item adds no margin: three items of 50 with margin 5 and padding 10 at both ends
    // give 20 + 150 + 10 = 180.
    for (const Widget* item : items_) length += lengthOf(item) + (item == items_.front() ? 0 : itemMargin_);
    setInnerSize(vertical ? Size{contentSize().width, length} : Size{length, contentSize().height});
    if (gravity_ == Gravity::Free) return;

    // Read back because the container is never smaller than the view. With 180 units of content in
    // a view 300 high, y counts down from 300, so the column starts at the top.
    const Size inner = innerSize();
    Vec2 topLeft{padding_.left, inner.height - padding_.top};
    for (Widget* item : items_) {
        const Size size = item->contentSize();
        Vec2 corner{topLeft.x, topLeft.y - size.height};
        if (gravity_ == Gravity::Center) {
            const Vec2 centred = inner.center() - size.center();
            corner = vertical ? Vec2{centred.x, corner.y} : Vec2{corner.x, centred.y};
        }
        placeBox(*item, corner);
        topLeft += (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (lengthOf(item) + itemMargin_);
    }
}

void ListView::drawTree(Renderer& renderer, const Transform& toWorld, Color color) {
    // Down a column the window grows by the overhang. Across a row it shrinks by half a unit on
    // each side, so a page that merely touches the view's edge is culled.
    const float overhang = direction() == Direction::Vertical ? kItemOverhang : -0.5f;
    const Rect window{-innerPosition().x - overhang, -innerPosition().y - overhang, contentSize().width + 2 * overhang,
                      contentSize().height + 2 * overhang};
    for (Widget* item : items_) item->setCulled(!item->boundingBox().intersects(window));
    ScrollView::drawTree(renderer, toWorld, color);
}

PageView::PageView(Size size) : ListView(size, Direction::Horizontal) {}

void PageView::insertPage(Widget* page, int index) {
    if (page) page->setContentSize(contentSize());
    insertItem(page, index);
}

int PageView::clampPage(int index) const {
    // An empty list gives an upper bound of -1; taking the maximum last turns that into 0.
    return std::max(0, std::min(index, static_cast<int>(items().size()) - 1));
}

void PageView::setCurrentPage(int index) {
    // Setting both pages alike leaves onScrollEnded no change to report.
    currentPage_ = previousPage_ = clampPage(index);
    scrollTo({-contentSize().width * static_cast<float>(currentPage_), 0});
}

void PageView::scrollToPage(int index) {
    // previousPage_ keeps its old value until the glide ends, which is how onScrollEnded notices
    // the turn.
    currentPage_ = clampPage(index);
    scrollTo({-contentSize().width * static_cast<float>(currentPage_), 0}, kPageTurnSeconds);
}

// A flick goes on to the next page in its direction; a slow release goes to the nearest.
void PageView::onFling(float velocity) {
    if (contentSize().width <= 0) return;
    const float page = -offset() / contentSize().width;
    const bool flicked = std::abs(velocity) >= kPageFlickSpeed;
    if (page == static_cast<float>(currentPage_)) return onScrollEnded();
    // With pages 100 wide and an offset of -130, page is 1.3: a flick at -300 goes to 2, one at
    // 300 to 1, and a slow release to 1. Results beyond either end are clamped by scrollToPage.
    scrollToPage(static_cast<int>(!flicked ? std::round(page) : velocity < 0 ? std::ceil(page) : std::floor(page)));
}

void PageView::onScrollEnded() {
    if (std::exchange(previousPage_, currentPage_) != currentPage_ && onPageTurned_) onPageTurned_(this);
}

}  // namespace engine
