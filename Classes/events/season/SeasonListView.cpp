/*
 * Provides the season list and the container that holds its rows. The container limits each new
 * position, so the list's own scrolling and bouncing pass through the same bounds. Both touch
 * entry points ask the season screen whether it is busy.
 */
#include "Classes/events/season/SeasonListView.h"

#include "Classes/core/GameConst.h"
#include "Classes/events/season/Season.h"

namespace {

constexpr float kPullPastTop = 18;
constexpr float kPullPastBottom = 50;
constexpr float kRopeWidth = 16;

}  // namespace

void SeasonInnerContainer::SetScrollMinY(float viewHeight) {
    // For a view 400 high and content 3000 high the minimum is -2618, which leaves the content's
    // top 18 below the view's top. std::clamp needs this minimum to be no more than
    // kPullPastBottom, so the content may be at most 68 shorter than the view.
    m_fScrollMinY = viewHeight - contentSize().height - kPullPastTop;
}

void SeasonInnerContainer::setPosition(engine::Vec2 position) {
    m_iPosY = static_cast<int>(std::clamp(position.y, m_fScrollMinY, kPullPastBottom));
    Layout::setPosition({position.x, m_iPosY});
}

SeasonListView* SeasonListView::create(Season* season, float height) {
    return engine::create<SeasonListView>(season, height);
}

SeasonListView::SeasonListView(Season* season, float height)
    : ListView({GameConst::s_WinSize.width, height}, Direction::Vertical, SeasonInnerContainer::create()),
      m_pSeason(season) {
    setAnchor(engine::anchor::kTopLeft);
    // The anchor is the top left corner, so this y puts the list's lower edge right on top of the
    // bottom bar.
    setPosition(0, height + GameConst::SIZE_SEASON_BOTTOM.height);
    setGravity(Gravity::Free);
    setBounce(true);

    AddBehindItems("map/bg_season.png")->setScaleY(height);
    if (engine::Sprite* rope = AddBehindItems("map/rope.png"); rope->texture()) {
        rope->texture()->setRepeat(true);
        // A rectangle taller than the texture tiles the rope down the view, which works only with
        // repeat switched on.
        rope->setTextureRect({0, 0, kRopeWidth, height});
    }
}

// A child of the list itself, not of its content, so it does not scroll.
engine::Sprite* SeasonListView::AddBehindItems(const std::string& picture) {
    auto* sprite = engine::create<engine::Sprite>(picture);
    sprite->setPosition(contentSize().center());
    Layout::addChild(sprite, -1);
    return sprite;
}

void SeasonListView::SetScrollMinY() {
    static_cast<SeasonInnerContainer*>(innerContainer())->SetScrollMinY(contentSize().height);
}

bool SeasonListView::onTouchBegan(const engine::Touch& touch) {
    return !m_pSeason->IsBusy() && ListView::onTouchBegan(touch);
}

// Touches that begin on a child widget of a row reach the list through here and not through
// onTouchBegan, so both need the check.
void SeasonListView::interceptTouch(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch) {
    if (!m_pSeason->IsBusy()) ListView::interceptTouch(phase, sender, touch);
}
