/*
 * Keeps the state of one box in a few flags and shows it through child pictures. A touch that
 * begins and ends on the box reaches SetCheck with `notify` set, which may refuse it or toggle the
 * tick and call the owner back; owners call the same method without `notify` to set the tick
 * silently. Badges and locks are made only when first needed, so the setters have to cope with
 * pictures that do not exist yet.
 */
#include "Classes/screen/popups/CheckButton.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/TextIds.h"
#include "Classes/screen/views/PieceSpr.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

enum Depth { kPieceDepth, kBadgeDepth, kMarkDepth, kToastDepth };

constexpr engine::Vec2 kCorner{50, 8};  // Where the count, the tick and the lock take turns.
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.2f;
constexpr engine::Size kToastSize{200, 20};

}  // namespace

// The touch area is the picture's own rectangle in local coordinates; Contains converts each touch
// to match, so the area follows the box when it moves or shrinks.
CheckButton::CheckButton(Callback callback, int index, const std::string& picture, const std::string& caption,
                         float captionSize, const std::string& checkPicture)
    : Sprite(picture),
      m_iIndex(index),
      m_TouchRect({}, contentSize()),
      m_pCheckSpr(ui::AddPicture(this, checkPicture, kCorner, 1, kMarkDepth)),
      m_Callback(std::move(callback)) {
    m_pCheckSpr->setVisible(false);
    if (!caption.empty()) {
        m_pLabel = ui::AddNumber(this, caption, {m_TouchRect.width, m_TouchRect.height / 2},
                                 {.size = captionSize, .color = engine::kYellow});
        m_pLabel->setAnchor(engine::anchor::kLeft);
    }
    listenToTouches();
}

void CheckButton::SetPieceSpr(int kind, int colour) {
    add<PieceSpr>(kPieceDepth, kind, colour)->setPosition(m_TouchRect.center());
}

void CheckButton::SetTutorialLockSpr(const std::string& file) {
    // The first picture stays; later calls change nothing.
    if (m_pTutorialLockSpr) return;
    m_pTutorialLockSpr = ui::AddPicture(this, file, kCorner, 1, kMarkDepth);
    m_pTutorialLockSpr->setVisible(false);
}

void CheckButton::SetFreeLockSpr(const std::string& file) {
    if (m_pFreeLockSpr) return;
    m_pFreeLockSpr = ui::AddPicture(this, file, m_TouchRect.center(), 1, kBadgeDepth);
    m_pFreeLockSpr->setVisible(false);
}

void CheckButton::SetCheck(bool selected, bool notify) {
    // Only a tap is answered with the message. A silent call passes the lock, which lets an owner
    // clear the tick of a locked box.
    if (m_bTutorialLock && notify) {
        ShowLockMessage();
        return;
    }
    // A timed box ignores silent calls as well, so its tick can be changed only after
    // SetTimeItem(false).
    if (m_bTimeItem) return;
    m_bChecked = selected;
    m_pCheckSpr->setVisible(selected);
    ShowCountBadge(!selected);
    if (notify && m_Callback) m_Callback(m_iIndex, selected);
}

void CheckButton::SetTutorialLock(bool on) {
    m_bTutorialLock = on;
    if (m_pTutorialLockSpr) m_pTutorialLockSpr->setVisible(on);
}

void CheckButton::SetFreeLock(bool on) {
    m_bFreeLock = on;
    if (m_pFreeLockSpr) m_pFreeLockSpr->setVisible(on);
}

void CheckButton::SetItemCount(int count) {
    // The badge is built at the first count. Until then ShowCountBadge has nothing to show.
    if (!m_pCountBg) {
        m_pCountBg = ui::AddPicture(this, "item/bg_no.png", kCorner, 1, kBadgeDepth);
        m_pCountLabel = ui::AddNumber(m_pCountBg, "", {13, 13}, {.size = 14});
        m_pPlusSpr = ui::AddPicture(m_pCountBg, "item/bg_plus.png", {13, 13}, 1, 1);
        m_pPlusSmallSpr = ui::AddPicture(m_pCountBg, "item/bg_plus.png", {22, 20}, 0.5f);
    }
    // A negative count is shown as 0.
    m_iItemCount = std::max(count, 0);
    ui::ShowBadgeCount(m_iItemCount, m_pCountLabel, m_pPlusSpr, m_pPlusSmallSpr);
    if (!m_bTutorialLock) ShowCountBadge(!m_bTimeItem);
}

void CheckButton::SetTimeItem(bool on) {
    // The tutorial lock wins, so it must be set before this call. Setting it later does not switch
    // a timed box back.
    m_bTimeItem = on && !m_bTutorialLock;
    if (m_bTimeItem && !m_pTimeBg) {
        m_pTimeBg = ui::AddPicture(this, "map/item_time_bg.png", {30, 3}, 1, kBadgeDepth);
        m_pTimeLabel = ui::AddText(m_pTimeBg, "", {32, 9}, {.size = 9, .edge = ui::Edge::Outline});
    }
    if (m_pTimeBg) m_pTimeBg->setVisible(m_bTimeItem);
    ShowCountBadge(!m_bTimeItem);
}

void CheckButton::SetRemainTime(int seconds) {
    // Minutes are not carried into hours: 3700 seconds read 61:40. A box that was never timed has
    // no label and ignores the call.
    if (m_pTimeLabel) m_pTimeLabel->setText(engine::format("%02d:%02d", seconds / 60, seconds % 60));
}

void CheckButton::SetClicked(bool pressed) {
    // Every touch move comes through here, and without this test each one would start another
    // scale action.
    if (pressed == m_bPressed) return;
    m_bPressed = pressed;
    runAction(act::scaleTo(kPressSeconds, pressed ? kPressedScale : 1));
}

void CheckButton::ShowLockMessage() {
    // The toast hangs on the parent, so it appears at the same spot for every box and does not
    // shrink with the pressed one.
    engine::NineSlice* toast = ui::AddNineSlice(parent(), "bg/bg_vignette.png", {145, 100}, kToastSize);
    toast->setZOrder(kToastDepth);
    // Lets the text fade out together with its background.
    toast->setCascadeOpacity(true);
    ui::AddText(toast, ui::LongText(LONG_TEXT_NO_BOOSTERS), kToastSize.center(),
                {.size = 12, .color = GameConst::COLOR_CONTENT, .maxWidth = kToastSize.width});
    toast->runAction(
        act::sequence(act::moveBy(0.5f, {0, 40}), act::delay(0.5f), act::fadeOut(0.5f), act::removeSelf()));
}

void CheckButton::ShowCountBadge(bool show) {
    if (m_pCountBg) m_pCountBg->setVisible(show);
}

bool CheckButton::wouldTakeTouch(engine::Vec2 world) const {
    // A free box refuses touches, so the player cannot untick it. Locked and timed boxes still
    // take them: the first answers with the message, the second only shows the press.
    return !m_bFreeLock && isVisibleWithAncestors() && Contains(world);
}

bool CheckButton::onTouchBegan(const engine::Touch& touch) {
    if (!wouldTakeTouch(touch.location)) return false;
    SetClicked(true);
    return true;
}

void CheckButton::onTouchEnded(const engine::Touch& touch) {
    SetClicked(false);
    // Lifting the finger outside the box cancels the tap.
    if (Contains(touch.location)) SetCheck(!m_bChecked, true);
}
