/*
 * Estimates what a move is worth by playing it out on a private copy of the seen cells. A swap or
 * frog landing sets off hits, and each hit may break a panel, lift a shade layer or destroy a
 * piece, whose firing leads to further hits. Every gain or loss goes into the shared worth_, while
 * cells_ changes underneath. The finish step then alternates falling and matching, with certainty_
 * shrinking each round, and adds what the remaining board promises. The order of steps matters,
 * since each one reads the cells as the step before left them.
 */
#include "tools/drive/bot/Forecast.h"

#include <algorithm>

namespace drive {
namespace {

constexpr PT kRight{1, 0}, kUp{0, 1};
constexpr PT kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr PT kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
// A shape's index is its rank, so this order decides which of several overlapping matches is
// cleared first: a rainbow before a cross, a cross before a bomb, and a plain line last.
constexpr int kShapesByRank[] = {PIECE_NONE,       PIECE_NORMAL, PIECE_DOLPHIN, PIECE_VERTICAL,
                                 PIECE_HORIZONTAL, PIECE_BOMB,   PIECE_CROSS,   PIECE_RAINBOW};
constexpr int kBombRadius = 2;
constexpr int kMostCascades = 4;

constexpr float kCascadeCertainty = 0.8f;
constexpr float kSpentShare = 0.6f;         // of a special piece's worth, lost by setting it off
constexpr float kTreasureStepShare = 0.2f;  // of a treasure, for each cell it falls
constexpr float kWithinReachShare = 0.4f;   // of a wanted piece that the next move can match
constexpr float kMergeInSightShare = 0.5f;  // of two special pieces that lie side by side
constexpr int kMergeSight = 3;
constexpr float kFrogMeal = 14;
constexpr float kGhostStrike = 120;

constexpr PT operator*(PT step, int count) {
    return {step.x * count, step.y * count};
}

int rankOf(int shape) {
    return static_cast<int>(std::ranges::find(kShapesByRank, shape) - kShapesByRank);
}

// Asked both ways round, because either piece's rules may be the one that names the other.
bool merges(SeenPiece a, SeenPiece b) {
    return a.rules().IsCombinable(&b.rules()) || b.rules().IsCombinable(&a.rules());
}

bool bursts(const SeenCell& cell) {
    return cell.piece.exists() && cell.piece.rules().m_bBrust && cell.rules().PieceBrust();
}

bool hasColor(std::span<const SeenCell> cells, int cell, int color) {
    return cell != kNoCell && cells[cell].matchColor() == color;
}

// Counts matching cells beyond the start, which is not counted itself: with the colour one and two
// steps away the answer is 2. The grid's edge ends the run, because hasColor refuses kNoCell.
int runLength(std::span<const SeenCell> cells, int from, PT step, int color) {
    int length = 0;
    while (hasColor(cells, cellAt(from, step * (length + 1)), color)) ++length;
    return length;
}

}  // namespace

std::optional<float> Forecast::ofSwap(const Position& position, const Wishes& wishes, int from, int to) {
    // The test for kNoCell has to come first, since the value would otherwise index the cells.
    if (to == kNoCell || !position.cells[from].canSwap() || !position.cells[to].canSwap()) return {};
    Forecast forecast(position, wishes);
    Cells& cells = forecast.cells_;
    if (merges(cells[from].piece, cells[to].piece)) {
        forecast.merge(from, to);
        return forecast.finish();
    }
    // A merge goes off where the swipe ends, but a swap is the same from either end.
    if (to < from) return {};
    std::swap(cells[from].piece, cells[to].piece);
    // The board has already been swapped here, so both ends are tested with their new pieces. At
    // least one must match, or the game would not take the move.
    if (matchAt(cells, from).makes == PIECE_NONE && matchAt(cells, to).makes == PIECE_NONE) return {};
    for (const auto& [left, reached] : {std::pair{from, to}, std::pair{to, from}}) {
        const int kind = cells[reached].piece.kind;
        // Gives 1 when the piece moved to the cell that its old cell feeds, -1 when it moved back
        // up the chain and 0 when it moved across. A treasure swiped upwards thus loses worth.
        const int progress = (cells[reached].upstream == left) - (cells[left].upstream == reached);
        if (IsTreasurePiece(kind)) forecast.worth_ += progress * kTreasureStepShare * wishes.goal(GOAL_TREASURE, kind);
    }
    forecast.resolveMatches(CellSet().set(from).set(to));
    return forecast.finish();
}

float Forecast::ofFrogLanding(const Position& position, const Wishes& wishes, int cell) {
    Forecast forecast(position, wishes);
    // Radius 1 reaches the cell and its four sides; the corners are two steps away and are hit one
    // by one, which completes a block of three by three.
    forecast.blast(cell, 1);
    for (const PT corner : kCorners) forecast.hit(cellAt(cell, corner), position.cells[cell].gold);
    return forecast.finish();
}

// ---- Matches

Forecast::Match Forecast::matchAt(const Cells& cells, int centre) {
    // An empty cell, or one whose panel forbids matching, gives COLOR_NONE and so an empty Match.
    // Without this return, empty neighbours would count as a run.
    const int color = cells[centre].matchColor();
    if (color == COLOR_NONE) return {};
    std::array<int, std::size(kSides)> arms;
    std::ranges::transform(kSides, arms.begin(), [&](PT side) { return runLength(cells, centre, side, color); });
    const auto [right, up, left, down] = arms;
    const int row = 1 + left + right, column = 1 + up + down;

    Match match{.centre = centre};
    const auto addRun = [&](PT step, int before, int after) {
        for (int i = -before; i <= after; ++i) match.cells.set(cellAt(centre, step * i));
    };
    // Only runs of three or more join the match. A row of two beside a column of three leaves the
    // row's extra piece on the board, unless a square takes it in.
    if (row >= 3) addRun(kRight, left, right);
    if (column >= 3) addRun(kUp, down, up);
    // A square needs both sides next to the corner as well as the corner itself, so the first
    // corner that passes gives four cells of one colour.
    const auto square = std::ranges::find_if(kCorners, [&](PT corner) {
        return (corner.x > 0 ? right : left) > 0 && (corner.y > 0 ? up : down) > 0 &&
               hasColor(cells, cellAt(centre, corner), color);
    });

    if (row >= 5 || column >= 5) {
        match.makes = PIECE_RAINBOW;
    } else if (row >= 3 && column >= 3) {
        // The products tell whether the centre lies inside a run or at its end. Arms of left 2 and
        // up 2 give 0, an L, and make a bomb; left 1, right 1 and up 2 give 1, a T, and make a
        // cross.
        match.makes = left * right + up * down > 0 ? PIECE_CROSS : PIECE_BOMB;
    } else if (row == 4 || column == 4) {
        // The piece made fires across the line that made it: a row of four gives a vertical one.
        match.makes = row == 4 ? PIECE_VERTICAL : PIECE_HORIZONTAL;
    } else if (square != std::end(kCorners)) {
        // A line of three that also holds a square ends up here, and its cells are already in the
        // set, so five cells can go at once.
        match.makes = PIECE_DOLPHIN;
        for (const PT offset : {PT{}, *square, PT{square->x, 0}, PT{0, square->y}})
            match.cells.set(cellAt(centre, offset));
    } else if (match.cells.any()) {
        match.makes = PIECE_NORMAL;
    }
    if (match.cells.any() && color > kColorCount) match.makes = PIECE_NORMAL;  // axes and wood make nothing
    return match;
}

// Clears the matches through the changed cells, the best shape first. False when there are none.
bool Forecast::resolveMatches(CellSet changed) {
    // Each pass looks at the board afresh, because clearing one match may have destroyed pieces of
    // another. A match holds its own centre, so the set of changed cells shrinks with each pass
    // and the loop ends.
    for (bool any = false;; any = true) {
        Match best;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!changed[cell]) continue;
            const Match match = matchAt(cells_, cell);
            if (match.makes == PIECE_NONE) changed.reset(cell);
            // The strict comparison leaves a tie to the cell with the lowest index.
            if (rankOf(match.makes) > rankOf(best.makes)) best = match;
        }
        if (best.makes == PIECE_NONE) return any;
        changed &= ~best.cells;
        clear(best);
    }
}

