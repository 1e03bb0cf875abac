/*
 * Plays the chest as a chain of timed steps, in which the callback at the end of one starts the
 * next. StartShow sets m_bBusy, ShowCoin clears it while the player chooses, and the payment takes
 * it again until EndHide. The plain button and a finished video both end in StartBezierCoin, with
 * different amounts. The coin flight then leads to the slide away, and the caller's callback runs
 * last.
 */
#include "Classes/screen/popups/ResultRewardPopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/Chest.h"
#include "Classes/screen/GameScene.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

constexpr int kReward = 300;
constexpr int kVideoReward = 2 * kReward;

constexpr engine::Vec2 kCentre = GameConst::SIZE_DESIGN.center();
constexpr float kBoxScale = 1.5f;
constexpr float kCoinScale = 2;

// The buttons are shrunk; what is on them is enlarged back.
constexpr engine::Vec2 kButtonScale{0.52f, 0.77f};
// These nearly undo the button scale: 0.52 * 1.92 and 0.77 * 1.29 both come to about 1, so
// captions keep their proportions on a squeezed button.
constexpr engine::Vec2 kCaptionScale{1.92f, 1.29f};

// The chest goes to a height above its place while it takes on a scale.
engine::ActionPtr Hop(float seconds, float height, float scaleX = kBoxScale, float scaleY = kBoxScale) {
    return act::parallel(act::moveTo(seconds, kCentre + engine::Vec2{0, height}),
                         act::scaleTo(seconds, scaleX, scaleY));
}

}  // namespace

// Members are initialised in the order of their declaration in the class. The pictures need
// m_pContent and the label needs m_pCoinSpr, so those must stay declared before their children.
ResultRewardPopup::ResultRewardPopup(GameScene* scene)
    : ModalLayer(chest::kShadeOpacity),
      m_pScene(scene),
      m_pContent(chest::AddStage(this)),
      m_pBoxSpr(ui::AddPicture(m_pContent, chest::kSmall.closed, kCentre, kBoxScale)),
      m_pCoinSpr(ui::AddPicture(m_pContent, "shop/coin_icon_2.png", kCentre, kCoinScale)),
      m_pCountLabel(ui::AddNumber(m_pCoinSpr, "", {28, -6}, {.size = 10, .edge = ui::Edge::Outline})) {
    AddButtons();
}

void ResultRewardPopup::AddButtons() {
    const float fontSize = GetBtnLanguageFontSize();
    m_pVideoBtn = ui::AddButton(m_pContent, ui::kMainButton, {100, 140},
                                std::bind_front(&ResultRewardPopup::ClickShowAd, this), {.scale = kButtonScale});
    ui::AddText(m_pVideoBtn, ui::ShortText(TEXT_DOUBLE_VIDEO), {118, 24}, ui::ButtonStyle(fontSize, 116))
        ->setScale(kCaptionScale.x, kCaptionScale.y);
    ui::AddPicture(m_pVideoBtn, ui::kVideoPicture, {34, 24})->setScale(kCaptionScale.x, kCaptionScale.y);

    m_pGetBtn = ui::AddButton(m_pContent, ui::kMainButton, {220, 140},
                              std::bind_front(&ResultRewardPopup::ClickGet, this), {.scale = kButtonScale});
    m_pGetBtn->CreateTitleLabel(ui::ShortText(TEXT_GET), fontSize, kCaptionScale.x, kCaptionScale.y);
}

float ResultRewardPopup::GetBtnLanguageFontSize() {
    return ui::FontSize(14, {{12, {LANGUAGE_FRENCH, LANGUAGE_RUSSIAN, LANGUAGE_INDONESIAN}},
                             {10,
                              {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE,
                               LANGUAGE_TURKISH, LANGUAGE_MALAY}}});
}

void ResultRewardPopup::ShowButtons(bool show) {
    m_pVideoBtn->setVisible(show);
    m_pGetBtn->setVisible(show);
}

