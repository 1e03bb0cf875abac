/*
 * Flies a reward to its place, either one item icon with its amount or a pile of coins. StartMove
 * builds the pieces and gives each its sequence; EndMove reports each landing's share to the
 * per-item callback, and the last landing leads to Finish, which calls the closing callback and
 * takes this node away. StartAni just adds the burst at the start point and does not begin the
 * flight.
 */
#include "Classes/ui/BezierItemMove.h"

#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr std::uint8_t kShadeOpacity = 60;
constexpr float kCoinScale = 0.5f;
constexpr float kSecondsBetweenPieces = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kItemPopSeconds = 0.3f;
constexpr float kItemScale = 0.8f;
constexpr float kBankShrinkSeconds = 0.4f;
constexpr float kBankCoinScale = 0.38f;
constexpr float kCounterFadeSeconds = 0.05f;
constexpr engine::Vec2 kLineIconShift{4, -2};  // The pair of line pieces is not centred on its origin.

}  // namespace

BezierItemMove::BezierItemMove(KxScene* scene, int amount, int kind, int x, int y, std::function<void(int)> perItem,
                               std::function<void()> done)
    : m_pScene(scene),
      m_fnPerItem(std::move(perItem)),
      m_fnDone(std::move(done)),
      m_iAmount(amount),
      m_iKind(kind),
      m_iStartX(x),
      m_iStartY(y) {
    // An item travels as one piece with the whole amount, or as none for zero or less; coins are
    // split, and they alone darken the screen.
    if (IsItem()) {
        m_iValue = amount;
        m_iPieceCount = amount > 0 ? 1 : 0;
    } else {
        const CoinSplit split(amount);
        m_iValue = split.value;
        m_iPieceCount = split.count;
        ui::AddScreenShade(this, kShadeOpacity);
    }
    ui::SwallowTouches(this);
}

void BezierItemMove::StartMove() {
    if (m_iPieceCount == 0) {
        // With nothing to fly, the closing callback still runs, without a per-item call, and the
        // node is taken from its parent before StartMove returns.
        Finish();
        return;
    }
    // The piece made last lies on top of the pile, and leaves first.
    for (int piecesAbove = m_iPieceCount - 1; piecesAbove >= 0; --piecesAbove) {
        engine::Node* piece = GetItemNode();
        // Of three pieces, the first made waits 0.2 seconds, the next 0.1, and the top one leaves
        // at once.
        piece->runAction(act::sequence(GetSequence(kSecondsBetweenPieces * piecesAbove),
                                       act::call([this, piece] { EndMove(piece); })));
    }
}

void BezierItemMove::StartAni() {
    ui::ShowRewardBurst(GetStart());
}

BezierItemMove::BezierConfig BezierItemMove::GetBezierConfig() const {
    if (IsItem()) return s_BezierConfigWeekColect;
    BezierConfig curve = m_iKind == REWARD_FLY_SAVE_BANK ? s_BezierConfigSaveBank : s_BezierConfigWeek;
    // The flight is a relative curve, so the target becomes an offset from the start; the item
    // curve above keeps its own fixed end.
    curve.end = m_pScene->GetRewardPos(m_iKind) - GetStart();
    return curve;
}

engine::Node* BezierItemMove::GetItemNode() {
    if (!IsItem()) return GetCoinSprite();
    auto* item = add<engine::Node>(0);
    // Invisible until the sequence pops it up to 0.8.
    item->setScale(0);
    item->setPosition(m_iKind == REWARD_FLY_COLLECT_LINE ? GetStart() + kLineIconShift : GetStart());
    EventData::sGetCollectIcon(m_iKind - kCollectFlyKindOffset, item, 1, 0, 0);
    ui::AddNumber(item, engine::format("+%d", m_iAmount), {0, -16}, {.size = 12});
    return item;
}

engine::Sprite* BezierItemMove::GetCoinSprite() {
    return ui::AddPicture(m_pScene, ui::kCoinPicture, GetStart(), kCoinScale, kFlyingCoinLayer);
}

engine::ActionPtr BezierItemMove::GetSequence(float delay) const {
    const BezierConfig curve = GetBezierConfig();
    const engine::ActionPtr flight = act::bezierBy(kFlightSeconds, curve.control1, curve.control2, curve.end);
    // The delay is not used here: an item is a single piece, for which it is 0.
    if (IsItem())
        return act::sequence(act::delay(kItemPopSeconds), act::backOut(act::scaleTo(kItemPopSeconds, kItemScale)),
                             flight);

    const engine::ActionPtr arrival = m_iKind == REWARD_FLY_SAVE_BANK ? act::scaleTo(kBankShrinkSeconds, kBankCoinScale)
                                                                      : act::fadeOut(kCounterFadeSeconds);
    // The arrival is timed backwards to end with the flight: the bank's 0.4 second shrink starts
    // at 0.1, the fade at 0.45.
    const engine::ActionPtr endingWithFlight = act::sequence(act::delay(kFlightSeconds - arrival->duration()), arrival);
    return act::sequence(act::delay(delay), act::parallel(flight, endingWithFlight));
}

void BezierItemMove::EndMove(engine::Node* piece) {
    // A callback may release this node, which is still needed after the per-item call.
    const engine::RefPtr<BezierItemMove> alive = this;
    piece->removeFromParent();
    if (m_iLanded % 2 == 0) PlaySoundCoin();
    const bool last = ++m_iLanded == m_iPieceCount;
    // The last piece takes the remainder, so the reported values add up to the full amount.
    const int value = last ? m_iAmount : m_iValue;
    m_iAmount -= value;
    if (m_fnPerItem) m_fnPerItem(value);
    if (last) Finish();
}

void BezierItemMove::PlaySoundCoin() const {
    KxSound::sPlay(IsItem() ? SOUND_STAR_MOVING : SOUND_COIN);
}

void BezierItemMove::Finish() {
    // The closing callback may itself drop the node, and removeFromParent still has to run on it.
    const engine::RefPtr<BezierItemMove> alive = this;
    if (m_fnDone) m_fnDone();
    removeFromParent();
}
