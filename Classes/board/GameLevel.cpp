/*
 * Reads a level file and spreads its contents over the stage, the two mission lists and the
 * level's own cells. The constructor builds the path and calls LoadLevel, which checks the version
 * and then runs one reader for each section, with the board loaded, repaired and set last. Numbers
 * that pass through ReadAmount or ReadChoice are forced into range, while others are stored as the
 * file gives them. Moves and colour weights depend on the level mode held by GameManager.
 */
#include "Classes/board/GameLevel.h"

#include <algorithm>
#include <ranges>

#include "Classes/core/JsonFile.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/Mission.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/GameScene.h"

namespace {

using json98::Json;

constexpr int kOldestVersion = 4;

// Far beyond any real level; they keep sums from overflowing and the colour deck from filling the memory.
constexpr int kMaxMoves = 1'000'000;
constexpr int kMaxAmount = 100'000'000;
// Six colours at this weight add up to 60,000, the largest total a file can reach.
constexpr int kMaxColorWeight = 10'000;

// For a file without colour weights. The deck repeats, and a very short one would stripe the board.
constexpr int kFallbackColorWeight = 20;

// The position is the mode number: 0 is hard, 1 normal and 2 easy.
constexpr const char* kModeNames[] = {"hard", "normal", "easy"};

// The position is the mask's index in m_bSpawnMask, so reordering the names would send a file's
// flags to the wrong mask.
constexpr const char* kSpawnMaskNames[SPAWN_MASK_COUNT] = {"_default", "treasure", "chameleon", "mystery",
                                                           "cookie",   "spiral",   "timebomb",  "bottle",
                                                           "dolphin",  "key",      "axe",       "wood"};

// A number that picks one of `count` things; the first where it names none.
int ReadChoice(const Json& value, int count) {
    const int choice = value.int_value();
    return choice >= 0 && choice < count ? choice : 0;
}

int ReadAmount(const Json& value, int most) {
    return std::clamp(value.int_value(), 0, most);
}

}  // namespace

GameLevel::GameLevel(GameStage* stage, int level, int stageIndex) : m_pStage(stage) {
    // The result is not looked at, so a level that fails to load shows itself through the change
    // of scene.
    LoadLevel(sGetFileName(level, stageIndex).c_str(), true);
}

// Stage 0 has no suffix: level 12 gives "level/12.lv", and its stage 2 gives "level/12_2.lv".
std::string GameLevel::sGetFileName(int level, int stageIndex) {
    return "level/" + std::to_string(level) + (stageIndex == 0 ? "" : "_" + std::to_string(stageIndex)) + ".lv";
}

const char* GameLevel::GetLevelModeProbability(int mode) {
    return mode >= 0 && mode < std::ssize(kModeNames) ? kModeNames[mode] : "";
}

// A file that cannot be read becomes an empty Json and is meant to fail the version test like one
// that is too old. In that case the game goes to the map and none of the section readers has run.
bool GameLevel::LoadLevel(const char* path, bool decipher) {
    const Json file = ReadJsonFile(path, decipher ? JsonStorage::Enciphered : JsonStorage::Plain).value_or(Json());
    m_iVersion = file["version"].int_value();
    if (m_iVersion < kOldestVersion) {
        m_pStage->m_pGameScene->ChangeShadowScene(SCENE_MAP, 0);
        return false;
    }

    const int mode = GameManager::s_pGM->m_iLevelMode;
    LoadSettings(file);
    LoadMove(file, mode);
    LoadStarScore(file);
    LoadProbability(file, mode);
    LoadSpawn(file["spawn"]);
    LoadEnable(file["enable"]);
    LoadMission(file);
    LoadBoard(file["board"]);
    RepairBoard();
    SetBoard();
    return true;
}

void GameLevel::LoadSettings(const Json& file) {
    // Stages count from 0, so the last one allowed gets no next direction, whatever the file says.
    const bool roomForMore = m_pStage->m_iStageIndex + 1 < kMaxStages;
    m_pStage->m_iNextDir = roomForMore ? file["nextDir"].int_value() : NEXT_STAGE_NONE;
    m_pStage->m_iFrogCount = file["frogCount"].int_value();
    // The water can cover at most the 9 cells of one side.
    m_pStage->m_iOceanWaterCount = ReadAmount(file["oceanWaterCount"], kBoardSize);
    m_pStage->SetDolphinTargetOrders(ReadChoice(file["dolphinOrder"], DOLPHIN_TARGET_COUNT));
    m_pStage->m_bSideTop = file["sideTop"].bool_value(true);
}

void GameLevel::LoadMove(const Json& file, int mode) {
    m_pStage->m_iMoveCount = ReadAmount(file["moves"][mode], kMaxMoves);
}

void GameLevel::LoadStarScore(const Json& file) {
    for (int star = 0; star < kStarCount; ++star) {
        m_pStage->m_iStarScore[star] = ReadAmount(file["starscore"][star], kMaxAmount);
    }
}

void GameLevel::LoadProbability(const Json& file, int mode) {
    LoadProbabilityByType(file["prob"], mode);
}

