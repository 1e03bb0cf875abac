/*
 * Puts coins into the bank and plays the banner for it. StartShow changes the stored count at
 * once; what follows is a chain of timed actions that slides the banner in, flies the coins from
 * the counter to the box, raises the new total and slides out. A bank that was full beforehand
 * skips the flight and the rise. Both paths must reach EndClose, which hands control back to the
 * game manager.
 */
#include "Classes/meta/shop/SaveBankPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/screen/GameScene.h"
#include "Classes/ui/BezierItemMove.h"
#include "Classes/ui/BgBlack.h"
#include "Classes/ui/Popup.h"

namespace act = engine::act;

namespace {

constexpr float kEnterX = 480;
constexpr float kLeaveX = -180;
constexpr float kRestSeconds = 0.5f;

// The total rises out of the box, overshoots and settles.
constexpr engine::Vec2 kTotalStart{110, 78};
constexpr engine::Vec2 kTotalPeak{110, 116};
constexpr engine::Vec2 kTotalEnd{110, 100};

engine::ActionPtr SlideTo(float x) {
    return act::backOut(act::moveTo(PopupBase::kSlideSeconds, {x, GameConst::s_WinCenter.y}));
}

}  // namespace

SaveBankPopup::SaveBankPopup(GameScene* scene)
    : Sprite("popup/bg_mission.png"), m_pScene(scene), m_pBgBlack(scene->add<BgBlack>(Z_POPUP)) {
    // Built hidden and used again: EndClose only hides the banner, so StartShow has to reset what
    // the last showing moved.
    setVisible(false);
    m_pBox = ui::AddPicture(this, "bank/bankbox1.png", {110, 38}, 0.7f);
    m_pTotalBoard = ui::AddPicture(this, "bank/bg_bank_coin.png", kTotalStart);
    m_pTotalLabel = ui::AddText(m_pTotalBoard, "", {53, 28}, {.size = 11, .color = GameConst::COLOR_BANK_COIN});
    engine::Sprite* counter = ui::AddPicture(this, "shop/bg_week_collect.png", {210, 38});
    m_pCoinIcon = ui::AddPicture(counter, ui::kCoinPicture, {0, 10}, 0.5f);
    m_pCounterLabel = ui::AddNumber(counter, "", {32, 9.5f}, {.size = 12});
}

void SaveBankPopup::StartShow(int amount) {
    DataMgr& data = *DataMgr::s_pDataMgr;
    // Read before the coins are added, so that the bank's popup is booked only on the step to
    // full. With room for 10000, going from 9900 by 200 books it, and the next clear does not.
    const bool wasFull = data.GetBankCoin() >= data.GetMaxBankCoin();
    data.AddBankCoin(amount);
    const bool isFull = data.GetBankCoin() >= data.GetMaxBankCoin();
    if (isFull && !wasFull) data.m_iPopup = ARRIVAL_POPUP_BANK;

    SetAmount(amount);
    m_pTotalLabel->setText(isFull ? ui::ShortText(TEXT_FULL) : std::to_string(data.GetBankCoin()));
    m_pTotalBoard->setPosition(kTotalStart);
    // A bank that was full has no rise to come, so its total stands at full size from the start;
    // otherwise it begins at nothing.
    m_pTotalBoard->setScale(wasFull ? 1 : 0);

    KxSound::sPlay(SOUND_PAGE_OPEN);
    m_pBgBlack->SetShow();
    setVisible(true);
    setPosition(kEnterX, GameConst::s_WinCenter.y);
    // The flag is captured by value because the call runs long after this function has returned.
    runAction(act::sequence(SlideTo(GameConst::s_WinCenter.x), act::delay(kRestSeconds),
                            act::call([this, wasFull] { wasFull ? StartClose() : SatartAction(); })));
}

void SaveBankPopup::SetAmount(int amount) {
    m_iAmount = amount;
    m_pCounterLabel->setText(std::to_string(amount));
}

void SaveBankPopup::SatartAction() {
    // The flight is added to the scene and not to this banner, so its start has to be in world
    // coordinates.
    const engine::Vec2 start = m_pCoinIcon->worldPosition();
    auto* flight = m_pScene->add<BezierItemMove>(
        Z_MESSAGE, m_pScene, m_iAmount, REWARD_FLY_SAVE_BANK, static_cast<int>(start.x), static_cast<int>(start.y),
        [this](int count) { EndBezierCoinMove(count); }, [this] { EndBezierCoin(); });
    flight->StartMove();
}

engine::Vec2 SaveBankPopup::GetRewardPos() const {
    return m_pBox->worldPosition() + engine::Vec2{-3, 32};
}

void SaveBankPopup::EndBezierCoinMove(int count) {
    StartCoinAction();
    // The count is what this landing brings, not a running total: 120 on the counter and 10 landed
    // leave 110.
    SetAmount(m_iAmount - count);
}

void SaveBankPopup::StartCoinAction() {
    // A coin that lands during the 0.12 second shake starts no second one. The two moves cancel
    // out, so the box ends where it stood.
    if (std::exchange(m_bShake, true)) return;
    m_pBox->runAction(
        act::sequence(act::moveBy(0.06f, {0, -4}), act::moveBy(0.06f, {0, 4}), act::call([this] { EndCoinAction(); })));
}

void SaveBankPopup::EndCoinAction() {
    m_bShake = false;
}

void SaveBankPopup::EndBezierCoin() {
    // The total takes 0.3 seconds to rise to 116 at 1.2 times its size and 0.1 to settle at 100,
    // then rests for 0.5 before the close.
    m_pTotalBoard->runAction(act::sequence(act::parallel(act::moveTo(0.3f, kTotalPeak), act::scaleTo(0.3f, 1.2f)),
                                           act::parallel(act::moveTo(0.1f, kTotalEnd), act::scaleTo(0.1f, 1)),
                                           act::delay(kRestSeconds), act::call([this] { StartClose(); })));
}

void SaveBankPopup::StartClose() {
    runAction(act::sequence(SlideTo(kLeaveX), act::call([this] { EndClose(); })));
    m_pBgBlack->SetHide();
}

void SaveBankPopup::EndClose() {
    setVisible(false);
    if (GameManager::s_pGM) GameManager::s_pGM->ApplyEventDaylCollectCount();
}
