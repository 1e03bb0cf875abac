/*
 * Translates between a stage drawn as text and the game's own forms: ToJson makes a level file of
 * the drawing, and Read draws a live stage in the same notation. Both split the text into rows and
 * cells and look words up in the same tables, one by word and the other by value. Both also work
 * out from the drawing which colours it leaves unnamed, so filler that was written as "." is read
 * back as ".". The result of Read is spaced like that of Picture and can be compared with it as
 * plain text.
 */
#include "tests/support/LevelPicture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"

namespace {

using json98::Json;
using Rows = std::vector<std::vector<std::string>>;

// A word and the constant it stands for. Searches take the first match in either direction, so if
// a value stands twice in a table, its first word is the one written.
struct Name {
    std::string_view text;
    int value;
};

// The order must be that of the colour constants from COLOR_RED on, because a letter's position is
// added to it: "r" is 0, "y" is 1.
constexpr std::string_view kColorLetters = "rygbpo";

// clang-format off
constexpr Name kColoredPieces[] = {
    {"", PIECE_NORMAL}, {"-", PIECE_HORIZONTAL}, {"|", PIECE_VERTICAL}, {"B", PIECE_BOMB}, {"X", PIECE_CROSS},
    {"D", PIECE_DOLPHIN}, {"T", PIECE_TIME_BOMB}, {"M", PIECE_MONKEY}, {"Y", PIECE_MYSTERY}, {"C", PIECE_CHAMELEON},
    {"F", PIECE_FROG}, {"O", PIECE_BOTTLE}, {"K", PIECE_KEY}};

// Pieces written without a colour. "?" is only ever read from a picture: a normal piece is found
// in the table above first and is written with its colour or as filler.
constexpr Name kOtherPieces[] = {
    {"R", PIECE_RAINBOW}, {"RB", PIECE_RAINBOW_BOMB}, {"RX", PIECE_RAINBOW_CROSS}, {"S", PIECE_SPIRAL},
    {"G", PIECE_GHOST}, {"c", PIECE_COOKIE}, {"t1", PIECE_TREASURE_1}, {"t2", PIECE_TREASURE_2},
    {"t3", PIECE_TREASURE_3}, {"t4", PIECE_TREASURE_4}, {"A", PIECE_AXE}, {"W", PIECE_WOOD}, {"I", PIECE_INDIAN},
    {"Z", PIECE_GOAL}, {"_", PIECE_NONE}, {"?", PIECE_NORMAL}};

// These names must hold no digits, since AddPanelOrMark cuts a word at its first digit and takes
// the rest as the strength.
constexpr Name kPanels[] = {
    {"#", PANEL_EMPTY}, {"block", PANEL_BLOCKED}, {"frost", PANEL_FROST}, {"lock", PANEL_LOCKED},
    {"waffle", PANEL_WAFFLE}, {"choc", PANEL_CHOCOLATE}, {"cage", PANEL_CAGE}, {"factory", PANEL_FACTORY},
    {"belt", PANEL_CONVEYOR}, {"lockbox", PANEL_LOCKBOX}, {"changer", PANEL_CHANGER}, {"lamp", PANEL_LAMP},
    {"popcorn", PANEL_POPCORN}, {"curtain", PANEL_CURTAIN},
    {"creator", PANEL_CREATOR}, {"creatorBomb", PANEL_CREATOR_BOMB}, {"creatorSpiral", PANEL_CREATOR_SPIRAL},
    {"creatorTreasure", PANEL_CREATOR_TREASURE}, {"creatorSpiralBomb", PANEL_CREATOR_SPIRAL_BOMB},
    {"creatorTreasureBomb", PANEL_CREATOR_TREASURE_BOMB}, {"creatorTreasureSpiral", PANEL_CREATOR_TREASURE_SPIRAL},
    {"creatorKey", PANEL_CREATOR_KEY}, {"creatorKeyTreasure", PANEL_CREATOR_KEY_TREASURE},
    {"creatorKeyBomb", PANEL_CREATOR_KEY_BOMB},
    {"cakeA", PANEL_CAKE_TOP_LEFT}, {"cakeB", PANEL_CAKE_TOP_RIGHT}, {"cakeC", PANEL_CAKE_BOTTOM_RIGHT},
    {"cakeD", PANEL_CAKE_BOTTOM_LEFT},
    {"frame", PANEL_FRAME_RANDOM}, {"frameR", PANEL_FRAME_RED}, {"frameY", PANEL_FRAME_YELLOW},
    {"frameG", PANEL_FRAME_GREEN}, {"frameB", PANEL_FRAME_BLUE}, {"frameP", PANEL_FRAME_PURPLE},
    {"frameO", PANEL_FRAME_ORANGE},
    {"gateInA", PANEL_GATE_IN_A}, {"gateInB", PANEL_GATE_IN_B}, {"gateInC", PANEL_GATE_IN_C},
    {"gateInD", PANEL_GATE_IN_D}, {"gateOutA", PANEL_GATE_OUT_A}, {"gateOutB", PANEL_GATE_OUT_B},
    {"gateOutC", PANEL_GATE_OUT_C}, {"gateOutD", PANEL_GATE_OUT_D}};

// The words say where pieces fall to, the constants where they come from, hence "right" with
// GRAVITY_FROM_LEFT. Falling down has no word; it is the 0 with which dropDirections is filled.
constexpr Name kFalls[] = {{"up", GRAVITY_FROM_BELOW}, {"right", GRAVITY_FROM_LEFT}, {"left", GRAVITY_FROM_RIGHT}};
// clang-format on

std::optional<int> ValueOf(std::span<const Name> names, std::string_view text) {
    const auto found = std::ranges::find(names, text, &Name::text);
    return found == names.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::string> TextOf(std::span<const Name> names, int value) {
    const auto found = std::ranges::find(names, value, &Name::value);
    return found == names.end() ? std::nullopt : std::optional(std::string(found->text));
}

// Empty parts are dropped, so indentation, repeated spaces and blank lines do not count: "  r   y"
// gives "r" and "y".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Bottom row first.
Rows SplitRows(std::string_view picture) {
    Rows rows;
    for (const std::string& line : Split(picture, '\n')) {
        // Putting each line in front turns the drawing over, so that rows[0] is y = 0 of the grid,
        // where the index of a cell starts.
        if (auto cells = Split(line, ' '); !cells.empty()) rows.insert(rows.begin(), std::move(cells));
    }
    return rows;
}

std::string JoinRows(const Rows& rows) {
    std::string text = "\n";
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Compares addresses, not texts, because the last word of a row may occur earlier in it
        // too.
        for (const std::string& cell : *row) text += cell + (&cell == &row->back() ? "\n" : " ");
    }
    return text;
}

// The colour of a word such as "r" or "yB"; none for any other word.
int ColorOf(std::string_view word) {
    // The word must not be empty. A colour letter alone is not enough, the rest must be a known
    // suffix: "gold" starts with g, but "old" is none, so it is left to be read as a mark.
    const size_t letter = kColorLetters.find(word.front());
    const bool isPiece = letter != std::string_view::npos && ValueOf(kColoredPieces, word.substr(1));
    return isPiece ? COLOR_RED + static_cast<int>(letter) : COLOR_NONE;
}

std::vector<int> UnnamedColors(const Rows& rows) {
    std::vector<int> colors = {COLOR_ORANGE, COLOR_PURPLE, COLOR_BLUE, COLOR_GREEN, COLOR_YELLOW, COLOR_RED};
    for (const auto& row : rows) {
        // Only the first word of a cell is looked at, since the piece stands before panel and
        // marks. Any other word gives COLOR_NONE, which is not in the list, and erases nothing.
        for (const std::string& cell : row) std::erase(colors, ColorOf(Split(cell, ':').front()));
    }
    return colors;
}

// Lays out up to four colours so that neighbours always differ. Along a row the position moves by
// one, up a column by two: with four colours (1, 0) takes colour 1, (1, 1) colour 3 and (1, 2)
// colour 1 again. With two colours a step of two would give a whole column the same colour, so
// there the step is one, as on a chessboard.
int FillerColor(const std::vector<int>& colors, int x, int y) {
    if (colors.size() < 2) throw std::invalid_argument("a picture with filler must leave two colours unnamed");
    const int count = std::min<int>(static_cast<int>(colors.size()), 4);
    return colors[(x + (count == 2 ? y : 2 * y)) % count];
}

// Collects the words of all cells into the arrays of a level file. Every cell starts as a hole
// without a piece, so whatever the picture does not reach stays one.
class FileBuilder {
public:
    FileBuilder() {
        for (const char* name : {"startPieces", "strengths", "colors", "shaded", "dropDirections"}) Fill(name, 0);
        Fill("panels", PANEL_EMPTY);
        Fill("pieces", PIECE_NORMAL);
    }

