// The player record as JSON, and its file.
#include <cstdio>
#include <thread>

#include "Classes/core/DataMgr.h"
#include "Classes/core/JsonFile.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/core/RecordTime.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/shop/IapManager.h"

using json98::Json;

namespace {

// Gathers the player's values and the managers' sections into one JSON record, writes it
// enciphered, and spreads it out again on loading. A save is only a request: m_bSavePending
// remembers it, and StartPendingSave acts on it once no write is running and none is held back.
// The record is built on the calling thread, while the file is finished by a worker that reports
// back through the scheduler. FinishSave then allows the next write, so requests made in the
// meantime end up in a single follow-up.
constexpr int kFormatVersion = 3;
constexpr int kFirstFormatVersion = 1;  // had no "version", and kept the coins under "gold"
constexpr int kInstallVersion = 71;
// Differs from kInstallVersion, so an install from before the key existed can still be told apart
// after loading.
constexpr int kUnrecordedInstallVersion = 70;
constexpr int kFirstLevel = 1;
constexpr int kStartingBoosters = 4;
constexpr int kAmountMask = 0x5A3C96E1;

std::string RecordPath() {
    return KxDataSaveLoadEncrypt::sGetWritablePath("data.jenc");
}

// A damaged record may still be rescued by hand, so it is moved aside, and never over an earlier one. Unlike a
// copy, that works for a file that cannot be read and on a full disk.
void KeepDamagedCopy(const std::string& path) {
    std::string copy = path + ".damaged";
    // Looks for the first free name: ".damaged", then ".damaged2", ".damaged3" and so on.
    for (int n = 2; engine::files().exists(copy); ++n) copy = engine::format("%s.damaged%d", path.c_str(), n);
    engine::log("%s holds no valid record; keeping it as %s", path.c_str(), copy.c_str());
    std::rename(path.c_str(), copy.c_str());
}

// An amount is stored twice, plain and masked; only the plain one is read.
Json WriteAmount(int amount) {
    return Json::object{{"ori", amount}, {"enc", amount ^ kAmountMask}};
}

void ReadCounts(const Json& list, std::span<int> counts) {
    // Runs over the slots, not the list, so every slot is overwritten and surplus entries are
    // ignored. A negative count becomes 0.
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = std::max(0, list[i].int_value());
}

void ReadWindows(const Json& list, std::span<stTimeReady> windows) {
    // Stops at the shorter of the two, so a window that the record lacks keeps the value it had
    // before.
    for (size_t i = 0; i < std::min(windows.size(), list.array_items().size()); ++i) {
        windows[i] = {ReadRecordTime(list[i]["start"]), ReadRecordTime(list[i]["end"])};
    }
}

Json WriteWindows(std::span<const stTimeReady> windows) {
    Json::array list;
    for (const stTimeReady& window : windows) {
        list.push_back(Json::object{{"start", WriteRecordTime(window.start)}, {"end", WriteRecordTime(window.end)}});
    }
    return list;
}

Json WriteLevelStores(const std::map<int, stLevelStore>& stores) {
    Json::array list;
    list.reserve(stores.size());
    for (const auto& [level, store] : stores) {
        list.push_back(Json::object{{"id", level},
                                    {"score", store.score},
                                    {"star", store.star},
                                    {"play", store.play},
                                    {"clear", store.clear},
                                    {"fail", store.fail}});
    }
    return list;
}

}  // namespace

// ---- Reading

bool DataMgr::LoadDataJsonFile() {
    std::optional<Json> record = ReadJsonFile(RecordPath(), JsonStorage::Enciphered);
    if (!record) {
        // An empty result can mean a missing file as well as an unreadable one. Only a file that
        // exists is moved aside.
        if (engine::files().exists(RecordPath())) KeepDamagedCopy(RecordPath());
        return false;
    }
    if (IsValidSaveData(*record)) {
        LoadDataByJson(*record, /*cloudRestore=*/false);
    } else {
        // The managers are set up by loading their sections, so the next start needs a valid record to load.
        KeepDamagedCopy(RecordPath());
        SaveDataJsonFile_Thread();
    }
    return true;
}

bool DataMgr::IsValidSaveData(const Json& json) {
    // WritePlayerValues always writes this key, so a record without it did not come from a
    // complete save.
    return !json["level_state"].is_null();
}