// Fills the stage's colour tables, leaving out colours of weight 0. Weights 0, 30, 0, 10, 0, 0
// give m_iProb 30, 10, m_iProbColor 1, 3 and a total of 40. Slots after the last one used are not
// written, so the total marks where the valid entries end.
void GameLevel::LoadProbabilityByType(const Json& prob, int mode) {
    const Json& listed = prob[GetLevelModeProbability(mode)];
    std::array<int, kColorCount> weights;
    for (int position = 0; position < kColorCount; ++position) {
        weights[position] = ReadAmount(listed[position], kMaxColorWeight);
    }
    // With no weight at all the total would be 0 and no colour could be drawn. The fallback gives
    // six times 20, a total of 120.
    if (std::ranges::max(weights) == 0) weights.fill(kFallbackColorWeight);

    m_pStage->m_iProbTotal = 0;
    for (int position = 0, slot = 0; position < kColorCount; ++position) {
        if (weights[position] == 0) continue;
        m_pStage->m_iProb[slot] = weights[position];
        // This is the position from 0, whereas the colour numbers start with COLOR_RED at 1.
        m_pStage->m_iProbColor[slot++] = position;
        m_pStage->m_iProbTotal += weights[position];
    }
    // Comes last, when the tables and the total are complete.
    m_pStage->GenRandColorIndex();
}

void GameLevel::LoadSpawn(const Json& spawn) {
    LoadMonkeySpawn(spawn);
    LoadTreasureGoal(spawn);
    for (int mask = 0; mask < SPAWN_MASK_COUNT; ++mask) {
        LoadSpawnByType(spawn, kSpawnMaskNames[mask], m_pStage->m_bSpawnMask[mask]);
    }
}

void GameLevel::LoadMonkeySpawn(const Json& spawn) {
    // The member pointer tells MarkCells which flag to set, so monkeys and treasure exits share
    // one reader.
    MarkCells(spawn["monkey"], &stLevelCell::monkeySpawn);
}

void GameLevel::LoadTreasureGoal(const Json& spawn) {
    MarkCells(spawn["treasureGoal"], &stLevelCell::treasureExit);
}

// Each mask has one flag for each of the 9 lanes, and any number but 0 turns the lane on.
void GameLevel::LoadSpawnByType(const Json& spawn, const char* name, std::array<bool, kBoardSize>& lanes) {
    const Json& flags = spawn[name];
    for (int lane = 0; lane < kBoardSize; ++lane) lanes[lane] = flags[lane].int_value() != 0;
}

void GameLevel::LoadEnable(const Json& enable) {
    LoadEnableByType(enable, "spiral", m_pStage->m_EnableSpiral, PIECE_SPIRAL);
    LoadEnableByType(enable, "mystery", m_pStage->m_EnableMystery, PIECE_MYSTERY);
    LoadEnableByType(enable, "chameleon", m_pStage->m_EnableChameleon, PIECE_CHAMELEON);
    LoadEnableByType(enable, "cookie", m_pStage->m_EnableCookie, PIECE_COOKIE);
    LoadEnableByType(enable, "timebomb", m_pStage->m_EnableTimeBomb, PIECE_TIME_BOMB);
    LoadEnableByType(enable, "bottle", m_pStage->m_EnableBottle, PIECE_BOTTLE);
    LoadEnableByType(enable, "dolphin", m_pStage->m_EnableDolphin, PIECE_DOLPHIN);
    LoadEnableByType(enable, "key", m_pStage->m_EnableKey, PIECE_KEY);
    LoadEnableByType(enable, "axe", m_pStage->m_EnableAxe, PIECE_AXE);
    LoadEnableByType(enable, "wood", m_pStage->m_EnableWood, PIECE_WOOD);
    LoadMonkey(enable);
    LoadTreasure(enable);
}

// Init comes first so that nothing from an earlier level stays in the rule. The kind matters only
// for the mystery and the time bomb, which have one more value each.
void GameLevel::LoadEnableByType(const Json& enable, const char* name, stEnablePiece& rule, int kind) {
    const Json& record = enable[name];
    rule.Init();
    rule.enable = record["enable"].bool_value();
    rule.max = record["max"].int_value();
    rule.min = record["min"].int_value();
    rule.per = record["per"].int_value();
    rule.spawn = record["spawn"].int_value();
    // The extra values are written through the stage's own members, because the rule is passed as
    // a plain stEnablePiece.
    if (kind == PIECE_MYSTERY) m_pStage->m_EnableMystery.prob = ReadChoice(record["prob"], kMysteryWeightSetCount);
    if (kind == PIECE_TIME_BOMB) m_pStage->m_EnableTimeBomb.time = ReadAmount(record["time"], kMaxMoves);
}

// Monkeys have no stEnablePiece rule; their limits go straight into members of the stage, as the
// treasure's do below.
void GameLevel::LoadMonkey(const Json& enable) {
    const Json& record = enable["monkey"];
    m_pStage->m_iMonkeyMax = record["max"].int_value();
    m_pStage->m_iMonkeyPer = record["per"].int_value();
}

void GameLevel::LoadTreasure(const Json& enable) {
    const Json& record = enable["treasure"];
    m_pStage->m_iTreasureMax = record["max"].int_value();
    m_pStage->m_iTreasurePer = record["per"].int_value();
    m_pStage->m_iTreasureSpawn = record["spawn"].int_value();
}

void GameLevel::LoadMission(const Json& file) {
    // Goals beyond kMaxGoals are ignored.
    for (const Json& goal : file["mission"].array_items() | std::views::take(kMaxGoals)) {
        const int kind = goal["type"].int_value();
        const int sub = goal["image"].int_value();
        const int count = ReadAmount(goal["count"], kMaxAmount);
        // Set if any goal asks for hidden objects; this loop does not reset it.
        if (kind == GOAL_HIDDEN) m_pStage->m_bHiddenShade = true;
        // Each goal goes both to this stage's list and to the one GameManager holds, and the two
        // must receive the same values.
        m_pStage->m_pStageMission->AddMission(kind, sub, count);
        GameManager::s_pGM->m_pMission->AddMission(kind, sub, count);
    }
    // Runs once, after the last goal has been added.
    m_pStage->m_pStageMission->UpdateMission();
}
