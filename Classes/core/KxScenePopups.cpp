// The popups that any screen can open, the back key's way through them, and the scene's own overlays.
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/events/daily/DailyFreePopup.h"
#include "Classes/events/daily/DailyRewardPopup.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/EventRewardPopup.h"
#include "Classes/events/daily/WeekDayPopup.h"
#include "Classes/events/season/SeasonRewardPopup.h"
#include "Classes/meta/popups/QuitPopup.h"
#include "Classes/meta/shop/BankPopup.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/IapPopup.h"
#include "Classes/meta/shop/Products.h"
#include "Classes/meta/shop/SeasonIapPopup.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "Classes/screen/popups/FreeBoostersPopup.h"
#include "Classes/screen/popups/ItemBuyPopup.h"
#include "Classes/screen/popups/ReadyPopup.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/MessagePopup.h"
#include "Classes/ui/Showing.h"

namespace act = engine::act;

namespace {

// The levels before whose first clear a free booster is offered for a video.
constexpr int kFreeBoosterLevels[] = {25, 36};

constexpr float kBackdropFadeSeconds = 0.5f;
constexpr int kOpaque = 255;

}  // namespace

// From the topmost layer down. A coin flight and a season reward cannot be cut short: they swallow the key.
bool KxScene::PassBackKeyToPopup() {
    // clang-format off
    return ui::PressIfShowing(m_pQuitPopup, &QuitPopup::ClickPlay) ||
           ui::PressIfShowing(m_pMessagePopup, &MessagePopup::ClickOK) ||
           m_pBezierCoin ||
           ui::IsShowing(m_pSeasonRewardPopup) ||
           ui::PressIfShowing(m_pEventRewardPopup, &EventRewardPopup::ClickGet) ||
           ui::CloseIfShowing(m_pDailyFreePopup) ||
           ui::CloseIfShowing(m_pShopPopup) ||
           ui::CloseIfShowing(m_pIapPopup) ||
           ui::CloseIfShowing(m_pSeasonIapPopup) ||
           ui::CloseIfShowing(m_pItemBuyPopup) ||
           ui::CloseIfShowing(m_pWeekDayPopup) ||
           ui::CloseIfShowing(m_pDailyRewardPopup) ||
           ui::CloseIfShowing(m_pBankPopup) ||
           ui::PressIfShowing(m_pFreeBoostersPopup, &FreeBoostersPopup::ClickNo) ||
           ui::CloseIfShowing(m_pReadyPopup);
    // clang-format on
}

// ---- Openers

void KxScene::ShowQuitPopup() {
    // The popup stays a child after it closes, so a later call reuses the same object. That is why
    // the openers hand what differs from one showing to the next to StartShow.
    MakeOnce(this, m_pQuitPopup, Z_MESSAGE)->StartShow();
}

void KxScene::ShowMessagePopup(int kind) {
    MakeOnce(this, m_pMessagePopup, Z_MESSAGE)->StartShow(kind);
}

void KxScene::ShowSeasonRewardPopup(bool freeLane, SeasonData* rank, std::function<void()> done) {
    // The callback belongs to this one showing and is moved into the popup, which outlives the
    // call.
    MakeOnce(this, m_pSeasonRewardPopup, Z_REWARD)->StartShow(freeLane, rank, std::move(done));
}

void KxScene::ShowEventRewardPopup(EventData* event, std::function<void()> done) {
    MakeOnce(this, m_pEventRewardPopup, Z_REWARD)->StartShow(event, std::move(done));
}

void KxScene::ShowDailyFreePopup() {
    // The time is noted when the popup opens, whatever the player then does with it.
    EventMgr::s_pEventMgr->SaveShowDailyFreePopupTime();
    MakeOnce(this, m_pDailyFreePopup, Z_DAILY_FREE)->StartShow();
}

void KxScene::ShowShopPopup() {
    // ShopPopup comes from its own create instead of MakeOnce, but the rule is the same: one
    // object, kept in m_pShopPopup until RemoveChildren clears the pointer.
    if (!m_pShopPopup) {
        m_pShopPopup = ShopPopup::create(this);
        addChild(m_pShopPopup, Z_SHOP);
    }
    m_pShopPopup->StartShow();
}

void KxScene::ShowIapPopup(int product) {
    MakeOnce(this, m_pIapPopup, Z_OFFER)->StartShow(product);
}

void KxScene::ShowSeasonIapPopup(int product) {
    MakeOnce(this, m_pSeasonIapPopup, Z_OFFER)->StartShow(product);
}

void KxScene::ShowItemBuyPopup(int booster) {
    MakeOnce(this, m_pItemBuyPopup, Z_OFFER)->StartShow(booster);
}

void KxScene::ShowFreeBoostersPopup(std::function<void()> done) {
    MakeOnce(this, m_pFreeBoostersPopup, Z_OFFER)->StartShow(std::move(done));
}

void KxScene::ShowDailyRewardPopup() {
    MakeOnce(this, m_pDailyRewardPopup, Z_POPUP)->StartShow();
}

