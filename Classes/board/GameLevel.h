// Reads one stage file into a stage: its settings, spawn rules, goals and 81 cells. Whatever the file holds, the stage
// comes out playable or the game returns to the map. The object is needed only while its constructor runs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/formats/Json.h"
#include "Classes/match/SpawnRules.h"

class GameStage;

// One cell as the file describes it.
struct stLevelCell {
    static constexpr int kNoPartner = -1;

    bool startPiece = true;
    int panel = -1;
    int strength = 0;
    int piece = PIECE_NONE;
    int color = COLOR_NONE;  // none: from the deck
    int gravity = GRAVITY_FROM_ABOVE;
    int shade = 0;
    int portalType = PORTAL_NONE;
    int portalIndex = 0;  // the same for an entry and its exit
    int portalPartner = kNoPartner;
    std::optional<PANEL_INFO> panelInfo;
    std::optional<PANEL_INFO> roadInfo;
    bool treasureExit = false;
    bool monkeySpawn = false;
    std::optional<HiddenInfo> hidden;
    bool gold = false;
};

class GameLevel {
public:
    using Json = json98::Json;

    GameLevel(GameStage* stage, int level, int stageIndex);

    static std::string sGetFileName(int level, int stageIndex);
    static const char* GetLevelModeProbability(int mode);  // the member of "prob" for a level mode
    static bool IsFullPanel(int kind) { return kind != PANEL_EMPTY && kind != PANEL_CREATOR; }  // drawn as board

    bool LoadLevel(const char* path, bool decipher);

private:
    // ---- Settings, spawn rules and goals (GameLevel.cpp)
    void LoadSettings(const Json& file);
    void LoadMove(const Json& file, int mode);
    void LoadStarScore(const Json& file);
    void LoadProbability(const Json& file, int mode);
    void LoadProbabilityByType(const Json& prob, int mode);
    void LoadSpawn(const Json& spawn);
    void LoadMonkeySpawn(const Json& spawn);
    void LoadTreasureGoal(const Json& spawn);
    static void LoadSpawnByType(const Json& spawn, const char* name, std::array<bool, kBoardSize>& lanes);
    void LoadEnable(const Json& enable);
    void LoadEnableByType(const Json& enable, const char* name, stEnablePiece& rule, int kind);
    void LoadMonkey(const Json& enable);
    void LoadTreasure(const Json& enable);
    void LoadMission(const Json& file);

    // ---- The cells (GameLevelBoard.cpp)
    void LoadBoard(const Json& board);
    void LoadPortal(const Json& board);
    static int GetOtherPortalIndex(const Json& board, int index, int cell);
    void LoadPanelInfo(const Json& board);
    void LoadRoadlInfo(const Json& board);
    void LoadHiddenInfo(const Json& board);
    void LoadGoldItem(const Json& board);
    void MarkCells(const Json& indexes, bool stLevelCell::*mark);
    stLevelCell* FindCell(int index) { return IsCellIndex(index) ? &m_Cells[index] : nullptr; }
    static bool IsCellIndex(int index) { return index >= 0 && index < kCellCount; }

    // What the format does not allow is replaced by the nearest harmless thing.
    void RepairBoard();
    bool IsPairedPortal(int index) const;
    bool IsWholeCake(int index) const;
    bool IsWalkableRoad() const;

    void SetBoard();
    void SetPanelAndMarks(Board* cell, const stLevelCell& record);
    void SetStartPiece(Board* cell, const stLevelCell& record);

    GameStage* m_pStage;
    std::array<stLevelCell, kCellCount> m_Cells;  // by cell index
    int m_iVersion = 0;
};
