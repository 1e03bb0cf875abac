// The picture file of every piece, panel and goal.
#include <cstdio>
#include <set>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/DataMgr.h"
#include "Classes/match/MatchTypes.h"

namespace {

// Finds the picture path for a piece, panel, floor mark or goal, mostly by searching small
// constant tables for its kind. Families are tried first: their names are put together from a
// prefix and a colour word or a number. A kind that is in no family is looked up among the
// pictures with a fixed file. The table lookups give this name, never null, for a kind they don't
// know or a colour or number out of range. The goal pictures reuse the piece tables, so a change
// to a piece file can show up among the goals too.
constexpr char kUnknownPicture[] = "unknownp.png";

struct Picture {
    int kind;
    const char* file;
};

// Pictures whose names go on with a colour, or with a number from 1 to `count`.
struct Family {
    int kind;
    const char* prefix;
    // Stays 0 for the coloured pieces, whose range comes from kColourWords instead.
    int count = 0;
};

// By ePIECE_COLOR; a piece without a colour is drawn red.
constexpr const char* kColourWords[] = {"red", "red", "yellow", "green", "blue", "purple", "orange"};

// Searched before kPlainPieces, so an entry here hides one of the same kind there. The chameleon
// shares the prefix of the normal piece and therefore looks like one: in blue, both give
// "piece/n_blue.png".
constexpr Family kColouredPieces[] = {
    {PIECE_NORMAL, "piece/n_"},    {PIECE_HORIZONTAL, "piece/h_"}, {PIECE_VERTICAL, "piece/v_"},
    {PIECE_BOMB, "piece/b_"},      {PIECE_CROSS, "piece/x_"},      {PIECE_TIME_BOMB, "piece/t_"},
    {PIECE_MONKEY, "piece/s_"},    {PIECE_MYSTERY, "piece/m_"},    {PIECE_FROG, "piece/p_"},
    {PIECE_BOTTLE, "piece/bt_"},   {PIECE_DOLPHIN, "piece/d_"},    {PIECE_KEY, "piece/k_"},
    {PIECE_CHAMELEON, "piece/n_"},
};

// Read by piece kind, and also by the goals: the rainbow goal and the treasure goals take their
// picture from here.
constexpr Picture kPlainPieces[] = {
    {PIECE_RAINBOW, "piece/rainbow.png"},
    {PIECE_SPIRAL, "piece/spiral.png"},
    {PIECE_GHOST, "piece/ghost.png"},
    {PIECE_COOKIE, "piece/cookie.png"},
    {PIECE_TREASURE_1, "piece/treasure_1.png"},
    {PIECE_TREASURE_2, "piece/treasure_2.png"},
    {PIECE_TREASURE_3, "piece/treasure_3.png"},
    {PIECE_TREASURE_4, "piece/treasure_4.png"},
    {PIECE_AXE, "piece/axe.png"},
    {PIECE_WOOD, "piece/wood.png"},
    {PIECE_INDIAN, "piece/indian.png"},
    {PIECE_GOAL, "piece/goal.png"},
};

// The last value is the highest level that has a picture, so it must grow together with the files.
// PANEL_WAFFLE takes levels 1 to 5, and level 6 gives kUnknownPicture.
constexpr Family kLayeredPanels[] = {
    {PANEL_FROST, "panel/frost_", 2},         {PANEL_WAFFLE, "panel/waffle_", 5},
    {PANEL_CHOCOLATE, "panel/chocolate_", 3}, {PANEL_CAGE, "panel/cage_", 3},
    {PANEL_LOCKBOX, "panel/lockbox_", 6},     {PANEL_POPCORN, "panel/popcorn_", 5},
    {PANEL_CURTAIN, "panel/curtain_", 3},
};

// A gate is one picture, on its first quarter.
constexpr Picture kPlainPanels[] = {
    {PANEL_BASIC, "panel/default_panel.png"},
    {PANEL_EMPTY, "panel/default_panel.png"},
    {PANEL_CREATOR, "panel/default_panel.png"},
    {PANEL_BLOCKED, "panel/block.png"},
    {PANEL_LOCKED, "panel/lock.png"},
    {PANEL_FACTORY, "panel/creator_1.png"},
    {PANEL_CONVEYOR, "panel/conveyor_1.png"},
    {PANEL_CREATOR_BOMB, "panel/creator_bomb.png"},
    {PANEL_CREATOR_SPIRAL, "panel/creator_spiral.png"},
    {PANEL_CREATOR_TREASURE, "panel/creator_ice.png"},
    {PANEL_CREATOR_SPIRAL_BOMB, "panel/creator_spiral_bomb.png"},
    {PANEL_CREATOR_TREASURE_BOMB, "panel/creator_ice_bomb.png"},
    {PANEL_CREATOR_TREASURE_SPIRAL, "panel/creator_ice_spiral.png"},
    {PANEL_CAKE_TOP_LEFT, "panel/cake_bg_1.png"},
    {PANEL_CAKE_TOP_RIGHT, "panel/cake_bg_2.png"},
    {PANEL_CAKE_BOTTOM_RIGHT, "panel/cake_bg_3.png"},
    {PANEL_CAKE_BOTTOM_LEFT, "panel/cake_bg_4.png"},
    {PANEL_CREATOR_KEY, "panel/creator_key.png"},
    {PANEL_CREATOR_KEY_TREASURE, "panel/creator_key_tresure.png"},
    {PANEL_CREATOR_KEY_BOMB, "panel/creator_key_bomb.png"},
    {PANEL_FRAME_RANDOM, "panel/color_frame_red.png"},
    {PANEL_FRAME_RED, "panel/color_frame_red.png"},
    {PANEL_FRAME_YELLOW, "panel/color_frame_yellow.png"},
    {PANEL_FRAME_GREEN, "panel/color_frame_green.png"},
    {PANEL_FRAME_BLUE, "panel/color_frame_blue.png"},
    {PANEL_FRAME_PURPLE, "panel/color_frame_purple.png"},
    {PANEL_FRAME_ORANGE, "panel/color_frame_orange.png"},
    {PANEL_CHANGER, "panel/changer.png"},
    {PANEL_GATE_IN_A, "panel/gate_in_a.png"},
    {PANEL_GATE_OUT_A, "panel/gate_out_a.png"},
};

// GOAL_COLOR, GOAL_SPECIAL and GOAL_TREASURE have no row, because GetMissionSpriteFileName picks
// their picture by index.
constexpr Picture kPlainGoals[] = {
    {GOAL_MONKEY, "play/m_monkey.png"},   {GOAL_SHADE, "play/m_shade.png"},  {GOAL_CHOCOLATE, "panel/chocolate_1.png"},
    {GOAL_COOKIE, "piece/cookie.png"},    {GOAL_SPIRAL, "piece/spiral.png"}, {GOAL_WAFFLE, "panel/waffle_1.png"},
    {GOAL_CAGE, "panel/cage_1.png"},      {GOAL_FROST, "panel/frost_1.png"}, {GOAL_CAKE, "play/m_cake.png"},
    {GOAL_HIDDEN, "play/m_hidden.png"},   {GOAL_GOLD, "play/m_gold.png"},    {GOAL_BOTTLE, "play/m_bottle.png"},
    {GOAL_DOLPHIN, "play/m_dolphin.png"}, {GOAL_AXE, "piece/axe.png"},       {GOAL_FLAG, "piece/goal.png"},
};

// Only these two sides have an end picture; GetConveyorInOutFile gives kUnknownPicture for another
// side.
constexpr Picture kBeltEnds[] = {{SIDE_LEFT, "panel/conveyor_in.png"}, {SIDE_RIGHT, "panel/conveyor_out.png"}};

constexpr int kShadeLevels = 3;
constexpr int kHiddenShadeLevels = 2;

// Callers may keep the names they are given, so a name that is put together is kept for good.
const char* Keep(std::string file) {
    // A std::set never moves its elements, so earlier pointers survive later inserts, even for
    // short strings that store their characters inside the object. A container that relocates its
    // strings would break this. Inserting a name again returns the stored one, so the set grows
    // only with the number of different names.
    static std::set<std::string> names;
    return names.insert(std::move(file)).first->c_str();
}

// A linear search in which the first match wins, so a second row for the same kind would have no
// effect.
const char* PictureOf(std::span<const Picture> pictures, int kind) {
    const auto found = std::ranges::find(pictures, kind, &Picture::kind);
    return found != pictures.end() ? found->file : kUnknownPicture;
}

// The result points into one of the constant tables and needs no owner. Null is an ordinary
// answer: it tells the caller to try the plain pictures.
const Family* FamilyOf(std::span<const Family> families, int kind) {
    const auto found = std::ranges::find(families, kind, &Family::kind);
    return found != families.end() ? &*found : nullptr;
}

// The colour is an index into kColourWords, so it is checked at both ends: 0 to 6 pass, 7 gives
// kUnknownPicture. Prefix "piece/b_" with colour 2 gives "piece/b_yellow.png".
const char* Coloured(const char* prefix, int colour) {
    if (colour < 0 || colour >= std::ssize(kColourWords)) return kUnknownPicture;
    return Keep(engine::format("%s%s.png", prefix, kColourWords[colour]));
}

// Both ends count as valid. With "panel/cage_" and a count of 3, number 3 gives
// "panel/cage_3.png", while 0 and 4 give kUnknownPicture.
const char* Numbered(const char* prefix, int number, int count) {
    return number >= 1 && number <= count ? Keep(engine::format("%s%d.png", prefix, number)) : kUnknownPicture;
}

}  // namespace