void DataMgr::LoadDataByJson(const Json& json, bool cloudRestore) {
    if (!IsValidSaveData(json)) return;
    const int version = json["version"].int_value(kFirstFormatVersion);
    // Holds back any save requested while the sections load, which would otherwise write a record
    // with some parts new and others still old.
    SaveOnceAfter([&] {
        ReadPlayerValues(json, version);
        m_pIapManager->LoadDataByJson(json["iap"], false, cloudRestore);
        m_pSeasonManager->LoadDataByJson(version, json["season"]);
        m_pEventLevelManager->LoadDataByJson(json["event_level"]);
        m_pEventMgr->LoadDataByJson(json["event"], cloudRestore);
    });
}

void DataMgr::ReadPlayerValues(const Json& json, int version) {
    // Records from before the install version was kept lack the key; a key without a number reads as this version.
    m_iInstallVersion = json.object_items().contains("install_version")
                            ? json["install_version"].int_value(kInstallVersion)
                            : kUnrecordedInstallVersion;

    // One past the last level is a valid value: ClearLevel reaches it when the last level is
    // cleared.
    m_iUnlockLevel = std::clamp(json["level_state"]["unlock"].int_value(kFirstLevel), kFirstLevel, kLastLevel + 1);
    m_iPlayLevel = std::max(json["level_state"]["play"].int_value(kFirstLevel), kFirstLevel);
    // This flag, the next one and the purchase count are merged with what is already set, so that
    // an older cloud record cannot take them back.
    m_bRate = m_bRate || json["rate"].bool_value();
    m_bContinue = m_bContinue || json["continue"].bool_value();

    ReadCounts(json["item"], m_iItem);
    ReadCounts(json["ready"], m_iReadyItem);
    ReadWindows(json["time_ready"], m_TimeReady);
    m_iFailLevel = json["fail"]["level"].int_value();
    m_iFailCount = json["fail"]["count"].int_value();

    // A record without this key leaves the bank as it was; the same goes for the coins below.
    if (const Json& bank = json["bank"]; !bank.is_null()) {
        m_iBankCoin = bank["ori"].int_value();
        m_bBankSizeUp = bank["up"].bool_value();
    }
    if (const Json& coin = json[version == kFirstFormatVersion ? "gold" : "coin"]; !coin.is_null()) {
        m_iCoin = coin["ori"].int_value();
    }

    ReadLevelStores(json["level"]);
    m_iPopup = json["popup"].int_value();
    m_iPurchaseCount = std::max(m_iPurchaseCount, json["purchase_count"].int_value());
}

void DataMgr::ReadLevelStores(const Json& levels) {
    for (const Json& level : levels.array_items()) {
        const stLevelStore store = {.score = level["score"].int_value(),
                                    .star = std::clamp(level["star"].int_value(), 0, kMaxStars),
                                    .play = level["play"].int_value(),
                                    .clear = level["clear"].int_value(),
                                    .fail = level["fail"].int_value()};
        // Stars are added only if the level was really inserted, so an id that appears twice
        // counts once, with its first entry. The map and the total must have been cleared together
        // beforehand.
        if (m_mapLevelStore.emplace(level["id"].int_value(), store).second) m_iTotalStar += store.star;
    }
}

void DataMgr::RestoreCloudRecord(const Json& json) {
    // The reset, the load and the save count as one change, so the emptied state in between never
    // reaches the file.
    SaveOnceAfter([&] {
        InitSaveData(/*keep=*/true);
        LoadDataByJson(json, /*cloudRestore=*/true);
        SaveDataJsonFile_Thread();
    });
}

// ---- A new game

void DataMgr::InitSaveData(bool keep) {
    ResetPlayerValues(keep);
    m_pEventMgr->Reset(keep);
}

// With keep set, the two flags, the install version and the purchase count survive, as a cloud
// restore needs; all other values here start afresh.
void DataMgr::ResetPlayerValues(bool keep) {
    ReleaseSaveData();
    if (!keep) {
        m_bRate = m_bContinue = false;
        m_iInstallVersion = kInstallVersion;
        m_iPurchaseCount = 0;
    }
    m_iUnlockLevel = m_iPlayLevel = kFirstLevel;
    m_iFailLevel = m_iFailCount = 0;
    m_iCoin = m_iBankCoin = 0;
    m_bBankSizeUp = false;
    m_iItem.fill(kStartingBoosters);
    m_iReadyItem.fill(kStartingBoosters);
    m_TimeReady.fill({});
    m_iPopup = ARRIVAL_POPUP_NONE;
}

