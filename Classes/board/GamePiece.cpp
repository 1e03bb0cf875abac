/*
 * Carries a piece through its life on the board: it takes on a kind and colour, falls, is swapped
 * or merged, and is destroyed. ResetGamePiece sets the kind and colour, and ChangePiece builds a
 * view from them. Destroy and Remove empty the object at once but can leave the old view on screen
 * for a while, so the object may be reused before that view goes. A fall needs GeneratePathPoints
 * before Drop, which clears the path at the end.
 */
#include "Classes/board/GamePiece.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/board/MovePathPoint.h"
#include "Classes/board/pieces/OwnColor.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/PieceSprManager.h"

namespace act = engine::act;

namespace {

constexpr float kLockboxScale = 0.7f;
constexpr float kMinKeptSeconds = 0.5f;
constexpr float kVisiblePowerSeconds = 0.1f;  // the view stays while a power of at least this length plays
constexpr float kRecolorSeconds = 0.2f;
constexpr float kFallTimeLimit = 100.f;  // never reached: a fall ends when its path does

constexpr float kHintScale = 1.2f;
constexpr float kHintPulseSeconds = 0.7f;
constexpr float kHintGrowSeconds = 0.3f;
constexpr float kHintNudge = 0.1f;  // of the way to the partner
constexpr float kHintNudgeSeconds = 0.15f;
constexpr float kHintPauseSeconds = 0.4f;

engine::ActionPtr ReportSwap(GameStage* stage, bool last, bool valid) {
    return last ? act::call([=] { stage->EndAnimatedSwap(valid); }) : nullptr;
}

}  // namespace

// No kind is set yet, so ResetGamePiece finds no old piece to take off the counts. The given kind
// must not be null.
GamePiece::GamePiece(Board* cell, PieceDef* kind, int color, PieceSetup setup)
    : m_pStage(cell->GetStage()), m_pBoard(cell), m_pPt(&cell->m_pt) {
    ResetGamePiece(kind, color, setup);
}

void GamePiece::ResetGamePiece(PieceDef* kind, int color, PieceSetup setup) {
    // A new piece takes an old one's place: a match destroys the old one, anything else just takes it off the counts.
    if (m_pPieceDef && setup.fireCreate) {
        if (setup.matchMotion) {
            m_pPieceDef->FireOnPieceDestroy(this, true);
        } else {
            m_pPieceDef->ForgetPiece(m_pStage);
        }
    }
    // Comes after the old kind's event, which is handed this object and still finds the old colour
    // and view.
    m_iColor = IsForeignColor(kind->m_iType, color) ? m_pStage->GetRandomColorIndex(COLOR_ANY) : color;
    m_pPieceDef = kind;
    m_bPortalLayer = setup.portalLayer;
    m_iMoving = 0;
    m_iSpawnKey = kNoSpawnKey;
    ChangePiece(setup);
}

void GamePiece::ChangePiece(PieceSetup setup) {
    RemovePieceSpr(m_pPieceSpr);
    // The local reference keeps the new view alive until the stage has it in a layer, because the
    // member is only a plain pointer.
    const engine::RefPtr<PieceSpr> view = PieceSprManager::sGetPieceSpr(m_pStage, GetType(), m_iColor);
    m_pPieceSpr = view.get();
    m_pStage->AddPiece(this, setup.portalLayer);
    if (m_pBoard->GetPndType() == PANEL_LOCKBOX) view->setScale(kLockboxScale);
    if (setup.matchMotion) view->MatchMotion();

    // Without the create event, a chameleon's next colour and a bomb's time must be set here,
    // because they went with the old view.
    if (setup.fireCreate) {
        m_pPieceDef->FireOnPieceCreate(this);
    } else if (GetType() == PIECE_CHAMELEON) {
        SetNextColor(m_pStage->GetRandomColorIndex(m_iColor));
    } else if (GetType() == PIECE_TIME_BOMB) {
        SetTimeBombTime(m_pStage->m_EnableTimeBomb.time);
    }
}

int GamePiece::PickChangerColor() const {
    if (const auto own = OwnColor(GetType())) return *own;
    return IsPieceMatch() ? m_pStage->GetRandomColorIndex(m_iColor) : COLOR_NONE;
}