// ---- Pieces

const char* DataMgr::GetPieceFileName(int kind, int colour) {
    const Family* family = FamilyOf(kColouredPieces, kind);
    // For a plain piece the colour is neither used nor checked.
    return family ? Coloured(family->prefix, colour) : PictureOf(kPlainPieces, kind);
}

// Serves the GOAL_COLOR goals as well, which pass their index as the colour.
const char* DataMgr::GetNormalPieceFileName(int colour) {
    return GetPieceFileName(PIECE_NORMAL, colour);
}

const char* DataMgr::GetHorizontalPieceFileName(int colour) {
    return GetPieceFileName(PIECE_HORIZONTAL, colour);
}

const char* DataMgr::GetVerticlaPieceFileName(int colour) {
    return GetPieceFileName(PIECE_VERTICAL, colour);
}

const char* DataMgr::GetBombPieceFileName(int colour) {
    return GetPieceFileName(PIECE_BOMB, colour);
}

const char* DataMgr::GetCrossPieceFileName(int colour) {
    return GetPieceFileName(PIECE_CROSS, colour);
}

const char* DataMgr::GetTimeBombPieceFileName(int colour) {
    return GetPieceFileName(PIECE_TIME_BOMB, colour);
}

const char* DataMgr::GetMonkeyPieceFileName(int colour) {
    return GetPieceFileName(PIECE_MONKEY, colour);
}

