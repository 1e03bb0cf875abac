/*
 * Packs each CSV table into fixed-size binary rows, and the texts into two tables of their own.
 * The file name selects a kind, whose pack function reads the rows, lets a fill function copy the
 * cells into a struct and appends the struct's raw bytes, so the struct's layout is the row
 * format. A cell that the fill function does not read is reported as an unknown column. All this
 * happens while the jobs are listed, so a bad table throws there.
 */
#include <cstring>
#include <set>

#include "Classes/core/TableRows.h"
#include "Classes/core/formats/TableFile.h"
#include "tools/pack/steps/Steps.h"
#include "tools/pack/tables/Csv.h"
#include "tools/pack/tables/Texts.h"

namespace pack {
namespace {

// A row's source, and the texts to which it may refer.
struct Source {
    // A text's id, or 0 for none.
    int textId(const std::string& column, TextSection section = TextSection::Short) {
        // An empty or missing cell reads as 0 and needs no text; any other id must exist in the
        // section.
        const int id = row.number(column);
        if (id != 0) expectText(column, section, std::to_string(id));
        return id;
    }
    void expectText(const std::string& column, TextSection section, const std::string& key) const {
        if (!texts.has(section, key)) throw Error(row.place(), column + ": there is no text \"" + key + '"');
    }

