// The members and rule answers of every piece and panel kind, as the factories make them.
#include <gtest/gtest.h>

#include <string>

#include "Classes/board/panels/PanelDef.h"
#include "Classes/board/panels/PanelManager.h"
#include "Classes/board/pieces/PieceDef.h"
#include "Classes/board/pieces/PieceManager.h"

namespace {

// Writes the flags in the order given, so true, false, true becomes "101". A failed comparison
// then shows by position which answer differs.
std::string Digits(std::initializer_list<bool> flags) {
    std::string digits;
    for (const bool flag : flags) digits += flag ? '1' : '0';
    return digits;
}

}  // namespace

// Asks the factory for each id and compares its answers with the row. Row 3 reads: upper layer and
// floor tile, 50 points, a piece may exist there but not drop, match, switch or burst, a hit of
// strength 1 is enough, and the panel can be destroyed and splashed.
TEST(KindTable, EveryPanelKindDrawsScoresAndAnswersAsItsRowSays) {
    // look: upper layer, no sprite, floor tile. rules: exist, drop, match, switch, burst.
    // hitFrom: the lowest strength that takes a hit, 0 for none. breaks: destroyable, splashed, lamp, drop pass.
    const struct {
        // Both ends are included: 11 to 16 stands for six kinds that answer alike.
        int first;
        int last;
        const char* look;
        int score;
        const char* rules;
        int hitFrom;
        const char* breaks;
    } rows[] = {
        {-1, -1, "011", 0, "11111", 1, "0000"},  // like the basic panel
        {0, 0, "011", 0, "11111", 1, "0000"},     {1, 1, "010", 0, "00000", 1, "0000"},
        {2, 2, "101", 0, "00000", 1, "0000"},     {3, 3, "101", 50, "10000", 1, "1100"},
        {4, 4, "101", 50, "11100", 1, "1000"},    {5, 5, "001", 20, "00000", 1, "1100"},
        {6, 6, "001", 100, "00000", 1, "1100"},   {7, 7, "101", 50, "10100", 1, "1000"},
        {8, 8, "001", 0, "00000", 1, "0000"},     {9, 9, "001", 0, "11111", 1, "0000"},
        {10, 10, "010", 0, "00000", 1, "0000"},   {11, 16, "101", 0, "00000", 1, "0000"},
        {17, 20, "001", 50, "00000", 2, "1100"},  {21, 23, "101", 0, "00000", 1, "0000"},
        {24, 24, "101", 200, "10000", 0, "1000"}, {25, 25, "011", 0, "11111", 1, "0000"},
        {26, 31, "001", 100, "00000", 1, "1100"}, {32, 32, "000", 0, "11111", 1, "0000"},
        {33, 33, "101", 0, "00000", 1, "1100"},   {34, 36, "111", 0, "00000", 1, "1100"},
        {37, 37, "101", 0, "00000", 1, "1100"},   {38, 40, "111", 0, "00000", 1, "1100"},
        {41, 41, "001", 50, "00000", 1, "1110"},  {42, 42, "100", 50, "10000", 1, "1000"},
        {43, 43, "100", 50, "00000", 1, "1101"},  {44, 44, "011", 0, "11111", 1, "0000"},
    };
    // Counts the ids that were really checked, so that a gap in the table cannot go unnoticed.
    int listed = 0;
    for (const auto& row : rows) {
        for (int id = row.first; id <= row.last; ++id) {
            SCOPED_TRACE(id);
            ++listed;
            const std::unique_ptr<PanelDef> kind = PanelManager::sGetPanelDef(id);
            // The assertion leaves the test here, since the lines below use the pointer.
            ASSERT_NE(kind, nullptr);
            // The ids -1 and 44 answer like the basic panel but still report their own number.
            EXPECT_EQ(kind->m_iType, id);
            EXPECT_EQ(Digits({kind->m_bUpperLayer, kind->m_bNoSprite, kind->m_bFloorTile}), row.look);
            EXPECT_EQ(kind->m_iScore, row.score);
            EXPECT_EQ(Digits({kind->PieceExist(), kind->PieceDrop(), kind->PieceMatch(), kind->PieceSwitch(),
                              kind->PieceBrust()}),
                      row.rules);
            // The strengths lie on both sides of each limit. Kinds 17 to 20 refuse 1 and take 2
            // and 5. The test for hitFrom above 0 is needed for kind 24, because strength 0 would
            // otherwise pass as at least 0.
            for (const int strength : {-1, 0, 1, 2, 5}) {
                EXPECT_EQ(kind->PanelBrust(strength), row.hitFrom > 0 && strength >= row.hitFrom) << strength;
            }
            EXPECT_EQ(Digits({kind->PanelDestroy(), kind->AroundBrust(), kind->LampOn(), kind->DropPass()}),
                      row.breaks);
        }
    }
    // The rows run from -1 to 44 without a gap, 46 ids in all. The 2 covers the ids just outside
    // the named kinds, -1 and 44. A new kind raises the count and fails here until it has a row.
    EXPECT_EQ(listed, PANEL_TYPE_COUNT + 2);
}