// The colour is chosen now but applied when the view has shrunk to nothing, so the switch isn't
// seen. An unchanged colour still plays the animation and calls done.
void GamePiece::ChangeByChangerPanel(Completion done) {
    AnimateRecolor([this, color = PickChangerColor(), done = std::move(done)] {
        if (color != m_iColor) {
            m_iColor = color;
            m_pPieceSpr->SetColor(GetType(), color);
        }
        done();
    });
}

void GamePiece::AnimateRecolor(Completion change) {
    m_pPieceSpr->runAction(act::sequence(act::scaleTo(kRecolorSeconds, 0.f), act::call(std::move(change)),
                                         act::scaleTo(kRecolorSeconds, 1.f)));
}

// Effect, power and destroy event all need the kind, so they run before Remove clears it. The end
// step waits for the longest time: an effect of 0.3 seconds, no power and atLeastHalfSecond give
// 0.5.
int GamePiece::Destroy(PieceDestroyOptions options, Completion done) {
    const int kind = GetType();
    if (IsLinePiece(kind) || (kind == PIECE_MONKEY && options.atLeastHalfSecond)) m_pPieceSpr->setVisible(false);
    const float effectSeconds = m_pPieceDef->ShowEffectDestroy(this);
    const float powerSeconds = options.withPower ? m_pPieceDef->PerformPower(this) : 0.f;
    const int score = m_pPieceDef->FireOnPieceDestroy(this, options.noScore);

    // A power of 0.05 seconds takes the view away now and leaves Remove a null one; with 0.3
    // seconds Remove keeps it until the end.
    if (powerSeconds < kVisiblePowerSeconds) RemovePieceSpr(std::exchange(m_pPieceSpr, nullptr));
    // The end step holds copies only: by then this object may be another piece, or gone.
    Remove(std::max({effectSeconds, powerSeconds, options.atLeastHalfSecond ? kMinKeptSeconds : 0.f}),
           [cell = m_pBoard, kind, color = m_iColor, earned = options.noScore ? 0 : score, done = std::move(done)] {
               GameStage* stage = cell->GetStage();
               stage->IncreaseScoreStage(earned, &cell->m_pt, color);
               if (done) done();
               if (kind == PIECE_NORMAL || kind == PIECE_CHAMELEON) stage->CollectType(cell, GOAL_COLOR, color);
           });
    // Reads only a local: without a delay, the end step has already run and may have deleted this
    // object.
    return score;
}

void GamePiece::Remove(float delay, Completion done) {
    m_pPieceDef = nullptr;
    // The closure takes over the view with a counted reference, so the emptied piece can get a new
    // view while the old one is still showing.
    auto end = [view = engine::RefPtr<PieceSpr>(std::exchange(m_pPieceSpr, nullptr)), done = std::move(done)] {
        RemovePieceSpr(view.get());
        if (done) done();  // may delete this object
    };
    if (delay > 0.f) {
        m_pStage->runAfter(delay, std::move(end));
    } else {
        end();
    }
}

void GamePiece::RemovePieceSpr(PieceSpr* view) {
    if (view) view->removeFromParent();
}

// The piece must already belong to its target cell. Points are appended, so index matches position
// only if the list starts empty. A straight fall from row 2 to row 5 with includeFrom gives points
// 0 to 3; without it, row 3 is point 0.
void GamePiece::GeneratePathPoints(Board* from, bool includeFrom, bool direct) {
    if (direct || from == m_pBoard) {
        m_PathPoints.push_back({m_pBoard->GetCenter(), from, 0});
        return;
    }
    int index = 0;
    const auto add = [&](Board* cell) { m_PathPoints.push_back({cell->GetCenter(), cell, index++}); };
    m_PathPoints.reserve(kBoardSize);
    if (includeFrom) add(from);
    for (Board* cell = from->GetBottomDropBoard(); cell && cell != m_pBoard; cell = cell->GetBottomDropBoard())
        add(cell);
    add(m_pBoard);
}

const stPathPoint* GamePiece::FindPathPoint(const Board* cell) const {
    const auto found = std::ranges::find(m_PathPoints, cell, &stPathPoint::cell);
    return found == m_PathPoints.end() ? nullptr : &*found;
}