    void AddCell(int index, const std::string& cell, const std::vector<int>& fillers) {
        // Set before the words are read, so that a panel word can replace it; "#" makes the cell a
        // hole again.
        Set("panels", index, PANEL_BASIC);
        for (const std::string& word : Split(cell, ':')) {
            if (word == ".") {
                SetPiece(index, PIECE_NORMAL, FillerColor(fillers, index % kBoardSize, index / kBoardSize));
            } else if (const int color = ColorOf(word); color != COLOR_NONE) {
                // The lookup cannot come back empty here, because ColorOf gives a colour only when
                // the suffix is in the table.
                SetPiece(index, *ValueOf(kColoredPieces, word.substr(1)), color);
            } else if (const auto piece = ValueOf(kOtherPieces, word)) {
                SetPiece(index, *piece, COLOR_NONE);
            } else {
                AddPanelOrMark(index, word);
            }
        }
    }

    // Adds members and keeps the ones already there, such as the spawn default that ToJson has
    // set. Lists such as gold appear only if the picture uses them.
    void WriteTo(Json& file) const {
        for (const auto& [name, values] : board_) file["board"][name] = values;
        for (const auto& [name, values] : spawn_) file["spawn"][name] = values;
    }

private:
    void Fill(const char* name, int value) { board_[name] = Json::array(kCellCount, value); }
    // at throws std::out_of_range for an index past the last cell, as a picture with too many rows
    // would produce.
    void Set(const char* name, int index, int value) { board_[name].at(index) = value; }

