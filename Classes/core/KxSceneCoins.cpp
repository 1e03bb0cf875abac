// The base scene's coin button, its rolling number, coin flights and the shop's grant step.
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/core/Saturate.h"
#include "Classes/meta/shop/BankPopup.h"
#include "Classes/meta/shop/ShopPage.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "Classes/ui/BezierCoin.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr int kCoinRollTag = 6;
constexpr float kHopSeconds = 0.05f;
constexpr engine::Vec2 kHop{0, 2};
constexpr ui::ButtonLook kCoinPlate{"shop/bg_coin.png", "shop/bg_coin.png", "shop/bg_coin.png"};

}  // namespace

// ---- The button

void KxScene::CreateCoinBtn(bool shown) {
    const engine::Vec2 position{68, GameConst::s_WinSize.height - 18 - GameConst::s_iSafeTopY};
    m_pCoinBtn = ui::AddButton(this, kCoinPlate, position, [this](engine::Ref* sender) { ClickCoin(sender); },
                               {.plainShrink = true, .followsFinger = false, .z = Z_MESSAGE});
    m_pCoinIcon = ui::AddPicture(m_pCoinBtn, "shop/coin_icon.png", {10, 18}, 0.5f);
    m_pCoinLabel = ui::AddNumber(m_pCoinBtn, ui::MoneyText(DataMgr::s_pDataMgr->GetCoin()), {110, 18},
                                 {.size = 16, .color = GameConst::COLOR_COIN, .edge = ui::Edge::Shadow});
    m_pCoinLabel->setAnchor(engine::anchor::kRight);
    // The button's first state counts as one show, so the hide that matches it brings the count
    // back to 0.
    m_iCoinBtnShowCount = shown ? 1 : 0;
    m_pCoinBtn->setVisible(shown);
}

void KxScene::ShowCoinBtn(bool show) {
    m_iCoinBtnShowCount += show ? 1 : -1;
    // Showing takes effect at once, hiding only when the last user lets go. With popup A (count 1)
    // and popup B over it (count 2), closing B leaves 1 and the button stays; closing A gives 0
    // and hides it.
    if (m_pCoinBtn && (show || m_iCoinBtnShowCount == 0)) m_pCoinBtn->setVisible(show);
}

void KxScene::SetCoinBtnLock(bool lock) {
    if (m_pCoinBtn) m_pCoinBtn->setEnabled(!lock);
}

void KxScene::StartCoinAction() {
    // The icon is tested first, so the flag is not set when there is no hop to clear it. A call
    // during a hop is dropped, which keeps two hops from overlapping.
    if (!m_pCoinIcon || std::exchange(m_bCoinAction, true)) return;
    m_pCoinIcon->runAction(act::sequence(act::moveBy(kHopSeconds, kHop), act::moveBy(kHopSeconds, -kHop),
                                         act::call([this] { EndCoinAction(); })));
}

void KxScene::EndCoinAction() {
    m_bCoinAction = false;
}

// ---- The number

void KxScene::AddCoin(int amount) {
    AddSaturated(m_iCoin, amount);
}

void KxScene::StartCoinActionScene(int amount, int soundId, std::function<void()> done) {
    // A roll still under way is stopped, and the new one starts from the number it had reached.
    // Showing 100 and adding 50 heads for 150; adding 20 when 130 is shown rolls from 130 to 170,
    // because m_iCoin already held the whole 150.
    stopActionByTag(kCoinRollTag);
    KxSound::sPlay(soundId);
    AddCoin(amount);
    const engine::ActionPtr roll =
        ScrollingNumberAction::create(static_cast<float>(m_iShowCoin), static_cast<float>(m_iCoin), kCoinRollSeconds);
    runAction(done ? act::sequence(roll, act::call(std::move(done))) : roll, kCoinRollTag);
}

void KxScene::updateScrollingNumber(float value) {
    using Limits = std::numeric_limits<int>;
    // The clamp is done in double because float cannot hold the largest int: 2147483647 becomes
    // 2147483648, and casting that to int would be undefined.
    const auto whole = static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
    // Values such as 100.2 and 100.7 both give 100, so the text is set only when the whole number
    // changes.
    if (whole != m_iShowCoin) UpdateShowCoin(whole);
}

void KxScene::UpdateShowCoin(int value) {
    m_iShowCoin = value;
    if (m_pCoinLabel) m_pCoinLabel->setText(ui::MoneyText(value));
    // The bank popup is told as well, so both show the same number during a roll.
    if (m_pBankPopup) m_pBankPopup->UpdateShowCoin(value);
}

// ---- Flights

void KxScene::ShowBezierCoin(int amount, int kind, std::function<void()> done) {
    // The target, the player's coins and the save all come before the animation, so the payment
    // does not depend on the flight reaching its end. The number shown stays as it is for now.
    AddCoin(amount);
    DataMgr::s_pDataMgr->AddCoin(amount);
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    ShowIapBezierCoin(amount, kind, std::move(done));
}

void KxScene::ShowIapBezierCoin(int amount, int kind, std::function<void()> done) {
    if (!m_pBezierCoin) {
        m_pBezierCoin = add<BezierCoin>(Z_REWARD, this, amount, kind, std::move(done));
        // A new flight is open to SetStartPosBezierCoin until StartBezierCoin sets this flag.
        m_bBezierCoinStarted = false;
        return;
    }
    // The running flight goes on counting from the raised number. The caller, who expects a flight, is called back
    // only after it has returned.
    int shown = m_iShowCoin;
    // The sum is made in a copy, so that the new number goes through the virtual UpdateShowCoin
    // and reaches the label too.
    AddSaturated(shown, amount);
    UpdateShowCoin(shown);
    if (done) runAfter(0, std::move(done));
}

// These two leave a flight alone once it has started: it is then somebody else's.
void KxScene::SetStartPosBezierCoin(int x, int y) {
    if (m_pBezierCoin && !m_bBezierCoinStarted) m_pBezierCoin->SetStartPos(x, y);
}

void KxScene::StartBezierCoin() {
    if (m_pBezierCoin && !std::exchange(m_bBezierCoinStarted, true)) m_pBezierCoin->StartAni();
}

void KxScene::HideBezierCoin() {
    // While m_pBezierCoin is set, the back key is swallowed and further coins get no flight of
    // their own.
    RemoveNode(m_pBezierCoin);
}

// ---- The shop

void KxScene::BuyIap(const stIap* row) {
    if (!row) return;
    // Only the two shop sources are told here; a purchase from another source goes straight on to
    // the coin roll and the grant.
    if (m_iPurchaseSource == PURCHASE_SHOP_POPUP && m_pShopPopup) m_pShopPopup->BuyIap(row->m_iId);
    if (m_iPurchaseSource == PURCHASE_SHOP_PAGE && ShopPage::s_pShopPage) ShopPage::s_pShopPage->BuyIap(row->m_iId);
    // The roll counts from the display's own m_iCoin, not from DataMgr, so it may start before the
    // grant below.
    if (row->m_iCoin > 0) StartCoinActionScene(row->m_iCoin, SOUND_COIN);
    DataMgr::s_pDataMgr->BuyIap(row);
}