void KxScene::ShowWeekDayPopup(bool chain) {
    MakeOnce(this, m_pWeekDayPopup, Z_POPUP)->StartShow(chain);
}

void KxScene::ShowBankPopup() {
    MakeOnce(this, m_pBankPopup, Z_POPUP)->StartShow();
}

void KxScene::ShowReadyPopup(int level) {
    // The ready popup opens first, on Z_POPUP; the offers that may follow are on Z_OFFER.
    MakeOnce(this, m_pReadyPopup, Z_POPUP)->StartShow(level);

    const DataMgr& data = *DataMgr::s_pDataMgr;
    // The popup's pointer doubles as the memory of the offer: it is set on first use and kept, so
    // the boosters are offered here at most once until the scene leaves.
    const bool offeredInThisScene = m_pFreeBoostersPopup != nullptr;
    // With m_iUnlockLevel at 25, opening level 25 makes the offer. Once it has moved on to 26,
    // replaying level 25 does not, and level 26 does not either because it is not in the list.
    if (!offeredInThisScene && level == data.m_iUnlockLevel && std::ranges::count(kFreeBoosterLevels, level) > 0) {
        // m_pReadyPopup was set by MakeOnce above and is cleared only together with the other
        // children, so the callback can use it without a test.
        ShowFreeBoostersPopup([this] { m_pReadyPopup->SetFreeBoosterItem(); });
    }
    // Tested apart from the booster offer, so both popups can open in one call. The back key then
    // closes this one first, since PassBackKeyToPopup tries m_pIapPopup before
    // m_pFreeBoostersPopup.
    if (data.IsHardLevel(level) && IapManager::s_pIapManager->IsShowHardBunleIap()) ShowIapPopup(PRODUCT_HARD_LEVEL);
}

void KxScene::UpdateReadyItem(bool /*animate*/) {
    if (m_pReadyPopup) m_pReadyPopup->UpdateReadyItem();
}

// ---- Overlays

void KxScene::ShowBgBlack(bool show, bool animate) {
    if (!m_pBgBlackSprite) {
        m_pBgBlackSprite = ui::AddScreenShade(this, kOpaque);
        m_pBgBlackSprite->setZOrder(Z_SCENE_BACKDROP);
    }
    // Holds what was asked for, not what is on screen: it is already false while the backdrop is
    // still fading out.
    m_bBgBlackShow = show;
    engine::Sprite& backdrop = *m_pBgBlackSprite;
    // A fade-out under way ends in a hide, which would otherwise make a backdrop vanish that has
    // just been shown again.
    backdrop.stopAllActions();
    if (show) {
        backdrop.setVisible(true);
        // The opacity is set in both cases because an earlier fade may have left it anywhere
        // between 0 and 255.
        backdrop.setOpacity(animate ? 0 : kOpaque);
        if (animate) backdrop.runAction(act::fadeIn(kBackdropFadeSeconds));
    } else if (animate) {
        // The hide comes after the fade, so the sprite is not left visible at opacity 0; the next
        // show has to call setVisible again.
        backdrop.runAction(act::sequence(act::fadeOut(kBackdropFadeSeconds), act::hide()));
    } else {
        backdrop.setVisible(false);
    }
}

void KxScene::ShowSeasonErrorMessage(bool needsPremium) {
    constexpr float kStartScale = 1.1f;
    constexpr float kSettleSeconds = 0.2f;
    constexpr float kReadSeconds = 2.f;
    constexpr float kLeaveSeconds = 0.5f;
    constexpr engine::Vec2 kRise{0, 40};

    // Further calls are ignored until the last action below clears the flag, so tapping repeatedly
    // does not restart the message.
    if (std::exchange(m_bSeasonError, true)) return;
    if (!m_pSeasonErrorLabel) {
        m_pSeasonErrorLabel = ui::AddText(
            this, "", {}, {.size = 14, .color = GameConst::COLOR_CONTENT, .edge = ui::Edge::ByFont}, Z_OFFER);
        m_pSeasonErrorLabel->setMaxWidth(GameConst::s_WinSize.width);
    }
    engine::Label& label = *m_pSeasonErrorLabel;
    label.setText(ui::LongText(needsPremium ? LONG_TEXT_SEASON_NEEDS_PREMIUM : LONG_TEXT_SEASON_RANK_NOT_REACHED));
    // Scale, position and opacity are all set anew, because the last run left the label 40 higher
    // and fully transparent.
    label.setScale(kStartScale);
    label.setPosition(GameConst::s_WinCenter);
    label.setOpacity(kOpaque);
    // The label shrinks from 1.1 to 1 in 0.2 seconds, stands for 2, then rises and fades together
    // in 0.5. The flag is therefore cleared after about 2.7 seconds.
    label.runAction(act::sequence(act::scaleTo(kSettleSeconds, 1), act::delay(kReadSeconds),
                                  act::parallel(act::moveBy(kLeaveSeconds, kRise), act::fadeOut(kLeaveSeconds)),
                                  act::call([this] { m_bSeasonError = false; })));
}