void Forecast::clear(const Match& match) {
    // Read before the hits, which may empty the centre. The splashes and the new special piece
    // both need the colour afterwards.
    const std::int8_t color = cells_[match.centre].piece.color;
    std::vector<int> members;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (match.cells[cell]) members.push_back(cell);
    }
    // One golden cell is enough to gild the whole match, so this is settled before any member is
    // hit.
    const bool gold = std::ranges::any_of(members, [this](int cell) { return cells_[cell].gold; });
    // Starting from the members keeps them from being splashed by one another, and marking each
    // neighbour limits it to one splash per match, however many members it touches.
    CellSet reached = match.cells;
    for (const int cell : members) {
        if (cells_[cell].piece.kind == PIECE_FROG) worth_ += certainty_ * kFrogMeal;
        hit(cell, gold);
        for (const PT side : kSides) {
            const int next = cellAt(cell, side);
            if (next == kNoCell || reached[next]) continue;
            reached.set(next);
            splash(next, color);
        }
    }
    // A piece still at the centre was not destroyed, for instance because its hit went to the
    // panel instead, so there is no room for a new one.
    if (match.makes == PIECE_NORMAL || cells_[match.centre].piece.exists()) return;
    worth_ += certainty_ * wishes_.owned(match.makes);
    cells_[match.centre].piece = {static_cast<std::int8_t>(match.makes),
                                  match.makes == PIECE_RAINBOW ? std::int8_t{COLOR_NONE} : color};
}

