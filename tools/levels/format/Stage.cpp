#include "tools/levels/format/Stage.h"

#include <algorithm>
#include <string_view>

#include "tools/levels/format/Layout.h"

namespace levels {
namespace {

using json98::Json;

// The whole-number members of a record, by their names in the file.
template <class Record>
using Field = std::pair<const char*, int Record::*>;

constexpr Field<Stage> kSettings[] = {{"nextDir", &Stage::nextDir},
                                      {"frogCount", &Stage::frogCount},
                                      {"oceanWaterCount", &Stage::waterRows},
                                      {"dolphinOrder", &Stage::dolphinOrder}};
constexpr Field<Goal> kGoalFields[] = {{"type", &Goal::kind}, {"image", &Goal::sub}, {"count", &Goal::count}};
constexpr Field<Portal> kPortalFields[] = {{"i", &Portal::cell}, {"type", &Portal::type}, {"index", &Portal::pair}};
constexpr Field<Hidden> kHiddenFields[] = {{"i", &Hidden::anchor}, {"type", &Hidden::type}, {"rot", &Hidden::turns}};
constexpr Field<Segment> kSegmentFields[] = {{"i", &Segment::cell},
                                             {"ptype", &Segment::panel},
                                             {"type", &Segment::type},
                                             {"in_d", &Segment::in},
                                             {"out_d", &Segment::out}};
constexpr Field<SpawnRule> kRuleFields[] = {{"max", &SpawnRule::max},   {"min", &SpawnRule::min},
                                            {"per", &SpawnRule::per},   {"spawn", &SpawnRule::spawn},
                                            {"prob", &SpawnRule::prob}, {"time", &SpawnRule::time}};

constexpr const char* kModeNames[kModeCount] = {"hard", "normal", "easy"};
constexpr const char* kExits = "treasureGoal";
constexpr const char* kNests = "monkey";
// The order of an object's members in the text; any others follow by name.
constexpr std::string_view kTextOrder =
    " version note nextDir frogCount oceanWaterCount dolphinOrder sideTop moves starscore prob mission enable max min "
    "per"
    " spawn board hard normal easy i ptype type image count panels strengths pieces colors shaded dropDirections"
    " startPieces ";

constexpr std::pair<int, const char*> kSpawnNames[] = {
    {PIECE_SPIRAL, "spiral"}, {PIECE_MYSTERY, "mystery"},    {PIECE_CHAMELEON, "chameleon"},
    {PIECE_COOKIE, "cookie"}, {PIECE_TIME_BOMB, "timebomb"}, {PIECE_BOTTLE, "bottle"},
    {PIECE_KEY, "key"},       {PIECE_DOLPHIN, "dolphin"},    {PIECE_AXE, "axe"},
    {PIECE_WOOD, "wood"},     {PIECE_MONKEY, "monkey"},      {PIECE_TREASURE_1, "treasure"}};

std::vector<int> readNumbers(const Json& list) {
    std::vector<int> numbers;
    for (const Json& item : list.array_items()) numbers.push_back(item.int_value());
    return numbers;
}

Json writeNumbers(const std::vector<int>& numbers) {
    return Json::array(numbers.begin(), numbers.end());
}

template <class Record, size_t N>
std::vector<Record> readRecords(const Json& list, const Field<Record> (&fields)[N]) {
    std::vector<Record> records;
    for (const Json& item : list.array_items()) {
        Record& record = records.emplace_back();
        for (const auto& [name, field] : fields) record.*field = item[name].int_value();
    }
    return records;
}

template <class Record, size_t N>
Json writeRecords(const std::vector<Record>& records, const Field<Record> (&fields)[N]) {
    Json::array list;
    for (const Record& record : records) {
        Json& item = list.emplace_back();
        for (const auto& [name, field] : fields) item[name] = record.*field;
    }
    return list;
}

// What is absent reads as 0, false or empty, so such values are not written.
void put(Json& object, const std::string& name, const Json& value) {
    const bool empty = value.is_null() || value == Json(0) || value == Json(false) || value == Json("") ||
                       (value.is_array() && value.array_items().empty());
    if (!empty) object[name] = value;
}

Json writeSpawn(const Stage& stage) {
    Json spawn;
    for (const auto& [name, flags] : stage.lanes) put(spawn, name, writeNumbers(flags));
    put(spawn, kExits, writeNumbers(stage.treasureExits));
    put(spawn, kNests, writeNumbers(stage.monkeyNests));
    return spawn;
}

Json writeRules(const Stage& stage) {
    Json rules;
    for (const auto& [kind, rule] : stage.rules) {
        Json record;
        put(record, "enable", rule.enable);
        for (const auto& [name, field] : kRuleFields) put(record, name, rule.*field);
        put(rules, kind, record);
    }
    return rules;
}

Json writeBoard(const Stage& stage, bool withDefaults) {
    Json board = Json::object();
    for (const auto& [name, field] : kCellArrays) {
        Json::array values;
        for (const Cell& cell : stage.cells) values.emplace_back(cell.*field);
        if (withDefaults || std::ranges::count(values, Json(Cell().*field)) < kCellCount) board[name] = values;
    }
    put(board, "portal", writeRecords(stage.portals, kPortalFields));
    put(board, "panelinfos", writeRecords(stage.belts, kSegmentFields));
    put(board, "roadinfos", writeRecords(stage.road, kSegmentFields));
    put(board, "hiddenInfo", writeRecords(stage.hidden, kHiddenFields));
    put(board, "gold", writeNumbers(stage.gold));
    return board;
}

// ---- The text layout

std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

std::vector<std::string> boardRows(const Json::array& values) {
    const size_t width = std::ranges::max(values, {}, [](const Json& n) { return n.dump().size(); }).dump().size();
    std::vector<std::string> rows(kBoardSize);
    for (int i = 0; i < kCellCount; ++i) {
        const std::string number = values[i].dump();
        rows[i / kBoardSize] += (i % kBoardSize ? ", " : "") + std::string(width - number.size(), ' ') + number;
    }
    return rows;
}

std::string layOut(const Json& value, const std::string& indent) {
    constexpr size_t kLongestInline = 96;
    if (!value.is_array() && !value.is_object()) return value.dump();
    const std::string inner = indent + "  ";
    const Json::array& list = value.array_items();
    const bool isBoard = list.size() == kCellCount && list[0].is_number();
    std::vector<std::string> items;
    if (isBoard) items = boardRows(list);
    for (size_t i = 0; i < list.size() && !isBoard; ++i) items.push_back(layOut(list[i], inner));
    std::vector<std::string> names;
    for (const auto& [name, member] : value.object_items()) names.push_back(name);
    std::ranges::stable_sort(names, {}, [](const std::string& name) { return kTextOrder.find(' ' + name + ' '); });
    for (const std::string& name : names) items.push_back(json98::encode(name) + ": " + layOut(value[name], inner));
    const std::string open = value.is_array() ? "[" : "{", close = value.is_array() ? "]" : "}";
    const std::string line = join(items, ", ");
    const bool fits = !isBoard && (line.size() <= kLongestInline || (!list.empty() && list[0].is_number()));
    return open + (fits ? line : "\n" + inner + join(items, ",\n" + inner) + "\n" + indent) + close;
}

}  // namespace

// Unturned, the object hangs from its anchor to the right and downward.
std::vector<int> Hidden::cells() const {
    const int width = type == HIDDEN_1X2 ? 1 : 2, height = type == HIDDEN_2X3 ? 3 : 2;
    std::vector<int> covered;
    for (int part = 0; part < width * height; ++part) {
        PT offset{part % width, -(part / width)};
        for (int turn = 0; turn < turns % 4; ++turn) offset = {offset.y, -offset.x};
        covered.push_back(step(anchor, offset));
    }
    return covered;
}

Stage Stage::fromJson(const Json& file) {
    Stage stage;
    stage.version = file["version"].int_value();
    stage.note = file["note"].string_value();
    for (const auto& [name, field] : kSettings) stage.*field = file[name].int_value();
    stage.sideDrops = file["sideTop"].bool_value(true);
    stage.moves = readNumbers(file["moves"]);
    stage.stars = readNumbers(file["starscore"]);
    for (int mode = 0; mode < kModeCount; ++mode)
        stage.colorWeights[mode] = readNumbers(file["prob"][kModeNames[mode]]);
    stage.goals = readRecords(file["mission"], kGoalFields);

    for (const auto& [name, list] : file["spawn"].object_items()) {
        (name == kExits   ? stage.treasureExits
         : name == kNests ? stage.monkeyNests
                          : stage.lanes[name]) = readNumbers(list);
    }
    for (const auto& [kind, record] : file["enable"].object_items()) {
        stage.rules[kind].enable = record["enable"].bool_value();
        for (const auto& [name, field] : kRuleFields) stage.rules[kind].*field = record[name].int_value();
    }

    const Json& board = file["board"];
    for (const auto& [name, field] : kCellArrays) {
        for (int i = 0; i < kCellCount; ++i) stage.cells[i].*field = board[name][i].int_value(Cell().*field);
    }
    stage.portals = readRecords(board["portal"], kPortalFields);
    stage.belts = readRecords(board["panelinfos"], kSegmentFields);
    stage.road = readRecords(board["roadinfos"], kSegmentFields);
    stage.hidden = readRecords(board["hiddenInfo"], kHiddenFields);
    stage.gold = readNumbers(board["gold"]);
    return stage;
}

Json Stage::toJson() const {
    Json file;
    file["version"] = version;
    for (const auto& [name, field] : kSettings) put(file, name, this->*field);
    if (!sideDrops) file["sideTop"] = false;
    file["moves"] = writeNumbers(moves);
    file["starscore"] = writeNumbers(stars);
    for (int mode = 0; mode < kModeCount; ++mode) file["prob"][kModeNames[mode]] = writeNumbers(colorWeights[mode]);
    file["mission"] = writeRecords(goals, kGoalFields);
    put(file, "spawn", writeSpawn(*this));
    put(file, "enable", writeRules(*this));
    file["board"] = writeBoard(*this, true);
    return file;
}

std::string Stage::toText() const {
    Json file = toJson();
    put(file, "note", note);
    file["board"] = writeBoard(*this, false);
    return layOut(file, "") + "\n";
}

bool Stage::hasLane(const std::string& name, int lane) const {
    const auto flags = lanes.find(name);
    return flags != lanes.end() && lane < std::ssize(flags->second) && flags->second[lane] != 0;
}

int Stage::countPanels(int kind) const {
    return static_cast<int>(std::ranges::count(cells, kind, &Cell::panel));
}

int Stage::countPieces(int kind) const {
    return static_cast<int>(std::ranges::count_if(
        cells, [kind](const Cell& cell) { return cell.piece == kind && cell.startsFilled && holdsPiece(cell.panel); }));
}

int movesOf(const Level& level, int mode) {
    int moves = 0;
    for (const Stage& stage : level) moves += stage.moves[mode];
    return moves;
}

const char* spawnName(int pieceKind) {
    const int family = IsTreasurePiece(pieceKind) ? PIECE_TREASURE_1 : pieceKind;
    const auto found = std::ranges::find(kSpawnNames, family, &std::pair<int, const char*>::first);
    return found == std::end(kSpawnNames) ? nullptr : found->second;
}

}  // namespace levels