// The total is the sum over the map, so the two are always emptied together.
void DataMgr::ReleaseSaveData() {
    m_mapLevelStore.clear();
    m_iTotalStar = 0;
}

// ---- Writing

void DataMgr::GetSaveDataJsonString(Json& json) {
    WritePlayerValues(json);
    m_pIapManager->SaveDataByJson(json["iap"]);
    m_pSeasonManager->SaveDataByJson(json["season"]);
    m_pEventLevelManager->SaveDataByJson(json["event_level"]);
    m_pEventMgr->SaveDataByJson(json["event"]);
}

void DataMgr::WritePlayerValues(Json& json) const {
    json["version"] = kFormatVersion;
    json["install_version"] = m_iInstallVersion;
    json["level_state"] = Json::object{{"unlock", m_iUnlockLevel}, {"play", m_iPlayLevel}};
    json["rate"] = m_bRate;
    json["continue"] = m_bContinue;
    json["item"] = Json::array(m_iItem.begin(), m_iItem.end());
    json["ready"] = Json::array(m_iReadyItem.begin(), m_iReadyItem.end());
    json["time_ready"] = WriteWindows(m_TimeReady);
    json["fail"] = Json::object{{"level", m_iFailLevel}, {"count", m_iFailCount}};
    json["coin"] = WriteAmount(m_iCoin);
    json["bank"] = WriteAmount(m_iBankCoin);
    // Has to follow the line above, which replaces the whole object and would drop this key.
    json["bank"]["up"] = m_bBankSizeUp;
    json["level"] = WriteLevelStores(m_mapLevelStore);
    json["popup"] = m_iPopup;
    json["purchase_count"] = m_iPurchaseCount;
}

void DataMgr::SaveDataJsonFile_Thread() {
    m_bSavePending = true;
    StartPendingSave();
}

void DataMgr::SaveOnceAfter(const std::function<void()>& change) {
    // Remembers whether an outer call already holds the saves. In RestoreCloudRecord the nested
    // LoadDataByJson puts back true, so only the outermost call lets the write start.
    const bool heldBefore = std::exchange(m_bSaveHeld, true);
    change();
    m_bSaveHeld = heldBefore;
    StartPendingSave();
}

void DataMgr::StartPendingSave() {
    // A request refused here is not lost: the flag stays set, and FinishSave or the end of
    // SaveOnceAfter tries again.
    if (!m_bSavePending || !m_bSaveIdle || m_bSaveHeld) return;
    // Cleared before the values are collected, so a request that comes later asks for another
    // write.
    m_bSavePending = false;
    m_bSaveIdle = false;

    Json record;
    GetSaveDataJsonString(record);
    KxDataSaveLoadEncrypt file([this] { EndSaveDataJsonFile_Thread(); });
    // The text is complete before the worker starts, so the worker never reads values that the
    // game is changing.
    file.m_strText = record.dump();
    file.WriteDone_Thread(/*encipher=*/true, RecordPath().c_str());
}

void DataMgr::EndSaveDataJsonFile_Thread() {
    // The task looks the manager up again instead of capturing it, because the manager may be gone
    // by the time it runs.
    engine::scheduler().post([] {
        if (s_pDataMgr) s_pDataMgr->FinishSave();
    });
    // The worker's last touch of the manager and the engine: from here on both may be freed.
    m_bWriteEnded = true;
}

// The scheduler can run this before the worker has set m_bWriteEnded, which happens after the
// post. It therefore waits for the flag, and the exchange also resets it for the next write.
void DataMgr::FinishSave() {
    while (!m_bWriteEnded.exchange(false)) std::this_thread::yield();
    // Must be set before StartPendingSave, which would otherwise refuse the follow-up.
    m_bSaveIdle = true;
    // The follow-up write is counted before this one is let go, so that quitting cannot slip in between.
    StartPendingSave();
    KxDataSaveLoadEncrypt::sDelDataSaveLoadFCloseCount();
}
