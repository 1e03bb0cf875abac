/*
 * Offers a way to go on after a failed level. StartShow clears the flags of the last show, and
 * SetFailType chooses the buttons from the fail reason and the continues used so far. A free
 * continue, a payment and a reward video all end in StartClose(true); the close button may first
 * bring a warning and an offer, and then ends in StartClose(false). After the slide, EndClose
 * either resumes the game or opens the fail popup.
 */
#include "Classes/screen/popups/ContinuePopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/Mission.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/Products.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/GoalRow.h"

namespace {

// With 0, 1 and 2 continues paid with coins the price is 600, 900 and 1200, and it stays at 1200
// from there on.
constexpr int kFirstPrice = 600;
constexpr int kPriceStep = 300;  // For each continue of this level that was paid with coins.
constexpr int kHighestPrice = 1200;

// The numbers of "popup/continue_item_%d.png".
enum ContinuePicture { kFiveMoves = 2, kWithLine = 3, kWithLineAndBomb = 4 };

constexpr std::pair<eFAIL_REASON, eSHORT_TEXT> kReasonTexts[] = {
    {FAIL_NO_POSSIBLE_MOVE, TEXT_NO_POSSIBLE_MOVE},
    {FAIL_OUT_OF_MOVES, TEXT_OUT_OF_MOVES},
    {FAIL_TIME_BOMB, TEXT_TIME_BOMB_EXPLODED},
    {FAIL_MONKEY_ESCAPED, TEXT_MONKEY_ESCAPED},
};

constexpr float kCentreX = 145;
constexpr engine::Size kBandSize{240, 40};
constexpr engine::Vec2 kBandHeading{120, 58};
constexpr float kBandYWithoutButtons = 110;
constexpr float kBandYOverOneButton = 125;
constexpr float kBandYOverTwoButtons = 155;
constexpr float kVideoButtonDelay = 0.5f;
constexpr float kCoinButtonDelay = 0.6f;

engine::Sprite* AddContinuePicture(engine::Node* button, ContinuePicture picture, engine::Vec2 at) {
    // The enum's value becomes part of the file name: kWithLine loads "popup/continue_item_3.png".
    return ui::AddPicture(button, engine::format("popup/continue_item_%d.png", picture), at);
}

void PopIn(GameUiButton* button, engine::Vec2 at, float delay) {
    button->setPosition(at);
    button->StartShowScale(delay);
}

}  // namespace

ContinuePopup::ContinuePopup(GameScene* scene) : PopupBase(scene, Z_POPUP, {290, 260}), m_pGameScene(scene) {
    AddStretchedFrame();
    AddTitle(ui::ShortText(TEXT_LEVEL_FAILED), GetTitleLanguageFontSize());

    // This plate and the leave plate below take turns at the same place: SetFailType starts with
    // the goals, and ShowLeaveWarning swaps them for the warning.
    m_pMissionBg = ui::AddPlate(this, {}, kBandSize);
    m_pFailLabel = ui::AddText(m_pMissionBg, "", kBandHeading, {.size = 10, .maxWidth = kBandSize.width});
    m_pGoals = m_pMissionBg->add<GoalRow>(0, kBandSize.center());

    m_pLeaveBg = ui::AddPlate(this, {}, kBandSize);
    ui::AddText(m_pLeaveBg, ui::LongText(LONG_TEXT_COLLECTED_WILL_BE_LOST), kBandHeading,
                {.size = GetLoseLanguageFontSize(), .maxWidth = kBandSize.width});

    AddContinueButtons();
    AddCloseButton(Handler(&ContinuePopup::ClickClose));
}

void ContinuePopup::AddContinueButtons() {
    const float fontSize = GetBtnLanguageFontSize();

    m_pVideoBtn = ui::AddButton(this, ui::kMainButton, {}, Handler(&ContinuePopup::ClickWatchAd));
    AddContinuePicture(m_pVideoBtn, kFiveMoves, {-4, 26});
    engine::Label* title = m_pVideoBtn->CreateTitleLabel(ui::ShortText(TEXT_WATCH_VIDEO), fontSize);
    title->setLineSpacing(-4);
    title->setMaxWidth(100);
    title->setPositionX(title->position().x - 10);
    ui::AddPicture(m_pVideoBtn, ui::kVideoPicture, {152, 24});

    m_pCoinBtn = ui::AddButton(this, ui::kMainButton, {}, Handler(&ContinuePopup::ClickContinue));
    AddContinuePicture(m_pCoinBtn, kFiveMoves, {-4, 26});
    ui::AddText(m_pCoinBtn, ui::ShortText(TEXT_CONTINUE), {64, 24}, ui::ButtonStyle(fontSize, 80));
    ui::AddPicture(m_pCoinBtn, ui::kCoinPicture, {116, 24}, 0.5f);
    m_pPriceLabel =
        ui::AddText(m_pCoinBtn, "", {152, 24},
                    {.size = fontSize, .color = GameConst::COLOR_COIN, .edge = ui::Edge::ByFont, .maxWidth = 52});
}

float ContinuePopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{16, {LANGUAGE_FRENCH, LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE}}, {13, {LANGUAGE_GERMAN}}});
}

float ContinuePopup::GetLoseLanguageFontSize() {
    return ui::FontSize(12, {{11, {LANGUAGE_SPANISH}},
                             {10,
                              {LANGUAGE_CHINESE, LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_FRENCH, LANGUAGE_ITALIAN,
                               LANGUAGE_GERMAN, LANGUAGE_VIETNAMESE, LANGUAGE_HINDI}}});
}

float ContinuePopup::GetBtnLanguageFontSize() {
    return ui::FontSize(16, {{14, {LANGUAGE_FRENCH, LANGUAGE_ITALIAN, LANGUAGE_PORTUGUESE, LANGUAGE_TURKISH}},
                             {13, {LANGUAGE_INDONESIAN}},
                             {12, {LANGUAGE_VIETNAMESE}},
                             {11, {LANGUAGE_MALAY}},
                             {10, {LANGUAGE_GERMAN, LANGUAGE_RUSSIAN, LANGUAGE_THAI}}});
}

void ContinuePopup::StartShow(int reason) {
    if (!BeginShow()) return;
    // Both flags belong to one show, so each failure can bring the warning and an offer again.
    // They are cleared before SetFailType, which may set the first one itself.
    m_bLeaveWarned = m_bOfferShown = false;
    m_iFailType = reason;
    SetFailType();
    KxSound::sPlay(SOUND_GAMEOVER);
    HoldCoinBtn();
    SlideIn();
}

void ContinuePopup::SetFailType() {
    // A free continue leaves the price at 0; only OfferPaidContinue sets another.
    m_iPrice = 0;
    m_pVideoBtn->SetShowScale(false);
    m_pCoinBtn->SetShowScale(false);
    // Takes away what an earlier show added. The members are emptied in the same step, so that the
    // next show does not remove a child that is already gone.
    m_pLeaveBg->removeChild(std::exchange(m_pCollectIcon, nullptr));
    m_pCoinBtn->removeChild(std::exchange(m_pBonusSpr, nullptr));
    m_pLeaveBg->setVisible(false);
    // A reason without an entry leaves the label's text as it was.
    for (const auto& [reason, text] : kReasonTexts) {
        if (reason == m_iFailType) m_pFailLabel->setText(ui::ShortText(text));
    }
    SetMission();

    if (m_iFailType == FAIL_NO_POSSIBLE_MOVE) {
        // More moves would not help, so there is nothing to offer or to warn of.
        PlaceBands(kBandYWithoutButtons);
        m_bLeaveWarned = true;
    } else if (!DataMgr::s_pDataMgr->m_bContinue) {
        // As long as m_bContinue is false the coin button gives a free continue. ClickContinue
        // tests the same flag, so the label and the effect of the button have to change together.
        PlaceBands(kBandYOverOneButton);
        m_pPriceLabel->setText(ui::ShortText(TEXT_FREE_CONTINUE));
        PopIn(m_pCoinBtn, {150, 50}, kCoinButtonDelay);
    } else {
        OfferPaidContinue();
    }
}

void ContinuePopup::SetMission() {
    m_pGoals->ShowRemaining(*GameManager::s_pGM->m_pMission);
    m_pMissionBg->setVisible(true);
}

// Only a level's first paid continue can be had for a video; the later ones bring bonus pieces.
void ContinuePopup::OfferPaidContinue() {
    // Here "paid" covers coins and videos. After three continues, one of them free and one for a
    // video, paid is 2 and paidWithCoins is 1, so the price is 600 + 300 = 900 and the picture is
    // the one with line and bomb. The lower bound of 0 keeps the price from falling below the
    // first one.
    const int paid = GameManager::s_iContinueCount - (GameManager::s_pGM->m_bFreeContinue ? 1 : 0);
    const int paidWithCoins = std::max(0, paid - GameManager::s_iContinueAdCount);
    m_iPrice = std::min(kFirstPrice + kPriceStep * paidWithCoins, kHighestPrice);
    m_pPriceLabel->setText(std::to_string(m_iPrice));
    if (paid == 0) {
        PlaceBands(kBandYOverTwoButtons);
        PopIn(m_pVideoBtn, {kCentreX, 100}, kVideoButtonDelay);
        PopIn(m_pCoinBtn, {kCentreX, 44}, kCoinButtonDelay);
    } else {
        PlaceBands(kBandYOverOneButton);
        m_pBonusSpr = AddContinuePicture(m_pCoinBtn, paid == 1 ? kWithLine : kWithLineAndBomb, {196, 26});
        PopIn(m_pCoinBtn, {kCentreX, 50}, kCoinButtonDelay);
    }
}