// ---- Hits

void Forecast::hit(int index, bool gold) {
    if (index == kNoCell) return;
    SeenCell& cell = cells_[index];
    if (gold) gild(index);
    // Kept from before the changes below. A piece that can burst takes the hit; only when there is
    // none does a breakable panel take it.
    const bool burst = bursts(cell);
    if (!burst && cell.rules().PanelBrust(cell.strength)) return hitPanel(index);
    const bool shields = burst && (cell.piece.rules().m_bAroundBrust || cell.piece.kind == PIECE_WOOD);
    if (cell.shade > 0 && !shields) {
        worth_ += certainty_ * wishes_.shadeLayer(cell);
        --cell.shade;
    }
    // Comes last because destroying a piece can fire it, and that chain may come back to this same
    // cell.
    if (burst) destroyPiece(index);
}

// What a match does to a neighbour. A piece that can burst but ignores splashes also keeps its
// panel from being reached, and a coloured frame yields only to a match of its own colour.
void Forecast::splash(int index, int color) {
    const SeenCell& cell = cells_[index];
    if (bursts(cell)) {
        if (cell.piece.rules().m_bAroundBrust) destroyPiece(index);
    } else if (cell.rules().PanelBrust(cell.strength) && cell.rules().AroundBrust()) {
        if (!IsColorFramePanel(cell.panel) || cell.panel == PANEL_FRAME_RANDOM + color) hitPanel(index);
    }
}

void Forecast::hitPanel(int index) {
    SeenCell& cell = cells_[index];
    if (cell.panel == PANEL_LAMP && cell.strength == kLampLit) return;
    // Priced before the panel changes, since the price depends on its kind. A panel of strength 2
    // pays twice and becomes basic at the second hit.
    worth_ += certainty_ * wishes_.panelHit(cell);
    if (cell.panel == PANEL_LAMP) {
        // One hit lights a lamp whatever its strength was, and the return above makes later hits
        // worth nothing.
        cell.strength = kLampLit;
    } else if (--cell.strength == 0) {
        cell.setPanel(PANEL_BASIC);
    }
}

void Forecast::destroyPiece(int cell) {
    // The cell is emptied before the piece fires, so two special pieces that hit each other cannot
    // set one another off endlessly.
    const SeenPiece piece = std::exchange(cells_[cell].piece, {});
    // Setting off a special piece can cost more than it brings. A line piece with no goals open
    // gives 1 - 0.6 * 26 = -14.6, which its hits must make up for.
    worth_ += certainty_ * (wishes_.stirred(cell) + wishes_.destroyed(piece) - kSpentShare * wishes_.owned(piece.kind));
    fire(piece.kind, cell, piece.color);
}

void Forecast::gild(int index) {
    SeenCell& cell = cells_[index];
    // Gold takes only to basic and conveyor panels, and a cell that has it already earns nothing
    // more.
    if (cell.gold || (cell.panel != PANEL_BASIC && cell.panel != PANEL_CONVEYOR)) return;
    cell.gold = true;
    worth_ += certainty_ * wishes_.goal(GOAL_GOLD);
}

// ---- Special pieces