// Works like the panel table, with two scores and eight flags. Kind 9 reads "01111010": it cannot
// match, but can be switched, drops, bursts, is splashed and keeps its colour.
TEST(KindTable, EveryPieceKindScoresAndFollowsTheRulesOfItsRow) {
    // rules: match, switch, drop, burst, splashed, hides a piece, keeps its colour, drop pass.
    const struct {
        int first;
        int last;
        // The points for making a piece and for destroying it. Kinds 3 and 4 give 60 and 10.
        int create;
        int destroy;
        const char* rules;
    } rows[] = {
        {0, 1, 0, 20, "00110010"},    {2, 2, 0, 10, "11110000"},    {3, 4, 60, 10, "11110000"},
        {5, 6, 100, 10, "11110000"},  {7, 7, 100, 10, "01110010"},  {8, 8, 0, 120, "11110010"},
        {9, 9, 0, 75, "01111010"},    {10, 10, 0, 10, "11110000"},  {11, 11, 0, 10, "11110100"},
        {12, 12, 0, 10, "11110000"},  {13, 13, 0, 10, "11000010"},  {14, 14, 0, 0, "01010010"},
        {15, 15, 0, 75, "01111010"},  {16, 19, 0, 500, "01100010"}, {20, 20, 0, 300, "11110000"},
        {21, 21, 60, 50, "11110000"}, {22, 22, 0, 30, "11110000"},  {25, 26, 0, 10, "11110010"},
        {27, 28, 0, 10, "00000011"},
    };
    for (const auto& row : rows) {
        for (int id = row.first; id <= row.last; ++id) {
            SCOPED_TRACE(id);
            const std::unique_ptr<PieceDef> kind = PieceManager::sGetPieceDef(id);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->m_iType, id);
            EXPECT_EQ(kind->m_iCreateScore, row.create);
            EXPECT_EQ(kind->m_iDestroyScore, row.destroy);
            // The order has to follow the legend above the table, since a flag is known only by
            // its position.
            EXPECT_EQ(Digits({kind->m_bMatch, kind->m_bSwitch, kind->m_bDrop, kind->m_bBrust, kind->m_bAroundBrust,
                              kind->m_bHaveNextPiece, kind->m_bKeepColor, kind->m_bDropPass}),
                      row.rules);
        }
    }
    // Pieces differ from panels here: an id without a kind gives no object at all, whether it is a
    // gap between kinds, as 23 and 24 are, or lies just outside them. Callers must be ready for
    // null.
    for (const int unnamed : {-1, 23, 24, 29}) EXPECT_EQ(PieceManager::sGetPieceDef(unnamed), nullptr) << unnamed;
}