    // A reference, so that copies of Source passed from one fill function to another take cells
    // from the same row.
    CsvRow& row;
    const Texts& texts;
};

void fillDifficulty(Source in, stBtnMission& out) {
    out.level = in.row.number("level");
    out.difficulty = in.row.number("difficulty");
}

void fillTutorial(Source in, stTutorial& out) {
    out.id = in.row.number("id");
    out.level = in.row.number("level");
    out.stage = in.row.number("stage");
    out.next = in.row.number("next");
    out.buttons = in.row.number("buttons");
    out.type = in.row.number("type");
    out.uiTarget = in.row.number("ui_target");
    out.multiCell = in.row.number("multi_cell");
    in.row.listInto("cells", out.cells.bytes);
    out.fingerCell = in.row.number("finger_cell");
    out.pose = in.row.number("pose");
    out.textSlot = in.row.number("text_slot");
    // Read once into a variable, because reading takes the cell and a second read would give an
    // empty name.
    const std::string name = in.row.text("text");
    in.expectText("text", TextSection::Tutorial, name);
    in.texts.fill(TextSection::Tutorial, name, out.text);
}

void fillPath(Source in, stBezierData& out) {
    out.id = in.row.number("id");
    out.control1X = in.row.number("c1x");
    out.control1Y = in.row.number("c1y");
    out.control2X = in.row.number("c2x");
    out.control2Y = in.row.number("c2y");
    out.endX = in.row.number("ex");
    out.endY = in.row.number("ey");
    out.flightMs = in.row.number("flight_ms");
}

void fillFragment(Source in, stBezierData& out) {
    fillPath(in, out);
    out.rotation = in.row.number("rotation");
    out.fadeMs = in.row.number("fade_ms");
}

// Dust has no columns for rotation or fading: the two members carry its delay and its scale
// instead, so code that reads these rows must know which table they came from.
void fillDust(Source in, stBezierData& out) {
    fillPath(in, out);
    out.rotation = in.row.number("delay_ms");
    out.fadeMs = in.row.number("scale");
}

// Any row type with these three members will do: leader rows use it alone, and achievements add
// two more.
template <class Row>
void fillOnlineEntry(Source in, Row& out) {
    out.m_iId = in.row.number("id");
    in.row.textInto("name", out.m_szName.bytes);
    in.row.textInto("online_id", out.m_szOnlineId.bytes);
}

void fillAchievement(Source in, stAchieveData& out) {
    fillOnlineEntry(in, out);
    out.m_iAchieveType = in.row.number("type");
    out.m_iTarget = in.row.number("target");
}

void fillEvent(Source in, stEvent& out) {
    out.type = in.row.number("type");
    in.row.textInto("name", out.name.bytes);
    out.title = in.textId("title");
    out.level = in.row.number("level");
    out.count = in.row.number("count");
    out.lastItem = in.row.number("last_item");
    in.row.listInto("coin", out.coin.bytes);
    in.row.listInto("item", out.item.bytes);
    out.contents = in.textId("contents", TextSection::Long);
}

void fillProduct(Source in, stIap& out) {
    out.m_iId = in.row.number("id");
    in.row.textInto("code", out.m_szCode.bytes);
    // Any number but 0 counts as true, and an empty cell as false.
    out.m_bPackage = in.row.number("package") != 0;
    out.m_bShop = in.row.number("shop") != 0;
    out.m_bShopShort = in.row.number("shop_short") != 0;
    out.m_iOrder = in.row.number("order");
    out.m_iTitleId = in.textId("title");
    out.m_iNameId = in.textId("name");
    out.m_iBadgeTextId = in.textId("badge_text");
    in.row.textInto("image", out.m_szImage.bytes);
    in.row.textInto("corner_image", out.m_szCornerImage.bytes);
    in.row.textInto("badge_image", out.m_szBadgeImage.bytes);
    out.m_iCoin = in.row.number("coin");
    out.m_iUseItem = in.row.number("use_item");
    out.m_iReadyItem = in.row.number("ready_item");
    out.m_iStartMonth = in.row.number("start_month");
    out.m_iStartDay = in.row.number("start_day");
    out.m_iEndMonth = in.row.number("end_month");
    out.m_iEndDay = in.row.number("end_day");
}

void fillChain(Source in, stEventLevel& out) {
    out.id = in.row.number("id");
    out.theme = in.row.number("theme");
    out.title = in.textId("title");
    // Both lists must fill their arrays exactly, unlike those read with listInto.
    in.row.numbersInto("levels", out.level);
    in.row.numbersInto("rewards", out.reward);
}

// Returns the lane's number of rewards.
int fillLane(CsvRow& row, const std::string& lane, std::span<char> kinds, std::span<char> amounts,
             std::span<char> minutes) {
    constexpr int kMaxRewards = 5;
    const int count = row.listInto(lane + "kind", kinds);
    if (count < 1 || count > kMaxRewards) throw Error(row.place(), lane + "kind needs 1 to 5 entries");
    // Each reward needs an amount, but the list of minutes may stop early or be absent: kinds
    // `1&2&3` with amounts `5&1&1` and minutes `30` pass, with only two amounts they do not.
    if (row.listInto(lane + "amount", amounts) != count || row.listInto(lane + "minutes", minutes) > count) {
        throw Error(row.place(), "the " + lane + " lists differ in length");
    }
    return count;
}

void fillRank(Source in, stSeason& out) {
    out.rank = in.row.number("rank");
    out.need = in.row.number("need");
    out.p_box = in.row.number("p_box");
    out.p_count = fillLane(in.row, "p_", out.p_kind.bytes, out.p_amount.bytes, out.p_minutes.bytes);
    out.f_box = in.row.number("f_box");
    out.f_count = fillLane(in.row, "f_", out.f_kind.bytes, out.f_amount.bytes, out.f_minutes.bytes);
}

// Gives a view of the row's own memory, in the byte order of the machine that packs; it must be
// used before the row goes.
template <class Row>
std::string_view bytesOf(const Row& row) {
    static_assert(std::has_unique_object_representations_v<Row>, "padding would make the package irreproducible");
    return {reinterpret_cast<const char*>(&row), sizeof row};
}

// The fill function is a template argument, so each pairing of row type and filler is a plain
// function that fits the pointer in TableKind.
template <class Row, void (*fill)(Source, Row&)>
std::string packRows(const fs::path& file, const Texts& texts) {
    std::string bytes;
    std::set<int32_t> ids;
    for (CsvRow& source : readCsv(file)) {
        Row row{};
        fill({source, texts}, row);
        // Must follow fill, which takes the columns it knows out of the row.
        source.expectAllTaken();
        int32_t id = 0;
        // The first four bytes of a row serve as its id, whatever the member there is called, so a
        // new row type must begin with a 32-bit key.
        std::memcpy(&id, &row, sizeof id);
        // An empty id cell reads as 0 and is refused here, as is an id already seen in this file.
        if (id < 1 || !ids.insert(id).second) throw Error(source.place(), "needs an id of its own, from 1");
        bytes += bytesOf(row);
    }
    return bytes;
}

template <class Row>
std::string packTexts(const Texts& texts, TextSection section) {
    std::string bytes;
    for (const std::string& key : texts.keys(section)) {
        Row row{};
        row.id = std::stoi(key);
        texts.fill(section, key, row.text);
        bytes += bytesOf(row);
    }
    return bytes;
}

struct TableKind {
    std::string_view name;  // of the table; "NAME_anything" is of the same kind
    std::string (*pack)(const fs::path&, const Texts&);
};

constexpr TableKind kTableKinds[] = {
    {"achieve", packRows<stAchieveData, fillAchievement>},
    {"bezier", packRows<stBezierData, fillFragment>},
    {"btn_mission", packRows<stBtnMission, fillDifficulty>},
    {"dust", packRows<stBezierData, fillDust>},
    {"event_level", packRows<stEventLevel, fillChain>},  // before "event", which would match it too
    {"event", packRows<stEvent, fillEvent>},
    {"iap", packRows<stIap, fillProduct>},
    {"leader", packRows<stLeaderData, fillOnlineEntry<stLeaderData>>},
    {"season", packRows<stSeason, fillRank>},
    {"tutorial", packRows<stTutorial, fillTutorial>},
};

const TableKind& kindOf(const fs::path& file) {
    const std::string name = file.stem();
    for (const TableKind& kind : kTableKinds) {
        // The underscore keeps `event_2` apart from names that merely start alike: `eventful`
        // matches nothing and throws. The first match wins.
        if (name == kind.name || name.starts_with(std::string(kind.name) + '_')) return kind;
    }
    throw Error({file.string()}, "the game has no such table");
}

Job tableJob(const fs::path& source, const std::string& name, const std::string& rows) {
    return Job::ofBytes({source.string()}, "data/" + name + ".data", EncodeTableFile(rows));
}

}  // namespace

void addTableJobs(const fs::path& assets, Jobs& jobs) {
    const fs::path textFolder = assets / "text";
    const std::vector<fs::path> tables = listFiles(assets / "tables", ".csv");
    // With neither tables nor texts there is nothing to add; with either, both text tables are
    // written, even if one has no rows.
    if (tables.empty() && listFiles(textFolder, ".txt").empty()) return;

    const Texts texts(textFolder);
    jobs.push_back(tableJob(textFolder, "short_string", packTexts<stShortString>(texts, TextSection::Short)));
    jobs.push_back(tableJob(textFolder, "long_string", packTexts<stLongString>(texts, TextSection::Long)));
    // The output keeps the file's own name, so `bezier_2.csv` is packed as a bezier table into
    // `data/bezier_2.data`.
    for (const fs::path& file : tables) jobs.push_back(tableJob(file, file.stem(), kindOf(file).pack(file, texts)));
}

}  // namespace pack