void Forecast::merge(int from, int to) {
    // Both pieces leave the board first, so the merged effect cannot hit them and fire them a
    // second time.
    SeenPiece a = std::exchange(cells_[from].piece, {});
    SeenPiece b = std::exchange(cells_[to].piece, {});
    worth_ += wishes_.merged(a.kind, b.kind) + wishes_.destroyed(a) + wishes_.destroyed(b) -
              kSpentShare * (wishes_.owned(a.kind) + wishes_.owned(b.kind));
    // Brings the given kind into a, whichever side it came from. The order of the tests below thus
    // settles which rule a mixed pair follows, and b is always the partner.
    const auto putFirst = [&](int kind) {
        if (b.kind == kind) std::swap(a, b);
        return a.kind == kind;
    };
    if (putFirst(PIECE_GHOST)) {
        fire(PIECE_GHOST, to, COLOR_NONE);
    } else if (putFirst(PIECE_RAINBOW)) {
        // No two cells are further apart than 2 * (kBoardSize - 1) steps, so this radius covers
        // the whole board.
        if (b.kind == PIECE_RAINBOW) return blast(to, 2 * kBoardSize);
        strikeColor(b.color, b.kind, cells_[to].gold);
    } else if (putFirst(PIECE_DOLPHIN)) {
        const int landing = bestTarget();
        hit(landing, cells_[to].gold);
        // With two dolphins this fires another at the landing cell, and the next line a third, so
        // three targets are hit. Each is picked after the previous hit has changed the board.
        fire(b.kind, landing, b.color);
        if (b.kind == PIECE_DOLPHIN) fire(b.kind, to, b.color);
    } else if (putFirst(PIECE_BOMB)) {
        if (b.kind == PIECE_BOMB) return blast(to, kBombRadius + 1);
        for (const PT step : b.kind == PIECE_CROSS ? kCorners : kSides) {
            const bool diagonal = b.kind == PIECE_CROSS;
            // Three parallel lanes in each direction make the beam three cells wide. A lane that
            // starts beyond the grid is kNoCell, which sweep ignores.
            const PT beside[] = {
                {}, diagonal ? PT{step.x, 0} : PT{step.y, step.x}, diagonal ? PT{0, step.y} : PT{-step.y, -step.x}};
            for (const PT lane : beside) sweep(cellAt(to, lane), step, cells_[to].gold);
        }
    } else {
        // Any two of lines and crosses clear both row and column, whichever way the lines pointed;
        // a cross among them adds the diagonals.
        fire(PIECE_HORIZONTAL, to, b.color);
        fire(PIECE_VERTICAL, to, b.color);
        if (putFirst(PIECE_CROSS)) fire(PIECE_CROSS, to, b.color);
    }
}

void Forecast::fire(int kind, int cell, int color) {
    const bool gold = cells_[cell].gold;
    if (IsLinePiece(kind)) {
        for (const int way : {1, -1}) sweep(cell, (kind == PIECE_HORIZONTAL ? kRight : kUp) * way, gold);
    } else if (kind == PIECE_CROSS) {
        for (const PT corner : kCorners) sweep(cell, corner, gold);
    } else if (kind == PIECE_BOMB) {
        blast(cell, kBombRadius);
    } else if (kind == PIECE_DOLPHIN) {
        hit(bestTarget(), gold);
    } else if (kind == PIECE_GHOST) {
        worth_ += certainty_ * kGhostStrike;
    } else if (kind == PIECE_RAINBOW) {
        // A rainbow made by clear carries COLOR_NONE, so the floor makes COLOR_RED the least
        // colour that can be struck.
        strikeColor(std::max<int>(color, COLOR_RED), PIECE_NORMAL, gold);
    }
}

void Forecast::sweep(int from, PT step, bool gold) {
    if (from == kNoCell) return;
    for (int cell = cellAt(from, step); cell != kNoCell; cell = cellAt(cell, step)) {
        // Looked up before the hit, which may remove the spiral. The spiral itself is hit, but
        // nothing behind it.
        const bool stops = cells_[cell].piece.kind == PIECE_SPIRAL;
        hit(cell, gold);
        if (stops) return;
    }
}

void Forecast::blast(int centre, int radius) {
    const bool gold = cells_[centre].gold;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Steps run along rows and columns, so a blast is a diamond: radius 1 covers 5 cells,
        // radius 2 covers 13 and radius 3 covers 25.
        if (stepsBetween(centre, cell) <= radius) hit(cell, gold);
    }
}

void Forecast::strikeColor(int color, int turnsInto, bool gold) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Compares the piece's own colour, not matchColor, so pieces on panels that forbid
        // matching are struck too.
        if (cells_[cell].piece.color != color) continue;
        hit(cell, gold);
        fire(turnsInto, cell, color);
    }
}

int Forecast::bestTarget() const {
    const auto worth = [this](const SeenCell& cell) { return wishes_.target(cell); };
    // The first of equal cells wins, so on a board with nothing wanted the answer is cell 0.
    return static_cast<int>(std::ranges::max_element(cells_, {}, worth) - cells_.begin());
}

