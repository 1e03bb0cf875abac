// The shipped data tables and tuning files.
#include "Classes/core/DataMgr.h"
#include "Classes/core/JsonFile.h"

namespace {

// Ties a shipped file to the DataMgr member that owns its table. The pointer to member lets
// loading and releasing walk one list, so a table added there is handled by both.
struct TableEntry {
    const char* file;
    std::unique_ptr<KxDataBase> DataMgr::*member;
    // Must be the size of the struct that the getters read this table as: KxDataBase cuts the file
    // into rows of this size, and GetRow casts without a check.
    int rowSize;
};

// The sizeof in an entry and the type in the matching getter have to change together. Several
// tables may share a row type, as the curves do with stBezierData.
constexpr TableEntry kTables[] = {
    {"data/btn_mission.data", &DataMgr::m_pBtnMissionData, sizeof(stBtnMission)},
    {"data/short_string.data", &DataMgr::m_pShortStringData, sizeof(stShortString)},
    {"data/long_string.data", &DataMgr::m_pLongStringData, sizeof(stLongString)},
    {"data/tutorial.data", &DataMgr::m_pTutorialData, sizeof(stTutorial)},
    {"data/bezier_break.data", &DataMgr::m_pBezierBreakData, sizeof(stBezierData)},
    {"data/bezier_coin.data", &DataMgr::m_pBezierCoinData, sizeof(stBezierData)},
    {"data/bezier_bottle.data", &DataMgr::m_pBezierBottleData, sizeof(stBezierData)},
    {"data/dust.data", &DataMgr::m_pDustData, sizeof(stBezierData)},
    {"data/achieve.data", &DataMgr::m_pAchieveData, sizeof(stAchieveData)},
    {"data/leader.data", &DataMgr::m_pLeaderData, sizeof(stLeaderData)},
    {"data/event.data", &DataMgr::m_pEventData, sizeof(stEvent)},
    {"data/iap.data", &DataMgr::m_pIapData, sizeof(stIap)},
    {"data/event_level.data", &DataMgr::m_pEventLevelData, sizeof(stEventLevel)},
};

constexpr char kCoinTuningFile[] = "play/coin.json";
constexpr char kBubbleTuningFile[] = "play/bubble.json";

// 3 gives "play/spline_3.json".
std::string SplineTuningFile(int n) {
    return engine::format("play/spline_%d.json", n);
}

// False means a missing or empty file, and the record keeps its values. A damaged file still
// reaches Read, as a value that is not an object, and counts as loaded.
bool LoadTuning(const std::string& file, auto& record) {
    const std::optional<json98::Json> json = ReadJsonFile(file, JsonStorage::Plain);
    if (json) record.Read(*json);
    return json.has_value();
}

// Writes over the file at the path the engine resolves; when it resolves none, the relative name
// itself is used.
void SaveTuning(const std::string& file, const auto& record) {
    const std::string packaged = engine::files().fullPath(file);
    WriteJsonFile(packaged.empty() ? file : packaged, JsonStorage::Plain, record.Write());
}

}  // namespace

// Must run before any getter here, since they dereference the table pointers unchecked. A second
// call replaces every table, which ends the life of all row pointers handed out before.
void DataMgr::LoadGameData() {
    for (const TableEntry& table : kTables) {
        // The table object exists even if its file cannot be read, so lookups then give null rows
        // instead of going through a null table.
        this->*table.member = std::make_unique<KxDataBase>();
        (this->*table.member)->init(table.file, table.rowSize);
    }
    // Built here so that the shop has its products on a first run too, when no record is loaded.
    m_vecIap.clear();
    // SortIapVec refills only an empty list, hence the clearing; entries kept from an earlier load
    // would point into tables that are gone.
    SortIapVec();
}

// Leaves the members null: no getter may be called, and no row pointer used, those in m_vecIap
// included, until LoadGameData has run again.
void DataMgr::ReleaseTables() {
    for (const TableEntry& table : kTables) (this->*table.member).reset();
}

