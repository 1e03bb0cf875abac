// Hits on a cell: what they land on, and how they keep the cell protocol.
#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"

// Holds the cell unstable from the call until the hit is resolved, even through a delay. Every
// path through Destroy must therefore run its completion exactly once, or the count never comes
// back down.
int Board::Hit(HitOptions options, Completion done) {
    UnstableCount(+1);
    Completion resolved = [this, done = std::move(done)] {
        // Released before done runs, so done sees the cell without this hit's own raise.
        UnstableCount(-1);
        if (done) {
            done();
        } else {
            CheckDropIfEmpty();
        }
    };
    if (options.delay <= 0.f) return Destroy(options, std::move(resolved));

    runAfter(options.delay, [this, options, resolved = std::move(resolved)] { Destroy(options, resolved); });
    return 0;
}

int Board::SplashHit(bool noScore) {
    return Hit({.noScore = noScore, .splash = true});
}

// A piece that bursts shields its panel, and a panel that takes hits shields the shade.
int Board::Destroy(HitOptions options, Completion done) {
    // A piece that can burst but is not stable is passed over, and the panel is tried instead. A
    // stable one that ignores splashes still shields the panel, since the else branch is then
    // skipped.
    if (IsNowPieceBrust() && m_pPiece->IsStable()) {
        if (!options.splash || IsPieceAroundBrust()) return DestroyPiece(options, std::move(done));
    } else if (m_pPanel->PanelBrust()) {
        if (!options.splash || IsPanelAroundBrust()) return DestroyPanel(options, std::move(done));
    }
    // Nothing took the hit, but the completion still has to release the count that Hit raised.
    if (done) done();
    if (!options.splash) m_pStage->IncreaseScoreStage(BreakShade(), &m_pt, COLOR_NONE);
    return 0;
}

int Board::DestroyPiece(HitOptions options, Completion done) {
    return m_pPiece->Destroy(
        {.noScore = options.noScore, .withPower = options.power, .atLeastHalfSecond = options.keepMin},
        [this, kind = m_pPiece->m_pPieceDef, color = m_pPiece->m_iColor, done = std::move(done)] {
            // Kind and colour were copied before the destruction, because the cell's piece may
            // have changed by now. The event comes before done, while Hit still holds the cell
            // unstable.
            kind->FireOnPieceDestroyed(this, color);
            if (done) done();
        });
}

int Board::DestroyPanel(HitOptions options, Completion done) {
    return m_pPanel->Destroy({.noScore = options.noScore}, [this, done = std::move(done)](bool taken) {
        // Raises the checks before done releases the count, so the cell does not turn stable
        // without them.
        EndPanelHit(taken);
        if (done) done();
    });
}

void Board::CheckDropIfEmpty() {
    if (IsNowPieceEmpty()) SetNeedDropCheck(true);
}

void Board::EndPanelHit(bool broke) {
    if (!broke) return;
    CheckDropIfEmpty();
    SetNeedMatchCheck(true);
}

void Board::LampDestroy() {
    UnstableCount(+1);
    m_pPanel->LampDestroy([this] {
        // Both checks go up before the release, for the same reason as in DestroyPanel.
        SetNeedDropCheck(true);
        SetNeedMatchCheck(true);
        UnstableCount(-1);
    });
}

void Board::HitLockbox() {
    UnstableCount(+1);
    m_pPanel->Destroy({.force = true}, [this](bool taken) {
        UnstableCount(-1);
        EndPanelHit(taken);
    });
}

void Board::RemovePiece(RemoveOptions options) {
    if (!m_pPiece) return;
    // Must precede Remove, as the event needs the piece's kind. An emptied object has none, hence
    // the second test.
    if (options.fireEvent && IsPieceExist()) m_pPiece->m_pPieceDef->FireOnPieceDestroy(m_pPiece.get(), false);
    UnstableCount(+1);
    m_pPiece->Remove(options.delay, [this] {
        if (!IsPieceExist()) m_pPiece.reset();  // another piece may have moved in during the delay
        UnstableCount(-1);
        SetNeedDropCheck(true);
    });
}

void Board::EndPerformCombinationPower(int score, int color) {
    m_pStage->IncreaseScoreStage(score + BreakShade(), &m_pt, color);
}