// ---- What follows

// Lets the pieces fall straight along their chains, and answers the cells that they reached.
Forecast::CellSet Forecast::fall() {
    CellSet reached;
    // Each pull moves a piece one link down its chain, and passes repeat until none moves. The
    // last pass also lets an exit take a treasure that arrived in the pass before.
    for (bool moved = true; std::exchange(moved, false);) {
        for (int index = 0; index < kCellCount; ++index) {
            SeenCell& cell = cells_[index];
            if (cell.treasureExit && IsTreasurePiece(cell.piece.kind)) {
                worth_ += wishes_.goal(GOAL_TREASURE, std::exchange(cell.piece, {}).kind);
            }
            if (cell.piece.exists() || !cell.letsFall || cell.upstream == kNoCell) continue;
            SeenCell& source = cells_[cell.upstream];
            if (!source.piece.exists() || !source.letsFall || !source.piece.rules().m_bDrop) continue;
            cell.piece = std::exchange(source.piece, {});
            if (IsTreasurePiece(cell.piece.kind))
                worth_ += kTreasureStepShare * wishes_.goal(GOAL_TREASURE, cell.piece.kind);
            // Includes cells that a piece only passed through. They do no harm if empty, as
            // matchAt finds no colour there.
            reached.set(index);
            moved = true;
        }
    }
    return reached;
}

float Forecast::finish() {
    for (int cascade = 0; cascade < kMostCascades; ++cascade) {
        const CellSet reached = fall();
        // Lowered before the matches are valued: the first cascade counts 0.8 of its worth, the
        // second 0.64.
        certainty_ *= kCascadeCertainty;
        if (!resolveMatches(reached)) break;
    }
    return worth_ + prospects();
}

// What the board that is left promises for the next move.
float Forecast::prospects() const {
    float worth = 0;
    std::vector<int> specials;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const SeenPiece piece = cells_[cell].piece;
        if (!piece.exists() || piece.kind == PIECE_NORMAL) continue;
        // No worth in owning it means that it is no special piece, so it counts only for the wish
        // to be rid of it.
        if (wishes_.owned(piece.kind) == 0) {
            if (canBeMatchedNext(cell)) worth += kWithinReachShare * wishes_.destroyed(piece);
            continue;
        }
        // Only special pieces from lower cells are in the list, so each pair counts once and apart
        // is never 0. With no goals open, a bomb (38) and a line (26) give 16 side by side and 4
        // at two steps.
        for (const int other : specials) {
            const int apart = stepsBetween(cell, other), kind = cells_[other].piece.kind;
            if (apart > kMergeSight) continue;
            const float together =
                (wishes_.owned(piece.kind) + wishes_.owned(kind)) / 2 + wishes_.merged(piece.kind, kind);
            worth += kMergeInSightShare * together / static_cast<float>(apart * apart);
        }
        specials.push_back(cell);
    }
    return worth;
}

bool Forecast::canBeMatchedNext(int cell) const {
    const int color = cells_[cell].matchColor();
    if (color == COLOR_NONE) return false;
    // Whether a piece of the colour, swiped from `from` into `gap`, makes a line that holds the wanted piece.
    const auto completes = [&](int from, int gap) {
        // The colour test comes first because it also turns away kNoCell, before canSwap would
        // index the cells with it.
        if (!hasColor(cells_, from, color) || !cells_[from].canSwap() || !cells_[gap].canSwap()) return false;
        return std::ranges::any_of(std::array{kRight, kUp}, [&](PT axis) {
            // The swiped piece counts as 1 in the gap, and the walk stops at its old cell, which
            // it has left.
            int length = 1;
            bool holdsCell = from == cell;
            for (const PT step : {axis, axis * -1}) {
                for (int at = cellAt(gap, step); at != from && hasColor(cells_, at, color); at = cellAt(at, step)) {
                    ++length;
                    holdsCell |= at == cell;
                }
            }
            return length >= 3 && holdsCell;
        });
    };
    for (const PT side : kSides) {
        // In a line of three, the gap lies at most two cells from the wanted piece. A gap that
        // already has the colour is skipped, since filling it would change nothing.
        for (const int gap : {cellAt(cell, side), cellAt(cell, side * 2)}) {
            if (gap == kNoCell || hasColor(cells_, gap, color)) continue;
            if (std::ranges::any_of(kSides, [&](PT way) { return completes(cellAt(gap, way), gap); })) return true;
        }
    }
    return false;
}

}  // namespace drive