const char* DataMgr::GetMystreryPieceFileName(int colour) {
    return GetPieceFileName(PIECE_MYSTERY, colour);
}

const char* DataMgr::GetFrogPieceFileName(int colour) {
    return GetPieceFileName(PIECE_FROG, colour);
}

const char* DataMgr::GetBottlePieceFileName(int colour) {
    return GetPieceFileName(PIECE_BOTTLE, colour);
}

const char* DataMgr::GetDolphinPieceFileName(int colour) {
    return GetPieceFileName(PIECE_DOLPHIN, colour);
}

const char* DataMgr::GetKeyPieceFileName(int colour) {
    return GetPieceFileName(PIECE_KEY, colour);
}

// ---- Panels

const char* DataMgr::GetPanelFileName(int kind, int level) {
    // The lamp is in neither table, since its level is a state and not a number in a file name.
    // Any level other than kLampUnlit counts as lit, without a range check.
    if (kind == PANEL_LAMP) return level == kLampUnlit ? "panel/lamp_off.png" : "panel/lamp_on.png";
    const Family* family = FamilyOf(kLayeredPanels, kind);
    // The level matters only for a layered panel; a plain one shows the same picture whatever is
    // passed.
    return family ? Numbered(family->prefix, level, family->count) : PictureOf(kPlainPanels, kind);
}

