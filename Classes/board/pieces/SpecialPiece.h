// What the pieces with a power have in common: how a match makes one, how they score, and the parts that their powers
// and merges are built from.
#pragma once

#include <initializer_list>
#include <span>

#include "Classes/board/pieces/PieceDef.h"

class SpecialPiece : public PieceDef {
public:
    using PieceDef::PieceDef;
    bool Match(Board*& centre, BoardList& rowRun, BoardList& columnRun, int& score, bool gold) final;
    void OnPieceCreate(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;

protected:
    static constexpr float kMergeSeconds = 0.1f;  // until merged pieces are gone, unless the merge has an animation
    static constexpr float kCrossStart = 0.15f;   // until a cross hits its first cell

    // Whether the runs through the centre make a piece of this kind.
    virtual bool IsShape(const Board* /*centre*/, const BoardList& /*rowRun*/, const BoardList& /*columnRun*/) const {
        return false;
    }

    // Lines from the cell outward, each of at most `reach` cells (0: to the edge), carrying the cell's gold.
    static void SweepFrom(Board* cell, std::initializer_list<eGM_DIR> dirs, float start, int reach = 0);
    // Hits every cell within a diamond distance at the same moment.
    static void Blast(Board* centre, int radius, float delay);
    // One of the lines of a wide merge: it starts on the centre's neighbour on a side, or on the centre for DIR_NONE.
    struct Lane {
        eGM_DIR side;
        eGM_DIR dir;
        int skip;  // leading cells that another lane hits
    };
    static void SweepLanes(Board* centre, std::span<const Lane> lanes);
    // Takes both merged pieces off and scores them at `to`, after the delay.
    static void ConsumeMerged(Board* from, Board* to, GamePiece* piece, GamePiece* other, float delay);
    // Counts the two pieces of a merge, and the merge itself, for the goals.
    static void CollectMerge(Board* from, Board* to, int fromEffect, int toEffect, int mergeEffect, float delay = 0.f);

private:
    void CreateOn(Board* centre, int color);
};
