/*
 * Offers a booster in return for a video without knowing which booster it is: the caller passes
 * StartShow a callback that grants it. ClickShowAd only asks the scene for the video and leaves
 * the offer up; the callback waits for OnRewardVideo, which runs it and then hides the layer.
 * ClickNo hides the layer without granting anything.
 */
#include "Classes/screen/popups/FreeBoostersPopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/TextIds.h"

namespace {

constexpr std::uint8_t kOpacity = 230;

engine::Vec2 AboveCentre(float y) {
    return GameConst::s_WinCenter + engine::Vec2{0, y};
}

}  // namespace

FreeBoostersPopup::FreeBoostersPopup(KxScene* scene) : ModalLayer(kOpacity), m_pScene(scene) {
    ui::AddText(this, ui::ShortText(TEXT_FREE_BOOSTERS), AboveCentre(130),
                {.size = 20, .color = GameConst::COLOR_ITEM, .edge = ui::Edge::Shadow, .maxWidth = 280});
    ui::AddPicture(this, "shop/icon_booster.png", AboveCentre(40), 1.5f);
    ui::AddText(this, ui::LongText(LONG_TEXT_FREE_BOOSTERS), AboveCentre(-60),
                {.size = 14, .edge = ui::Edge::Shadow, .box = {240, 50}});

    GameUiButton* video = ui::AddButton(this, ui::kMainButton, AboveCentre(-120),
                                        std::bind_front(&FreeBoostersPopup::ClickShowAd, this), {.halo = true});
    engine::Label* title = video->CreateTitleLabel(ui::ShortText(TEXT_WATCH_VIDEO), 16);
    title->setLineSpacing(-4);
    title->setMaxWidth(112);
    // Moved right to leave room for the video picture at x 34.
    title->setPositionX(title->position().x + 10);
    ui::AddPicture(video, ui::kVideoPicture, {34, 26});

    ui::AddButton(this, {}, AboveCentre(-166), std::bind_front(&FreeBoostersPopup::ClickNo, this))
        ->CreateTitleLabel(ui::ShortText(TEXT_NO_THANKS), 14);
}

void FreeBoostersPopup::StartShow(std::function<void()> callback) {
    // A call while the offer is already up still swaps the callback; the check below just keeps
    // the coin button from being shown a second time.
    m_Callback = std::move(callback);
    if (isVisible()) return;
    m_pScene->ShowCoinBtn(true);
    setVisible(true);
}

void FreeBoostersPopup::ClickShowAd(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pScene->ShowRewardVideo(0, VIDEO_FREE_BOOSTERS);
}

void FreeBoostersPopup::ClickNo(engine::Ref* sender) {
    ui::PlayClick(sender);
    Hide();
}

void FreeBoostersPopup::OnRewardVideo() {
    if (m_Callback) m_Callback();
    Hide();
}

void FreeBoostersPopup::Hide() {
    // ShowCoinBtn(false) has to pair with the true in StartShow, so hiding a hidden layer must do
    // nothing.
    if (!isVisible()) return;
    m_pScene->ShowCoinBtn(false);
    setVisible(false);
}
