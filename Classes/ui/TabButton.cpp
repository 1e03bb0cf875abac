/*
 * Builds a tab from stacked pictures and shows its state by switching their visibility. Selection,
 * press and lock are separate flags: selection swaps the on and off pictures, a press shows a
 * click picture or squashes the tab, and a lock keeps the halo and count badge hidden. The tab
 * takes no touches itself; TabLayer sets its state and then calls ClickEvent to report it. Badge
 * and halo are made on first use.
 */
#include "Classes/ui/TabButton.h"

#include "Classes/core/DataMgr.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

enum Depth { kHaloDepth = -1, kImageDepth = 0, kBadgeDepth = 1 };

constexpr engine::Vec2 kBadgeCentre{39, 11};
constexpr engine::Color kCaptionOutline{73, 57, 49};
constexpr float kHaloSmall = 0.95f;
constexpr float kHaloLarge = 1.05f;
constexpr float kHaloSeconds = 1;

}  // namespace

TabButton::TabButton(const std::string& onImage, const std::string& offImage, int index, Callback callback,
                     engine::Size size, bool fromSheet)
    : m_iIndex(index), m_fnClick(std::move(callback)) {
    setAnchor(engine::anchor::kMiddle);
    setContentSize(size);
    // A tab starts deselected, so the off look shows first. It must be made before the on look,
    // which is visible only when there is no off look.
    if (!offImage.empty()) m_pOffImage = AddLook(offImage, fromSheet, true);
    m_pOnImage = AddLook(onImage, fromSheet, !m_pOffImage);
}

engine::Sprite* TabButton::AddLook(const std::string& image, bool fromSheet, bool visible) {
    auto* look =
        add<engine::Sprite>(kImageDepth, image, fromSheet ? engine::ImageSource::Sheet : engine::ImageSource::File);
    look->setAnchor(engine::anchor::kBottomLeft);
    look->setVisible(visible);
    return look;
}

void TabButton::SetClickImage(const std::string& image, bool fromSheet) {
    m_pClickImage = AddLook(image, fromSheet, false);
}

void TabButton::SetClickImageOn(const std::string& image, bool fromSheet) {
    m_pClickImageOn = AddLook(image, fromSheet, false);
}

void TabButton::AddItem(const std::string& image) {
    AddLook(image, false, true);
}

void TabButton::AddLabel(const std::string& text) {
    m_pLabel = ui::AddText(this, text, contentSize().center() + engine::Vec2{0, -2}, {.size = 14});
    if (DataMgr::s_pDataMgr->m_bSystemFont) {
        ui::SetEdge(m_pLabel, ui::Edge::Shadow);
    } else {
        m_pLabel->setOutline(kCaptionOutline, 1);
    }
}

// The stored count, never below zero, is what HasItems reads. SetLock and SetInfinity do not hide
// an existing badge, so call this after them.
void TabButton::SetItemCount(int count) {
    if (!m_pCountBg) {
        m_pCountBg = ui::AddPicture(this, "item/bg_no.png", kBadgeCentre, 1, kBadgeDepth);
        m_pPlus = ui::AddPicture(this, "item/bg_plus.png", kBadgeCentre, 1, kBadgeDepth);
        m_pCountLabel = ui::AddNumber(this, "", kBadgeCentre, {.size = 14}, kBadgeDepth);
        m_pMore = ui::AddPicture(this, "item/bg_plus.png", {48, 18}, 0.5f, kBadgeDepth);
    }
    m_iItemCount = std::max(count, 0);
    ui::ShowBadgeCount(count, m_pCountLabel, m_pPlus, m_pMore);
    // The counts of all tabs are refreshed together; a lock or the unlimited mark stays in the badge's place.
    if (m_bLock || m_bInfinity) {
        for (engine::Node* part : std::initializer_list<engine::Node*>{m_pCountBg, m_pPlus, m_pCountLabel, m_pMore}) {
            part->setVisible(false);
        }
    }
}

void TabButton::ShowHalo(bool show) {
    if (!m_pHalo) {
        m_pHalo = ui::AddPicture(this, "item/item_halo.png", {24.5f, 26}, kHaloSmall, kHaloDepth);
        m_pHalo->setOpacity(0);
    }
    m_pHalo->setVisible(show && !m_bLock);
    if (m_pHalo->isVisible()) {
        m_pHalo->runAction(act::forever(
            act::sequence(act::parallel(act::fadeIn(kHaloSeconds), act::scaleTo(kHaloSeconds, kHaloLarge)),
                          act::parallel(act::fadeOut(kHaloSeconds), act::scaleTo(kHaloSeconds, kHaloSmall)))));
    } else {
        // Back to the first state, so that the next showing fades in from nothing at the small
        // size.
        m_pHalo->stopAllActions();
        m_pHalo->setOpacity(0);
        m_pHalo->setScale(kHaloSmall);
    }
}

void TabButton::SetLock() {
    m_bLock = true;
    ui::AddPicture(this, "item/item_lock.png", kBadgeCentre);
}

void TabButton::SetInfinity() {
    m_bInfinity = true;
    ui::AddPicture(this, "item/item_infinity.png", kBadgeCentre);
}

// Changes the look and the flag without calling the callback. A tab with one look keeps its
// picture and only remembers the flag.
void TabButton::SetSelect(bool select) {
    m_bSelect = select;
    if (!m_pOffImage) return;
    m_pOnImage->setVisible(select);
    m_pOffImage->setVisible(!select);
}

void TabButton::SetClicked(bool clicked, bool selectedLook) {
    // TabLayer repeats this call for every touch move; without the early return a held tab would
    // start a new squash each time.
    if (clicked == m_bClicked) return;
    m_bClicked = clicked;
    // Without a click picture the press is shown by the squash alone, and letting go needs no
    // undoing.
    if (!m_pClickImage) {
        if (clicked) ClickAction();
        return;
    }
    // Both looks are set, since the selection may have moved while the finger was down.
    const bool useOnLook = selectedLook && m_pClickImageOn;
    m_pClickImage->setVisible(clicked && !useOnLook);
    if (m_pClickImageOn) m_pClickImageOn->setVisible(clicked && useOnLook);
}

void TabButton::ClickAction() {
    runAction(ui::Squash());
}

// Reports the selection as it stands now, so SetSelect has to come first.
void TabButton::ClickEvent() {
    if (m_fnClick) m_fnClick(m_iIndex, m_bSelect);
}

// The position marks the anchor, so a 100 by 50 tab with its middle at (200, 100) has its corner
// at (150, 75).
engine::Rect TabButton::rect() const {
    const engine::Size size = contentSize();
    return {position() - engine::Vec2{size.width * anchor().x, size.height * anchor().y}, size};
}
