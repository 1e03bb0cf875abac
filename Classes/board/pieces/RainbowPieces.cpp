/*
 * Carries out the rainbow's strike on one colour, its merges, and the small blast and cross that
 * some merges leave behind. PerformCombinationPower chooses by the other piece: special pieces
 * lead to Convert, a second rainbow to rings that spread from the target cell, and other pieces to
 * a plain strike. The bolts, the hits, the removal of the merged rainbow and the firing of
 * converted pieces are tied together by kStrikeSeconds, so these delays have to change together.
 */
#include "Classes/board/pieces/RainbowPieces.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr size_t kRunLength = 4;       // besides the centre
constexpr float kStrikeSeconds = 1.f;  // from the first bolt or streak until the targets go off
// Slightly longer than the strike, so the wait covers the hits that land at 1.0 s.
constexpr float kPowerSeconds = 1.1f;
constexpr float kBombMergeSeconds = 1.8f;  // the bomb's fuse comes on top
constexpr float kRingStep = 0.05f;
constexpr float kBoardSmokeScale = 5.f;

constexpr int kSmallBlastRadius = 1;
constexpr float kSmallBlastDelay = 0.15f;
constexpr float kSmallSmokeScale = 0.8f;
constexpr int kSmallCrossReach = 2;

void CollectAfterStrike(Board* cell, int effect) {
    cell->GetStage()->runAfter(kStrikeSeconds, [=] { cell->GetStage()->CollectSpecial(cell, effect); });
}

// The merge goes off in `to`, so the other piece is put there; the rainbow waits in `from` until the strike.
void SetRainbowAside(Board* from, Board* to, const GamePiece* rainbow) {
    // The exchange has to come before the removal, or the other piece would be removed instead. If
    // the rainbow is already in `from`, the pieces lie as needed.
    if (from->GetPiece() != rainbow) from->ExchangePieces(to);
    from->RemovePiece({.delay = kStrikeSeconds});
}

}  // namespace

// m_bMatch admits the coloured kinds and the frog; spirals, cookies and treasures lack it and are
// refused.
bool RainbowPiece::IsCombinable(const PieceDef* other) const {
    return other->m_bMatch || other->m_iType == PIECE_RAINBOW;
}

// The runs are judged one by one: a row of 2 crossed by a column of 2 makes no rainbow, while a
// row of 4 does with any column.
bool RainbowPiece::IsShape(const Board*, const BoardList& rowRun, const BoardList& columnRun) const {
    return rowRun.size() >= kRunLength || columnRun.size() >= kRunLength;
}

// Fired without a partner, the rainbow has no colour to go by and leaves the choice to the stage.
float RainbowPiece::PerformPower(GamePiece* piece) {
    PerformRainbowPower(piece->GetBoard(), COLOR_ANY);
    CollectAfterStrike(piece->GetBoard(), SPECIAL_RAINBOW);
    return kPowerSeconds;
}

void RainbowPiece::PerformRainbowPower(Board* origin, int color) {
    GameStage* stage = origin->GetStage();
    const bool gold = origin->GetGoldItem();
    if (color < 0) color = stage->GetExistColorIndex();

    bool struck = false;
    for (Board* cell : stage->Cells()) {
        // The piece is dereferenced only after the cell has passed the match and colour tests, so
        // keep this order.
        const bool target = cell->IsPieceMatch() && cell->GetColorIndex() == color && cell->GetPiece()->IsStable() &&
                            cell->GetPndType() != PANEL_POPCORN;
        if (!target) continue;
        // The bolt lasts exactly as long as the hit is delayed, so the target goes off when the
        // bolt ends.
        ShowBolt(origin, cell, kStrikeSeconds);
        if (gold) cell->CreateGoldItem(kStrikeSeconds);
        cell->Hit({.delay = kStrikeSeconds});
        struck = true;
    }
    // With no target there is neither streak nor sound, but the caller's waiting time stays the
    // same.
    if (!struck) return;
    stage->ShowLightening2(&origin->m_pt, kStrikeSeconds);
    KxSound::sPlay(SOUND_LIGHTNING);
}

float RainbowPiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    const int color = other->m_iColor;
    // The rainbow is set aside first, so that `to` already holds the special piece when the power
    // starts from it. The merge then counts twice, as a rainbow and as its own effect.
    const auto convert = [&](void (*power)(Board*, int), eSPECIAL_EFFECT effect) {
        SetRainbowAside(from, to, piece);
        power(to, color);
        CollectAfterStrike(to, SPECIAL_RAINBOW);
        CollectAfterStrike(to, effect);
    };
    switch (other->GetType()) {
        case PIECE_HORIZONTAL:
        case PIECE_VERTICAL: convert(PerformRainbowHV, SPECIAL_LINE_RAINBOW); break;
        case PIECE_BOMB: convert(PerformRainbowBombPower, SPECIAL_BOMB_RAINBOW); return kBombMergeSeconds;
        case PIECE_CROSS: convert(PerformRainbowCross, SPECIAL_CROSS_RAINBOW); break;
        // Unlike the other merges, this one is collected at once and has no effect of its own to
        // count.
        case PIECE_DOLPHIN:
            SetRainbowAside(from, to, piece);
            PerformRainbowDolphin(to, color);
            to->GetStage()->CollectSpecial(to, SPECIAL_RAINBOW);
            break;
        case PIECE_RAINBOW:
            StartPerformRainbowRainbowPower(from, to, piece, other);
            CollectMerge(from, to, SPECIAL_RAINBOW, SPECIAL_RAINBOW, SPECIAL_RAINBOW_RAINBOW, kStrikeSeconds);
            break;
        // Takes in whatever has no case above, such as a normal piece: its colour is struck.
        default: StartPerformRainbowPower(from, to, piece, other); CollectAfterStrike(to, SPECIAL_RAINBOW);
    }
    return kPowerSeconds;
}