void GamePiece::Drop(Completion done) {
    m_iMoving = 1;
    m_bLastSegment = false;
    m_iPathIndex = kFallNotBegun;
    m_pPieceSpr->runAction(MovePathPoint::create(kFallTimeLimit, this, [this, done = std::move(done)] {
        KxSound::sPlay(SOUND_DROP);
        // Path and moving flag are reset before done runs, so done finds a stable piece and may
        // start another fall.
        ClearPathPoints();
        m_iMoving = 0;
        done();
    }));
}

void GamePiece::SetTimeBombTime(int moves) {
    if (m_pPieceSpr) m_pPieceSpr->SetTimeBombTime(moves);
}

int GamePiece::GetTimeBombTime() const {
    return m_pPieceSpr ? m_pPieceSpr->m_iTimeBombTime : 0;
}

void GamePiece::SetNextColor(int color) {
    if (m_pPieceSpr) m_pPieceSpr->SetNextColor(color);
}

int GamePiece::GetNextColor() const {
    return m_pPieceSpr ? m_pPieceSpr->GetNextColor() : COLOR_NONE;
}

void GamePiece::SetEatingCount(int count) {
    if (m_pPieceSpr) m_pPieceSpr->SetEatingCount(count);
}

int GamePiece::GetEatingCount() const {
    return m_pPieceSpr ? m_pPieceSpr->GetEatingCount() : 0;
}

// Both pieces need their views: if the other has none, the fallback values 0 and COLOR_NONE are
// copied.
void GamePiece::CopyStateFrom(const GamePiece& other) {
    SetTimeBombTime(other.GetTimeBombTime());
    SetNextColor(other.GetNextColor());
    SetEatingCount(other.GetEatingCount());
}

void GamePiece::StartHint() {
    if (!m_pPieceSpr) return;
    const auto pulse = act::sequence(act::scaleTo(kHintPulseSeconds, kHintScale), act::scaleTo(kHintPulseSeconds, 1.f));
    m_pPieceSpr->runAction(act::forever(pulse), ACTION_TAG_HINT);
}

void GamePiece::StartHintMove(const PT* partner) {
    if (!m_pPieceSpr) return;
    const engine::Vec2 toward = (m_pStage->PositionForBoard(partner) - m_pBoard->GetCenter()) * kHintNudge;
    // Away from the partner, then back by the same amount, so nudges never add up. A partner 80
    // units to the right gives 8 units left and 8 back.
    const auto nudge = act::sequence(act::moveBy(kHintNudgeSeconds, -toward), act::moveBy(kHintNudgeSeconds, toward));
    const auto cycle = act::sequence(act::scaleTo(kHintGrowSeconds, kHintScale), act::repeat(nudge, 2),
                                     act::scaleTo(kHintGrowSeconds, 1.f), act::delay(kHintPauseSeconds));
    m_pPieceSpr->runAction(act::forever(cycle), ACTION_TAG_HINT);
}

void GamePiece::StopHint() {
    if (!m_pPieceSpr) return;
    // Stopping leaves the view wherever it was in the cycle, so size and place are put back by
    // hand.
    m_pPieceSpr->stopAllActionsByTag(ACTION_TAG_HINT);
    m_pPieceSpr->setScale(1.f);
    m_pPieceSpr->setPosition(m_pBoard->GetCenter());
}

// The piece must already be in its new cell, since the view moves to the centre of m_pBoard.
void GamePiece::AnimateSwap(bool last) {
    m_pPieceSpr->runAction(
        act::sequence(act::moveTo(s_fSwapTime, m_pBoard->GetCenter()), ReportSwap(m_pStage, last, true)),
        ACTION_TAG_SWAP);
}

// Shows the move and its return, 0.2 seconds in all, and reports only after the view is back.
void GamePiece::AnimateInvalidSwap(const PT* back, bool last) {
    m_pPieceSpr->runAction(
        act::sequence(act::moveTo(s_fSwapTime, m_pBoard->GetCenter()),
                      act::moveTo(s_fSwapTime, m_pStage->PositionForBoard(back)), ReportSwap(m_pStage, last, false)),
        ACTION_TAG_INVALID_SWAP);
}

// Each call reports its own end to the stage; there is no last piece as in a swap.
void GamePiece::AnimateMerge(Board* target) {
    m_pPieceSpr->runAction(act::sequence(act::easeOut(act::moveTo(s_fSwapTime, target->GetCenter()), s_fSwapTime),
                                         act::call([stage = m_pStage] { stage->EndAnimatedMerge(); })),
                           ACTION_TAG_SWAP);
}