void ContinuePopup::PlaceBands(float y) {
    // Both plates move together, so that the warning appears exactly where the goals were.
    m_pMissionBg->setPosition(kCentreX, y);
    m_pLeaveBg->setPosition(kCentreX, y);
}

void ContinuePopup::ClickWatchAd(engine::Ref* sender) {
    // The popup stays open during the video; only OnRewardVideo closes it.
    if (AcceptClick(sender)) m_pScene->ShowRewardVideo(0, VIDEO_CONTINUE);
}

void ContinuePopup::OnRewardVideo() {
    if (IsBlocked()) return;  // The reward came late, and the player has chosen otherwise.
    // Set rather than counted up, because the video button is offered only while there is no paid
    // continue yet.
    GameManager::s_iContinueAdCount = 1;
    StartClose(true);
}

void ContinuePopup::ClickContinue(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    if (!DataMgr::s_pDataMgr->m_bContinue) {
        StartClose(true);
    } else if (DataMgr::s_pDataMgr->GetCoin() < m_iPrice) {
        // The popup stays open behind the shop, so the player can tap again with the new coins.
        m_pScene->ShowShopPopup();
    } else {
        StartCoinAction(m_iPrice);
    }
}

// The popup times the payment itself: another roll of the display would cancel a callback given to this one.
void ContinuePopup::StartCoinAction(int price) {
    m_bPaying = true;
    m_pScene->StartCoinActionScene(-price, SOUND_BUY);
    // The balance drops at once; only the close waits until the display has rolled.
    DataMgr::s_pDataMgr->AddCoin(-price);
    runAfter(KxScene::kCoinRollSeconds, [this] {
        m_bPaying = false;
        StartClose(true);
    });
}

void ContinuePopup::ClickClose(engine::Ref* sender) {
    // The order of the tests makes the steps: with event gains at stake and an offer available,
    // the first tap shows the warning, the second the offer, and the third closes. A step that
    // does not apply returns false, and the same tap goes on to the next one.
    if (!AcceptClick(sender) || ShowLeaveWarning() || ShowOffer()) return;
    StartClose(false);
}

bool ContinuePopup::ShowLeaveWarning() {
    const GameManager& game = *GameManager::s_pGM;
    // The flag is set even when there is nothing to lose, so the warning is considered only at the
    // first close tap of a show.
    if (std::exchange(m_bLeaveWarned, true) || game.m_iEventGain <= 0) return false;
    m_pMissionBg->setVisible(false);
    m_pLeaveBg->setVisible(true);
    // An empty node holds the icon and the number, so that SetFailType can remove both at once.
    m_pCollectIcon = m_pLeaveBg->add<engine::Node>(0);
    m_pCollectIcon->setPosition(kBandSize.center());
    EventData::sGetCollectIcon(game.m_iEventType, m_pCollectIcon, 1, 0, 0);
    ui::AddNumber(m_pCollectIcon, engine::format("+%d", game.m_iEventGain), {22, 0},
                  {.size = 12, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline})
        ->setAnchor(engine::anchor::kLeft);
    return true;
}

// An offer that is declined closes this popup.
bool ContinuePopup::ShowOffer() {
    // A show brings one offer at most, and on a hard level its bundle goes before the other one.
    // The flag is set only after an offer has really opened.
    if (m_iFailType == FAIL_NO_POSSIBLE_MOVE || m_bOfferShown) return false;
    IapManager& offers = *IapManager::s_pIapManager;
    if (GameManager::s_bHardLevel && offers.IsShowHardBunleIap()) {
        m_pScene->ShowIapPopup(PRODUCT_HARD_LEVEL);
    } else if (offers.IsShowDoNotGiveupPopup()) {
        m_pScene->ShowIapPopup(PRODUCT_GIVE_UP);
    } else {
        return false;
    }
    m_bOfferShown = true;
    return true;
}

void ContinuePopup::StartClose(bool continues) {
    // The choice travels with the callback, since the game must not resume before the popup has
    // slid out.
    SlideOut([this, continues] { EndClose(continues); });
}

void ContinuePopup::EndClose(bool continues) {
    // The popup finishes its own close first, before the game or the fail popup takes over.
    FinishClose();
    if (continues) {
        GameManager::s_pGM->ContinueGame();
    } else {
        m_pGameScene->ShowFailPopup();
    }
}