void ResultRewardPopup::StartShow(std::function<void()> onClose) {
    if (m_bBusy) return;
    m_bBusy = true;
    m_OnClose = std::move(onClose);
    setVisible(true);
    // The last show ended by sliding the content away, so each show puts it back, as it does with
    // the chest's picture, place and scale.
    m_pContent->setPosition(GameConst::s_WinCenter);
    m_pCoinSpr->setVisible(false);
    m_pCountLabel->setText(std::to_string(kReward));
    ShowButtons(false);

    m_pBoxSpr->setImage(chest::kSmall.closed);
    m_pBoxSpr->setPosition(kCentre);
    m_pBoxSpr->setScale(kBoxScale);
    m_pBoxSpr->setVisible(true);
    // This part takes 0.3 + 0.2 + 0.15 + 0.1 + 0.1 = 0.85 seconds. OpenCoinBox adds 0.75 and
    // EndOpenCoinBox 0.4, so the buttons appear about 2 seconds after the start.
    m_pBoxSpr->runAction(act::sequence(act::delay(0.3f), act::parallel(act::fadeIn(0.2f), Hop(0.2f, 50, 1.46f, 1.6f)),
                                       Hop(0.15f, 0, 1.6f, kBoxScale), Hop(0.1f, 10), Hop(0.1f, 0),
                                       act::call([this] { OpenCoinBox(); })));
}

void ResultRewardPopup::OpenCoinBox() {
    // The chest is first squashed to a height of 1.2 and then springs up by 20, and its picture
    // changes to the open one at the top of that hop.
    m_pBoxSpr->runAction(act::sequence(act::delay(0.3f), Hop(0.3f, 0, kBoxScale, 1.2f), Hop(0.15f, 20),
                                       act::call([this] { EndOpenCoinBox(); })));
}

void ResultRewardPopup::EndOpenCoinBox() {
    m_pBoxSpr->setImage(chest::kSmall.open);
    KxSound::sPlay(SOUND_APPEAR_LOCKER);
    ui::ShowRewardBurst(GameConst::s_WinCenter);
    m_pBoxSpr->runAction(act::sequence(Hop(0.1f, 0), act::delay(0.3f), act::call([this] { ShowCoin(); })));
}

void ResultRewardPopup::ShowCoin() {
    // From here the popup waits for a choice, and the click handlers are let through.
    m_bBusy = false;
    m_pBoxSpr->setVisible(false);
    m_pCoinSpr->setVisible(true);
    ShowButtons(true);
}

void ResultRewardPopup::ClickGet(engine::Ref* sender) {
    if (m_bBusy) return;
    // Set before the flight starts, so that a second click or a late video can't pay the chest
    // again.
    m_bBusy = true;
    ShowButtons(false);
    StartBezierCoin(kReward);
    ui::PlayClick(sender);
}

void ResultRewardPopup::ClickShowAd(engine::Ref* sender) {
    if (m_bBusy) return;
    ui::PlayClick(sender);
    // The popup isn't marked busy here, so a video that pays nothing leaves both buttons usable.
    // OnRewardVideo claims the chest when the reward comes.
    m_pScene->ShowRewardVideo(0, VIDEO_RESULT_REWARD);
}

void ResultRewardPopup::OnRewardVideo() {
    if (m_bBusy) return;  // The reward came late, and the chest has been paid.
    m_bBusy = true;
    // The coin swells and shrinks back for 0.4 seconds before the count changes from 300 to 600.
    // The buttons stay in view meanwhile, but their handlers return while the popup is busy.
    m_pCoinSpr->runAction(act::sequence(act::scaleTo(0.2f, 2.5f), act::scaleTo(0.2f, kCoinScale), act::call([this] {
                                            m_pCountLabel->setText(std::to_string(kVideoReward));
                                            StartBezierCoin(kVideoReward);
                                        })));
}

void ResultRewardPopup::StartBezierCoin(int amount) {
    // The flight belongs to the scene, not to this popup, so the start is given as the coin's
    // world position, and before the flight is started.
    const engine::Vec2 start = m_pCoinSpr->worldPosition();
    m_pScene->ShowBezierCoin(amount, REWARD_FLY_RESULT, [this] { EndBezierCoin(); });
    m_pScene->SetStartPosBezierCoin(static_cast<int>(start.x), static_cast<int>(start.y));
    m_pScene->StartBezierCoin();
}

void ResultRewardPopup::EndBezierCoin() {
    runAfter(0.3f, [this] { StartHide(); });
}

void ResultRewardPopup::StartHide() {
    chest::SlideAway(m_pContent, [this] { EndHide(); });
}

void ResultRewardPopup::EndHide() {
    m_bBusy = false;
    setVisible(false);
    // The popup is idle and hidden before the call, and the stored callback is already emptied, so
    // the callback may start a new show without its own callback being wiped afterwards.
    if (const auto onClose = std::exchange(m_OnClose, nullptr)) onClose();
}