const char* DataMgr::GetFrostPanelFileName(int level) {
    return GetPanelFileName(PANEL_FROST, level);
}

const char* DataMgr::GetWaffleFileName(int level) {
    return GetPanelFileName(PANEL_WAFFLE, level);
}

const char* DataMgr::GetChocolatePanelFileName(int level) {
    return GetPanelFileName(PANEL_CHOCOLATE, level);
}

const char* DataMgr::GetCagePanelFileName(int level) {
    return GetPanelFileName(PANEL_CAGE, level);
}

const char* DataMgr::GetLockboxPanelFileName(int level) {
    return GetPanelFileName(PANEL_LOCKBOX, level);
}

const char* DataMgr::GetPopcornPanelFileName(int level) {
    return GetPanelFileName(PANEL_POPCORN, level);
}

const char* DataMgr::GetCurtainPanelFileName(int level) {
    return GetPanelFileName(PANEL_CURTAIN, level);
}

// ---- The floor and its marks

const char* DataMgr::GetDefaultPanelFileName(int n) {
    return n % 2 == 1 ? "panel/grid_1.png" : "panel/grid_2.png";
}

const char* DataMgr::GetShadeFileName(int level, bool hidden) {
    // Only levels 1 and 2 have a hidden look. A hidden shade of level 3 falls back to
    // "panel/shade_3.png", which is why the range check below uses kShadeLevels in both cases.
    const bool hasHiddenLook = hidden && level <= kHiddenShadeLevels;
    return Numbered(hasHiddenLook ? "panel/hidden_shade_" : "panel/shade_", level, kShadeLevels);
}

const char* DataMgr::GetHiddenFileName(int size) {
    // The enum value itself is the upper bound, so HIDDEN_2X3 has to remain the highest size that
    // has a picture.
    return Numbered("panel/hidden_", size, HIDDEN_2X3);
}

const char* DataMgr::GetConveyorInOutFile(int side) {
    return PictureOf(kBeltEnds, side);
}

const char* DataMgr::GetGoldItemFileName() {
    return "panel/p_gold.png";
}

const char* DataMgr::GetRoadItemFileName(bool state, int part) {
    // Any part other than ROAD_STRAIGHT gets the road_2 pictures. The state chooses between the
    // two files of a part.
    if (part == ROAD_STRAIGHT) return state ? "panel/road_1.png" : "panel/road_1_1.png";
    return state ? "panel/road_2.png" : "panel/road_2_1.png";
}

// ---- Goals

const char* DataMgr::GetMissionSpriteFileName(int kind, int index) {
    // The meaning of the index depends on the kind: a colour for GOAL_COLOR, an effect number
    // counted from 1 for GOAL_SPECIAL, a piece kind for GOAL_TREASURE. The other goals ignore it.
    switch (kind) {
        case GOAL_COLOR: return GetNormalPieceFileName(index);
        case GOAL_SPECIAL: return GetMissionSpecialFile(index);
        case GOAL_TREASURE: return GetMissionTreasureFile(index);
        default: return PictureOf(kPlainGoals, kind);
    }
}

const char* DataMgr::GetMissionSpecialFile(int index) {
    if (index < 1 || index > SPECIAL_EFFECT_COUNT) return kUnknownPicture;
    // The index counts from 1 but the effects from 0, so index 1 means effect 0 and
    // SPECIAL_EFFECT_COUNT is still a valid index.
    const int effect = index - 1;
    // The rainbow has no numbered goal picture and borrows the one of its piece.
    if (effect == SPECIAL_RAINBOW) return PictureOf(kPlainPieces, PIECE_RAINBOW);
    std::snprintf(m_szBuffer, sizeof m_szBuffer, "play/m_special_%d.png", effect);
    return m_szBuffer;
}

const char* DataMgr::GetMissionTreasureFile(int index) {
    // The index is a piece kind here. Without this test, other kinds in kPlainPieces, such as
    // PIECE_AXE, would pass as treasures.
    return IsTreasurePiece(index) ? PictureOf(kPlainPieces, index) : kUnknownPicture;
}
