/*
 * Reads a stage's goals straight from its level file. GetLevelMission passes each entry of the
 * mission array to AddMission, which filters the entries and merges them into the list.
 */
#include "Classes/screen/popups/LevelGoals.h"

#include "Classes/board/GameLevel.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/core/formats/Json.h"
#include "engine/Engine.h"

LevelGoals LevelGoals::GetLevelMission(int level, int stage) {
    const std::string path = GameLevel::sGetFileName(level, stage);
    LevelGoals goals;
    KxDataSaveLoadEncrypt file;
    if (!file.LoadJson(true, path.c_str())) {
        engine::log("LoadLevel false %s", path.c_str());
        return goals;
    }
    const json98::Json json = json98::Json::parse(file.m_strText);
    for (const json98::Json& goal : json["mission"].array_items()) {
        goals.AddMission(goal["type"].int_value(), goal["image"].int_value(), goal["count"].int_value());
    }
    return goals;
}

void LevelGoals::AddMission(int type, int image, int count) {
    // GOAL_NONE itself is refused as well.
    if (type <= GOAL_NONE || type >= GOAL_KIND_COUNT) return;
    const int slot = GetCollectIndex(type, image);
    if (slot == kNoGoal) {
        AppendGoal(type, image, count);
    } else {
        // Entries with the same type and image share a slot: counts of 10 and 5 become one goal of
        // 15.
        m_iTarget[slot] += count;
    }
}