    void SetPiece(int index, int kind, int color) {
        // Leaves startPieces at 0, so the cell starts out empty.
        if (kind == PIECE_NONE) return;
        Set("startPieces", index, 1);
        Set("pieces", index, kind);
        Set("colors", index, color);
    }

    void AddPanelOrMark(int index, const std::string& word) {
        // "cage2" becomes "cage" and 2; "frost" has no digits, stays whole and gets 0.
        const size_t digits = word.find_first_of("0123456789");
        const std::string name = word.substr(0, digits);
        const int number = digits == std::string::npos ? 0 : std::stoi(word.substr(digits));
        if (const auto panel = ValueOf(kPanels, name)) {
            // A cell holds one panel, so a second panel word replaces the first.
            Set("panels", index, *panel);
            Set("strengths", index, number);
        } else if (const auto gravity = ValueOf(kFalls, name)) {
            Set("dropDirections", index, *gravity);
        } else if (name == "shade") {
            Set("shaded", index, number);
        } else if (name == "gold") {
            board_["gold"].push_back(index);
        } else if (name == "in" || name == "out") {
            const int type = name == "in" ? PORTAL_ENTRY : PORTAL_EXIT;
            // The number joins the two ends: in1 and out1 both get index 1.
            board_["portal"].push_back(Json::object{{"i", index}, {"type", type}, {"index", number}});
        } else if (name == "exit" || name == "nest") {
            spawn_[name == "exit" ? "treasureGoal" : "monkey"].push_back(index);
        } else {
            throw std::invalid_argument("unknown word in a level picture: " + word);
        }
    }