// The level serves as the row id, so a level below 1 or without a row counts as normal.
int DataMgr::GetBtnDifficulty(int level) const {
    const stBtnMission* row = m_pBtnMissionData->GetRow<stBtnMission>(level);
    return row ? row->difficulty : DIFFICULTY_NORMAL;
}

const stTutorial* DataMgr::GetTutorialData(int id) const {
    return m_pTutorialData->GetRow<stTutorial>(id);
}

// Scans the rows in id order, so of several rows for one level and stage the lowest id wins.
const stTutorial* DataMgr::GetLevelTutorialDataStage(int level, int stage) const {
    for (const stTutorial* row : m_pTutorialData->GetRows<stTutorial>()) {
        if (row->level == level && row->stage == stage) return row;
    }
    return nullptr;
}

bool DataMgr::IsLevelTutorial(int level) const {
    return std::ranges::any_of(m_pTutorialData->GetRows<stTutorial>(),
                               [level](const stTutorial* row) { return row->level == level; });
}

const stBezierData* DataMgr::GetBezierBreakData(int id) const {
    return m_pBezierBreakData->GetRow<stBezierData>(id);
}

const stBezierData* DataMgr::GetBezierCoinData(int id) const {
    return m_pBezierCoinData->GetRow<stBezierData>(id);
}

const stBezierData* DataMgr::GetBezierBottleData(int id) const {
    return m_pBezierBottleData->GetRow<stBezierData>(id);
}

const stBezierData* DataMgr::GetDustData(int id) const {
    return m_pDustData->GetRow<stBezierData>(id);
}

const stAchieveData* DataMgr::GetAchieveData(int id) const {
    return m_pAchieveData->GetRow<stAchieveData>(id);
}

const stLeaderData* DataMgr::GetLeaderBoardData(int id) const {
    return m_pLeaderData->GetRow<stLeaderData>(id);
}

// The event's type is the row id here.
const stEvent* DataMgr::GetEventData(int type) const {
    return m_pEventData->GetRow<stEvent>(type);
}

const stIap* DataMgr::GetIapData(int productId) const {
    return m_pIapData->GetRow<stIap>(productId);
}

const stEventLevel* DataMgr::GetEvevtLevelData(int id) const {
    return m_pEventLevelData->GetRow<stEventLevel>(id);
}

// Reads through the row pointer, so an entry must never hold a null row.
bool cmp_buy(const IapEntry& a, const IapEntry& b) {
    return a.second->m_iOrder < b.second->m_iOrder;
}

bool cmp_defalut(const IapEntry& a, const IapEntry& b) {
    return a.second->m_iOrderOther < b.second->m_iOrderOther;
}

// Later calls only sort the entries already there. Equal orders keep their sequence, which after a
// fresh fill is by id: ids 1, 2 and 3 with orders 20, 10 and 20 come out as 2, 1, 3.
void DataMgr::SortIapVec() {
    if (m_vecIap.empty()) {
        for (const stIap* row : m_pIapData->GetRows<stIap>()) {
            // The shop looks a product up by its id, which a damaged row may lack.
            if (GetIapData(row->m_iId)) m_vecIap.emplace_back(row->m_iId, row);
        }
    }
    std::ranges::stable_sort(m_vecIap, cmp_buy);
}

bool DataMgr::LoadBezierCoinJson() {
    return LoadTuning(kCoinTuningFile, *m_pBezierCoin);
}

bool DataMgr::LoadSplineBubbleJson() {
    return LoadTuning(kBubbleTuningFile, *m_pSplineBubble);
}

// The number names the file and also indexes m_pSpline, with no check here, so it must be a valid
// index.
bool DataMgr::LoadSplineJson(int n) {
    return LoadTuning(SplineTuningFile(n), *m_pSpline[n]);
}

void DataMgr::SaveBezierCoinJson() const {
    SaveTuning(kCoinTuningFile, *m_pBezierCoin);
}

void DataMgr::SaveSplineBubbleJson() const {
    SaveTuning(kBubbleTuningFile, *m_pSplineBubble);
}

void DataMgr::SaveSplineJson(int n) const {
    SaveTuning(SplineTuningFile(n), *m_pSpline[n]);
}