void RainbowPiece::Convert(Board* origin, int color, int kind) {
    GameStage* stage = origin->GetStage();
    // These two have no colour and could never be matched free, so a locked piece is left as it is.
    const bool sparesLocked = kind == PIECE_RAINBOW_BOMB || kind == PIECE_RAINBOW_CROSS;
    for (Board* cell : stage->Cells()) {
        const int piece = cell->GetPDType();
        // Dolphins of the colour join in a dolphin merge, although they already are what the
        // others turn into.
        const bool convertible = piece == PIECE_NORMAL || (piece == PIECE_DOLPHIN && kind == PIECE_DOLPHIN);
        if (!convertible || cell->GetColorIndex() != color || !cell->IsStable() ||
            cell->GetPndType() == PANEL_POPCORN) {
            continue;
        }
        // Marks the cell as busy before its conversion starts, so that it no longer counts as
        // stable in the meantime.
        cell->UnstableCount(+1);
        // A spared cell is still passed to the stage, with PIECE_NONE as its new kind.
        stage->StartConvertPerformRainbow(origin, cell, sparesLocked && cell->IsPndTypeLocked() ? PIECE_NONE : kind);
    }
    // One call sets off the whole group, and it is scheduled even if no cell was converted.
    origin->runAfter(kStrikeSeconds, [=] { stage->StartConvertPerformRainbowDestroy(origin); });
}

// Score and colour are copied before anything is removed, because the closing call runs a second
// later and must not reach for the pieces. Only the rainbow's destroy score counts here.
void RainbowPiece::StartPerformRainbowPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    const int score = piece->m_pPieceDef->m_iDestroyScore;
    const int color = other->m_iColor;
    SetRainbowAside(from, to, piece);
    PerformRainbowPower(to, color);
    to->runAfter(kStrikeSeconds, [=] { to->EndPerformCombinationPower(score, color); });
}

// Both pieces are rainbows, so no exchange is needed and both cells are emptied. The score is that
// of one rainbow, 10.
void RainbowPiece::StartPerformRainbowRainbowPower(Board* from, Board* to, GamePiece*, GamePiece* other) {
    const int score = other->m_pPieceDef->m_iDestroyScore;
    const int color = other->m_iColor;
    to->GetStage()->ShowRainbowRainbowEffect(&to->m_pt);
    from->RemovePiece({.delay = kStrikeSeconds});
    to->RemovePiece({.delay = kStrikeSeconds});
    PerformRainbowRainbowPower(to);
    to->runAfter(kStrikeSeconds, [=] {
        to->EndPerformCombinationPower(score, color);
        to->GetStage()->ShowSmoke(&to->m_pt, kBoardSmokeScale);
        to->GetStage()->StartShakeAction();
        KxSound::sPlay(SOUND_BOMB);
    });
}

// Rings at distances 1, 2 and 3 go off at 1.0, 1.05 and 1.1 s, each ring as a whole because its
// step is 0. The first empty ring ends the loop, which has no other exit. DestroyBySequencial
// empties the list for the next round.
void RainbowPiece::PerformRainbowRainbowPower(Board* origin) {
    BoardList ring;
    for (int distance = 1;; ++distance) {
        origin->GetRhombusBoardsFromDistance(ring, distance, true);
        if (ring.empty()) return;
        const float delay = kStrikeSeconds + kRingStep * static_cast<float>(distance - 1);
        DestroyBySequencial(ring, {.start = delay, .gold = origin->GetGoldItem()});
    }
}

// Answers 0 although the hits land 0.15 s later: the piece's own destruction need not wait for
// them.
float RainbowBombPiece::PerformPower(GamePiece* piece) {
    PerformBombPower(piece->GetBoard(), kSmallBlastRadius);
    piece->m_pStage->ShowSmoke(piece->m_pPt, kSmallSmokeScale);
    piece->m_pStage->CollectSpecial(piece->GetBoard(), SPECIAL_BOMB);
    return 0.f;
}

void RainbowBombPiece::PerformBombPower(Board* cell, int radius) {
    Blast(cell, radius, kSmallBlastDelay);
}

float RainbowCrossPiece::PerformPower(GamePiece* piece) {
    PerformCrossPower(piece->GetBoard());
    piece->m_pStage->CollectSpecial(piece->GetBoard(), SPECIAL_CROSS);
    return 0.f;
}

// The four arms share one start time and so grow side by side; the second cell of an arm follows
// its first by 0.05 s.
void RainbowCrossPiece::PerformCrossPower(Board* cell) {
    cell->GetStage()->ShowEffectRainbowCross(&cell->m_pt);
    SweepFrom(cell, {DIR_UP_RIGHT, DIR_DOWN_LEFT, DIR_UP_LEFT, DIR_DOWN_RIGHT}, kCrossStart, kSmallCrossReach);
    KxSound::sPlay(SOUND_LINE);
}