    std::map<std::string, Json::array> board_;
    std::map<std::string, Json::array> spawn_;
};

// Merges objects member by member and replaces anything else whole, arrays included. A key that
// the target lacks starts as null, is no object, and so simply takes the source's value. An extra
// with one new member under "spawn" therefore keeps "_default".
void Overlay(Json& target, const Json& source) {
    if (!source.is_object() || !target.is_object()) {
        target = source;
        return;
    }
    for (const auto& [key, value] : source.object_items()) Overlay(target[key], value);
}

std::string DescribePiece(const Board& cell, const std::vector<int>& fillers) {
    const auto suffix = TextOf(kColoredPieces, cell.GetPDType());
    if (!suffix) return *TextOf(kOtherPieces, cell.GetPDType());
    // Any colour the picture does not name counts as filler, even one that FillerColor would not
    // have used, so pieces that fell in later may also read as ".".
    if (suffix->empty() && std::ranges::count(fillers, cell.GetColorIndex()) > 0) return ".";
    return kColorLetters.at(cell.GetColorIndex() - COLOR_RED) + *suffix;
}

// The order is fixed: piece, panel, shade, gold. An expected picture must keep to it, since
// Picture evens out only the spacing: "r:gold:shade1" would not equal "r:shade1:gold".
std::string DescribeCell(const Board& cell, const std::vector<int>& fillers) {
    std::string text;
    const auto add = [&](const std::string& word, int number = 0) {
        text += (text.empty() ? "" : ":") + word + (number > 0 ? std::to_string(number) : "");
    };
    if (cell.IsPanelPieceExist() || cell.IsPieceExist()) add(DescribePiece(cell, fillers));
    // PANEL_BASIC has no word, so an ordinary cell shows no panel. A strength of 0 is left out,
    // just as a word without digits is read as 0.
    if (const auto panel = TextOf(kPanels, cell.GetPndType())) add(*panel, cell.GetPanel()->m_iStrength);
    if (cell.GetShade() > 0) add("shade", cell.GetShade());
    if (cell.GetGoldItem()) add("gold");
    return text;
}

}  // namespace

Json LevelPicture::ToJson() const {
    const Json weights = Json::array(kColorCount, 20);
    Json file = Json::object{{"version", 4},
                             {"moves", Json::array{moves, moves, moves}},
                             {"starscore", Json::array{1000, 2000, 3000}},
                             {"prob", Json::object{{"hard", weights}, {"normal", weights}, {"easy", weights}}}};
    // One entry for each column.
    file["spawn"]["_default"] = Json::array(kBoardSize, refill ? 1 : 0);

    Json::array missions;
    for (const LevelGoal& goal : goals) {
        missions.push_back(Json::object{{"type", goal.kind}, {"image", goal.sub}, {"count", goal.count}});
    }
    file["mission"] = missions;

    const Rows rows = SplitRows(cells);
    const std::vector<int> fillers = UnnamedColors(rows);
    FileBuilder builder;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) builder.AddCell(y * kBoardSize + x, rows[y][x], fillers);
    }
    builder.WriteTo(file);

    const Json overlay = Json::parse(extra);
    if (!overlay.is_object()) throw std::invalid_argument("a level picture's extra is no JSON object: " + extra);
    // Laid on last, so extra can override anything above, the drawn board included.
    Overlay(file, overlay);
    return file;
}

std::string LevelPicture::Read(const GameStage& stage) const {
    Rows rows = SplitRows(cells);
    const std::vector<int> fillers = UnnamedColors(rows);
    for (int y = 0; y < std::ssize(rows); ++y) {
        // The drawing only gives the size here; each of its cells is replaced by what the stage
        // now holds there.
        for (int x = 0; x < std::ssize(rows[y]); ++x) rows[y][x] = DescribeCell(*stage.GetBoard(x, y), fillers);
    }
    return JoinRows(rows);
}

std::string Picture(std::string_view cells) {
    return JoinRows(SplitRows(cells));
}
