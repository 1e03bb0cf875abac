// The line pieces, made by four in a line. One clears its row and the other its column; two merged clear both.
#pragma once

#include "Classes/board/pieces/SpecialPiece.h"

// A subclass supplies its match shape and says which sweep runs along it and which across; the
// rest is shared.
class LinePiece : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    // Crosses and dolphins are left out, because those kinds accept a line from their own side.
    bool IsCombinable(const PieceDef* other) const override { return IsLinePiece(other->m_iType); }
    float PerformPower(GamePiece* piece) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;
    void StartPerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);

    static void PerformHorizontalPower(Board* cell);
    static void PerformVerticalPower(Board* cell);

protected:
    static constexpr size_t kRunLength = 3;  // besides the centre

    // The powers without their sound.
    static void SweepRow(Board* cell);
    static void SweepColumn(Board* cell);

private:
    // Along must play the sound and across must stay silent, because a merge calls both and a lone
    // piece calls only along.
    virtual void SweepAlong(Board* cell) const = 0;
    virtual void SweepAcross(Board* cell) const = 0;
};

class HorizontalPiece final : public LinePiece {
public:
    using LinePiece::LinePiece;

private:
    // A vertical run makes the piece that clears a row. With the centre at y 4 and matching cells
    // at y 5, 6 and 7, columnRun holds 3 and qualifies; with 2 it does not.
    bool IsShape(const Board*, const BoardList&, const BoardList& columnRun) const override {
        return columnRun.size() >= kRunLength;
    }
    void SweepAlong(Board* cell) const override { PerformHorizontalPower(cell); }
    void SweepAcross(Board* cell) const override { SweepColumn(cell); }
};

class VerticalPiece final : public LinePiece {
public:
    using LinePiece::LinePiece;

private:
    // The mirror case: a horizontal run makes the piece that clears a column.
    bool IsShape(const Board*, const BoardList& rowRun, const BoardList&) const override {
        return rowRun.size() >= kRunLength;
    }
    void SweepAlong(Board* cell) const override { PerformVerticalPower(cell); }
    void SweepAcross(Board* cell) const override { SweepRow(cell); }
};
