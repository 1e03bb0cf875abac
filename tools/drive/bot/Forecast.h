// A move as a practised player thinks it through: its matches, the special pieces that it makes and sets off, and the
// cascades of the pieces already in view. The cells that new pieces would fill stay empty.
#pragma once

#include <bitset>
#include <optional>

#include "tools/drive/bot/Wishes.h"

namespace drive {

class Forecast {
public:
    // What swiping from one cell to its neighbour is worth; nothing when the game would not take the move.
    static std::optional<float> ofSwap(const Position& position, const Wishes& wishes, int from, int to);
    static float ofFrogLanding(const Position& position, const Wishes& wishes, int cell);

private:
    using Cells = std::array<SeenCell, kCellCount>;
    using CellSet = std::bitset<kCellCount>;

    struct Match {
        int makes = PIECE_NONE;  // PIECE_NORMAL for a line of three
        int centre = kNoCell;
        CellSet cells;
    };

    Forecast(const Position& position, const Wishes& wishes) : cells_(position.cells), wishes_(wishes) {}

    static Match matchAt(const Cells& cells, int centre);
    bool resolveMatches(CellSet changed);
    void clear(const Match& match);

    void hit(int cell, bool gold);
    void splash(int cell, int color);
    void hitPanel(int cell);
    void destroyPiece(int cell);
    void gild(int cell);

    void merge(int from, int to);
    void fire(int kind, int cell, int color);
    void sweep(int from, PT step, bool gold);
    void blast(int centre, int radius);
    void strikeColor(int color, int turnsInto, bool gold);
    int bestTarget() const;

    CellSet fall();
    float finish();
    float prospects() const;
    bool canBeMatchedNext(int cell) const;

    Cells cells_;
    const Wishes& wishes_;
    float worth_ = 0;
    float certainty_ = 1;  // falls with each cascade, which unseen pieces may upset
};

}  // namespace drive
