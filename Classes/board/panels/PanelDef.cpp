/*
 * Fills in the drawing flags and the hit score of a panel kind from a table of id ranges, and
 * holds the hit effect that the kinds share. The constructor looks its id up once and copies the
 * row, so the table is not consulted again.
 */
#include "Classes/board/panels/PanelDef.h"

#include <algorithm>

#include "Classes/board/BoardPanel.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

// Bits that a row combines: kUpper | kFloor is 1 + 4 = 5.
enum Look : unsigned {
    kUpper = 1 << 0,
    kNoSprite = 1 << 1,
    kFloor = 1 << 2,
};

// Both ends belong to the range, and ids that lie between them get the same look and score. An id
// added in the middle of a range therefore takes on that row.
struct KindRange {
    int first;
    int last;
    unsigned look;
    int score;
};

constexpr KindRange kBasic = {PANEL_BASIC, PANEL_BASIC, kNoSprite | kFloor, 0};

// Every id that is not listed is like the basic panel.
constexpr KindRange kKinds[] = {
    {PANEL_EMPTY, PANEL_EMPTY, kNoSprite, 0},
    {PANEL_BLOCKED, PANEL_BLOCKED, kUpper | kFloor, 0},
    {PANEL_FROST, PANEL_LOCKED, kUpper | kFloor, 50},
    {PANEL_WAFFLE, PANEL_WAFFLE, kFloor, 20},
    {PANEL_CHOCOLATE, PANEL_CHOCOLATE, kFloor, 100},
    {PANEL_CAGE, PANEL_CAGE, kUpper | kFloor, 50},
    {PANEL_FACTORY, PANEL_CONVEYOR, kFloor, 0},
    {PANEL_CREATOR, PANEL_CREATOR, kNoSprite, 0},
    {PANEL_CREATOR_BOMB, PANEL_CREATOR_TREASURE_SPIRAL, kUpper | kFloor, 0},
    {PANEL_CAKE_TOP_LEFT, PANEL_CAKE_BOTTOM_LEFT, kFloor, 50},
    {PANEL_CREATOR_KEY, PANEL_CREATOR_KEY_BOMB, kUpper | kFloor, 0},
    {PANEL_LOCKBOX, PANEL_LOCKBOX, kUpper | kFloor, 200},
    {PANEL_FRAME_RED, PANEL_FRAME_ORANGE, kFloor, 100},
    {PANEL_CHANGER, PANEL_CHANGER, 0, 0},
    // A gate's first quarter draws all four.
    {PANEL_GATE_IN_A, PANEL_GATE_IN_A, kUpper | kFloor, 0},
    {PANEL_GATE_IN_B, PANEL_GATE_IN_D, kUpper | kNoSprite | kFloor, 0},
    {PANEL_GATE_OUT_A, PANEL_GATE_OUT_A, kUpper | kFloor, 0},
    {PANEL_GATE_OUT_B, PANEL_GATE_OUT_D, kUpper | kNoSprite | kFloor, 0},
    {PANEL_LAMP, PANEL_LAMP, kFloor, 50},
    {PANEL_POPCORN, PANEL_CURTAIN, kUpper, 50},
};

const KindRange& FindKind(int type) {
    // The first row that fits wins, so overlapping ranges would make the order of the table
    // matter.
    const auto* found = std::ranges::find_if(kKinds, [=](auto& row) { return type >= row.first && type <= row.last; });
    return found == std::end(kKinds) ? kBasic : *found;
}

}  // namespace

PanelDef::PanelDef(int type) : m_iType(type) {
    const KindRange& kind = FindKind(type);
    // A masked bit becomes true when it is not zero: for 5, kUpper leaves 1, kNoSprite 0 and
    // kFloor 4, so the panel is an upper one with a sprite and a floor tile.
    m_bUpperLayer = kind.look & kUpper;
    m_bNoSprite = kind.look & kNoSprite;
    m_bFloorTile = kind.look & kFloor;
    m_iScore = kind.score;
}

float PanelDef::ShowBreak(const BoardPanel* panel, int sound, int breakKind) {
    KxSound::sPlay(sound);
    // The fragment kind is a plain int because callers work it out by adding to the first id of a
    // family.
    panel->m_pStage->ShowBreakEffect(panel->m_pPt, breakKind);
    return 0.f;
}
