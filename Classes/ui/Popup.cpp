/*
 * Carries a panel and its backdrop through showing and closing. BeginShow sets the busy flag, then
 * SlideIn shows the backdrop and moves the panel from its parked place to the shown one, with
 * EndShow called on arrival. Closing runs from StartClose through SlideOut to EndClose, where
 * FinishClose clears the flag and hides the panel. Clicks pass through AcceptClick, which turns
 * them down while the popup is blocked.
 */
#include "Classes/ui/Popup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/ui/BgBlack.h"

namespace act = engine::act;

namespace {

constexpr float kParkingMargin = 20;
constexpr engine::Rect kFrameInsets{97, 54, 96, 54};
constexpr float kCloseButtonInset = 6;
constexpr float kTitleMargin = 30;  // Keeps a long title clear of the close button.

}  // namespace

PopupBase::PopupBase(KxScene* scene, int layer, engine::Size panel, std::function<void()> onBackdropTouch)
    : m_pScene(scene), m_pBgBlack(scene->add<BgBlack>(layer, std::move(onBackdropTouch))) {
    setAnchor(engine::anchor::kMiddle);
    setContentSize(panel);
    setVisible(false);
    // A popup may refuse its first showing; its backdrop must not block the screen then.
    m_pBgBlack->setVisible(false);

    const engine::Vec2 centre = GameConst::s_WinCenter;
    // Parks the panel out of sight above the window: with a window height of 480 it waits 500
    // above the centre, so a panel 200 high has its lower edge at 400, beyond the window's edge at
    // 240.
    SetSlidePath(centre + engine::Vec2{0, GameConst::s_WinSize.height + kParkingMargin}, centre);
}

void PopupBase::SetSlidePath(engine::Vec2 parked, engine::Vec2 shown) {
    m_Parked = parked;
    m_Shown = shown;
    // The panel jumps to the parked place at once, so the path is best set while the popup is
    // hidden.
    setPosition(parked);
}

bool PopupBase::BeginShow() {
    if (IsBlocked()) return false;
    m_bBusy = true;
    return true;
}

void PopupBase::RaiseInLayer() {
    const int layer = zOrder();
    // The backdrop goes first, so that the panel ends up in front of it.
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pBgBlack, this}) {
        // Only a change of depth reorders a node.
        node->setZOrder(layer + 1);
        node->setZOrder(layer);
    }
}

void PopupBase::HoldCoinBtn() {
    // The flag makes repeated holds count once, and SlideOut gives up the hold only if there was
    // one.
    if (!std::exchange(m_bHoldsCoinBtn, true)) m_pScene->ShowCoinBtn(true);
}

void PopupBase::SlideIn() {
    m_pBgBlack->SetShow();
    setVisible(true);
    stopAllActions();
    runAction(act::sequence(act::backOut(act::moveTo(kSlideSeconds, m_Shown)), act::call([this] { EndShow(); })));
}

void PopupBase::SlideOut(std::function<void()> done) {
    m_bBusy = true;
    if (std::exchange(m_bHoldsCoinBtn, false)) m_pScene->ShowCoinBtn(false);
    // Drops a slide-in that is still running, together with its EndShow call.
    stopAllActions();
    // The backdrop's fade goes first, so that it is over when `done` shows this popup again or opens the next.
    m_pBgBlack->SetHide();
    runAction(act::sequence(act::backOut(act::moveTo(kSlideSeconds, m_Parked)), act::call(std::move(done))));
}

void PopupBase::FinishClose() {
    m_bBusy = false;
    setVisible(false);
}

bool PopupBase::AcceptClick(const engine::Ref* sender) const {
    if (IsBlocked()) return false;
    ui::PlayClick(sender);
    return true;
}

engine::Sprite* PopupBase::AddFrame(const std::string& picture) {
    return ui::AddPicture(this, picture, contentSize().center(), 2);
}

engine::NineSlice* PopupBase::AddStretchedFrame() {
    return ui::AddNineSlice(this, "popup/popup_9.png", contentSize().center(), contentSize(), kFrameInsets);
}

engine::Label* PopupBase::AddTitle(const std::string& text, float fontSize, float belowTop) {
    const engine::Size panel = contentSize();
    // The margin counts on both sides: a panel 290 wide leaves 230 for the title.
    return ui::AddText(this, text, {panel.width / 2, panel.height - belowTop},
                       ui::TitleStyle(fontSize, panel.width - 2 * kTitleMargin));
}

GameUiButton* PopupBase::AddCloseButton(ui::ClickHandler click, float belowTop) {
    const engine::Size panel = contentSize();
    return ui::AddButton(this, ui::kCloseButton, {panel.width - kCloseButtonInset, panel.height - belowTop},
                         std::move(click));
}

void Popup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose();
}

void Popup::StartClose() {
    SlideOut([this] { EndClose(); });
}

void Popup::EndClose() {
    FinishClose();
}

// A black sheet over the whole window, centred and hidden until its user shows it.
ModalLayer::ModalLayer(std::uint8_t opacity) : ColorLayer({0, 0, 0, opacity}, GameConst::s_WinSize) {
    setAnchor(engine::anchor::kMiddle);
    setPosition(GameConst::s_WinCenter);
    setVisible(false);
    ui::SwallowTouches(this);
}
