// Which piece a spawner or a creator panel hands out.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/board/BoardPanel.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"

namespace {

// The kinds a spawner tries, in order. The first that is due uses its quota.
constexpr std::array kSpawnerOrder = {PIECE_AXE,     PIECE_WOOD,       PIECE_KEY,      PIECE_DOLPHIN,
                                      PIECE_BOTTLE,  PIECE_TREASURE_1, PIECE_COOKIE,   PIECE_CHAMELEON,
                                      PIECE_MYSTERY, PIECE_SPIRAL,     PIECE_TIME_BOMB};

// The kinds a creator panel tries. Here and above the first treasure stands for all four.
struct CreatorRule {
    int panel;
    int first;
    // PIECE_NONE marks a panel with a single kind. TryRule passes it to IsCreateKind, whose
    // default case answers false, so the second try hands out nothing.
    int second = PIECE_NONE;
};

// The order within a row is a priority: PANEL_CREATOR_KEY_BOMB gives a key when one is due, and a
// time bomb only otherwise. PANEL_CREATOR has no row because GetCreatorCreatePiece treats it like
// a spawner before it searches here.
constexpr CreatorRule kCreatorRules[] = {
    {PANEL_CREATOR_BOMB, PIECE_TIME_BOMB},
    {PANEL_CREATOR_SPIRAL, PIECE_SPIRAL},
    {PANEL_CREATOR_TREASURE, PIECE_TREASURE_1},
    {PANEL_CREATOR_SPIRAL_BOMB, PIECE_TIME_BOMB, PIECE_SPIRAL},
    {PANEL_CREATOR_TREASURE_BOMB, PIECE_TREASURE_1, PIECE_TIME_BOMB},
    {PANEL_CREATOR_TREASURE_SPIRAL, PIECE_TREASURE_1, PIECE_SPIRAL},
    {PANEL_CREATOR_KEY, PIECE_KEY},
    {PANEL_CREATOR_KEY_TREASURE, PIECE_KEY, PIECE_TREASURE_1},
    {PANEL_CREATOR_KEY_BOMB, PIECE_KEY, PIECE_TIME_BOMB},
};

bool MaskAllows(const GameStage& stage, eSPAWN_MASK mask, Board* cell, bool useMasks) {
    return !useMasks || stage.m_bSpawnMask[mask][cell->GetSpawnIndex()];
}

// Without masks the enable flag is ignored as well, so a creator panel can hand out a kind that is
// switched off for the spawners.
bool MayAppear(const GameStage& stage, eSPAWN_MASK mask, const stEnablePiece& rule, Board* cell, bool useMasks) {
    return (!useMasks || rule.enable) && MaskAllows(stage, mask, cell, useMasks);
}

// A max below 1 counts as 1. With per 3 and max 0, a piece is due at moveCount 3 while none is on
// the board, and no longer once there is one.
bool IsDue(const stSpawnCount& count, int onBoard, int per, int max) {
    return count.moveCount >= per && onBoard < std::max(max, 1);
}

bool IsDue(const stSpawnCount& count, const stEnablePiece& rule) {
    return IsDue(count, count.onBoard, rule.per, rule.max);
}

bool TakeFromQuota(stSpawnCount& count) {
    if (count.quota < 1) return false;
    count.Take();
    return true;
}

// The rule of the kinds that are topped up to their minimum even when their quota is used up.
bool TakeWithMinimum(stSpawnCount& count, const stEnablePiece& rule) {
    // The minimum overrides only the quota, never per or max. With min 2, max 3 and a quota of 0,
    // a kind with 1 on the board is still handed out, and one with 2 is refused.
    if (!IsDue(count, rule)) return false;
    // A min below 1 counts as 1, so a kind that is due and absent from the board needs no quota.
    if (count.onBoard >= std::max(rule.min, 1)) return TakeFromQuota(count);
    count.Take();
    return true;
}

// Asking has a side effect: a true answer has already been taken from the kind's count. Ask once
// for each piece and use the answer.
bool IsCreateKind(GameStage& stage, int kind, Board* cell, bool useMasks) {
    switch (kind) {
        case PIECE_AXE: return stage.IsCreateAxe(cell, useMasks);
        case PIECE_WOOD: return stage.IsCreateWood(cell, useMasks);
        case PIECE_KEY: return stage.IsCreateKey(cell, useMasks);
        case PIECE_DOLPHIN: return stage.IsCreateDolphin(cell, useMasks);
        case PIECE_BOTTLE: return stage.IsCreateBottle(cell, useMasks);
        case PIECE_COOKIE: return stage.IsCreateCookie(cell, useMasks);
        case PIECE_CHAMELEON: return stage.IsCreateChameleon(cell, useMasks);
        case PIECE_MYSTERY: return stage.IsCreateMystery(cell, useMasks);
        case PIECE_SPIRAL: return stage.IsCreateSpiral(cell, useMasks);
        case PIECE_TIME_BOMB: return stage.IsCreateTimeBomb(cell, useMasks);
        default: return false;
    }
}

// The kind that the rule hands out, or PIECE_NONE.
int TryRule(GameStage& stage, int kind, Board* cell, bool useMasks) {
    if (kind != PIECE_TREASURE_1) return IsCreateKind(stage, kind, cell, useMasks) ? kind : PIECE_NONE;
    // Lower types are tried first, so a later one gets its turn only when those before it are
    // refused. The sum below needs the treasure kinds to have consecutive values, starting at
    // PIECE_TREASURE_1.
    for (int type = 0; type < kTreasureTypeCount; ++type) {
        if (stage.IsCreateTreasure(cell, useMasks, type)) return PIECE_TREASURE_1 + type;
    }
    return PIECE_NONE;
}

}  // namespace

int GameStage::GetTopCreatePiece(Board* cell, bool useMasks) {
    const bool normalAllowed = IsCreateNormal(cell, useMasks);
    // During the bonus a cell that may get normal pieces gets nothing else, and no quota is
    // touched. A cell whose default mask forbids them still goes through the special kinds.
    if (normalAllowed && GameManager::s_pGM->m_bBonusStarted) return PIECE_NORMAL;
    for (int rule : kSpawnerOrder) {
        // The search must end at the first hit, because that kind has already been charged for the
        // piece.
        if (const int kind = TryRule(*this, rule, cell, useMasks); kind != PIECE_NONE) return kind;
    }
    return normalAllowed ? PIECE_NORMAL : PIECE_NONE;
}

int GameStage::GetCreatorCreatePiece(Board* cell, Board* creator) {
    if (GameManager::s_pGM->m_bBonusStarted) return PIECE_NONE;
    // The masks looked up are those of the cell to be filled, not those of the creator panel.
    if (creator->GetPndType() == PANEL_CREATOR) return GetTopCreatePiece(cell, true);
    const auto rule = std::ranges::find(kCreatorRules, creator->GetPndType(), &CreatorRule::panel);
    if (rule == std::end(kCreatorRules)) return PIECE_NONE;
    const int kind = TryRule(*this, rule->first, cell, false);
    // The second kind is asked only after the first has refused. Asking both would charge two
    // counts for one piece.
    return kind != PIECE_NONE ? kind : TryRule(*this, rule->second, cell, false);
}

// Normal pieces have no quota, interval or maximum, so this test changes nothing and can be
// repeated freely.
bool GameStage::IsCreateNormal(Board* cell, bool useMasks) const {
    return MaskAllows(*this, SPAWN_MASK_DEFAULT, cell, useMasks);
}

bool GameStage::IsCreateAxe(Board* cell, bool useMasks) {
    const int goal = m_pStageMission->m_iAxeGoal;
    const bool wanted = goal == StageMission::kNoGoal || !m_pStageMission->IsFinished(goal);
    // TakeFromQuota has to stay last in the chain. It changes the count, and a condition failing
    // after it would use up quota for a piece that never appears. The other kinds keep the same
    // order.
    return MayAppear(*this, SPAWN_MASK_AXE, m_EnableAxe, cell, useMasks) && IsDue(m_SpawnAxe, m_EnableAxe) && wanted &&
           TakeFromQuota(m_SpawnAxe);
}

bool GameStage::IsCreateWood(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_WOOD, m_EnableWood, cell, useMasks) && IsDue(m_SpawnWood, m_EnableWood) &&
           TakeFromQuota(m_SpawnWood);
}

bool GameStage::IsCreateKey(Board* cell, bool useMasks) {
    // Keys come only while a lock box panel is on the board. The scan over the cells runs only
    // once the cheaper mask test has passed.
    return MayAppear(*this, SPAWN_MASK_KEY, m_EnableKey, cell, useMasks) && IsExistLockBoxPanel() &&
           TakeWithMinimum(m_SpawnKey, m_EnableKey);
}

bool GameStage::IsCreateSpiral(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_SPIRAL, m_EnableSpiral, cell, useMasks) && !m_SpawnSpiral.blocked &&
           TakeWithMinimum(m_SpawnSpiral, m_EnableSpiral);
}

bool GameStage::IsCreateDolphin(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_DOLPHIN, m_EnableDolphin, cell, useMasks) &&
           TakeWithMinimum(m_SpawnDolphin, m_EnableDolphin);
}

bool GameStage::IsCreateBottle(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_BOTTLE, m_EnableBottle, cell, useMasks) &&
           TakeWithMinimum(m_SpawnBottle, m_EnableBottle);
}

bool GameStage::IsCreateCookie(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_COOKIE, m_EnableCookie, cell, useMasks) &&
           TakeWithMinimum(m_SpawnCookie, m_EnableCookie);
}

bool GameStage::IsCreateChameleon(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_CHAMELEON, m_EnableChameleon, cell, useMasks) &&
           TakeWithMinimum(m_SpawnChameleon, m_EnableChameleon);
}

bool GameStage::IsCreateMystery(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_MYSTERY, m_EnableMystery, cell, useMasks) &&
           TakeWithMinimum(m_SpawnMystery, m_EnableMystery);
}

bool GameStage::IsCreateTimeBomb(Board* cell, bool useMasks) {
    return MayAppear(*this, SPAWN_MASK_TIMEBOMB, m_EnableTimeBomb, cell, useMasks) &&
           TakeWithMinimum(m_SpawnTimeBomb, m_EnableTimeBomb);
}

bool GameStage::IsCreateTreasure(Board* cell, bool useMasks, int type) {
    // All treasure types share one count, so interval, maximum and quota hold for them together.
    // Only the test by type tells them apart.
    return MaskAllows(*this, SPAWN_MASK_TREASURE, cell, useMasks) &&
           IsDue(m_SpawnTreasure, GetTreasurePieceTotalCount(), m_iTreasurePer, m_iTreasureMax) &&
           CanSpawnTreasureType(type) && TakeFromQuota(m_SpawnTreasure);
}

bool GameStage::CanSpawnTreasureType(int type) const {
    // Treasures on the board count as if already collected, so no more appear than the goal can
    // use. With a goal of 5, 2 collected and 3 on the board, 5 < 5 fails and the type is refused.
    return m_SpawnTreasure.onBoardByType[type] + m_pStageMission->GetCurrentTreasure(type) <
           m_pStageMission->GetCollectTreasure(type);
}

bool GameStage::IsCreateMonkey() {
    const int goal = m_pStageMission->m_iMonkeyGoal;
    // Without a monkey goal only interval, maximum and quota limit the monkeys. With one, those on
    // the board and those already counted must together stay below the target.
    const bool wanted =
        goal == StageMission::kNoGoal || m_SpawnMonkey.onBoard + m_pStageMission->GetCurrentCountByInex(goal) <
                                             m_pStageMission->GetCollectCountByIndex(goal);
    return IsDue(m_SpawnMonkey, m_SpawnMonkey.onBoard, m_iMonkeyPer, m_iMonkeyMax) && wanted &&
           TakeFromQuota(m_SpawnMonkey);
}

bool GameStage::IsExistLockBoxPanel() const {
    return std::ranges::any_of(Cells(), [](Board* cell) { return cell->GetPndType() == PANEL_LOCKBOX; });
}

void GameStage::HitAllLockbox() {
    for (Board* cell : Cells()) {
        if (cell->GetPndType() == PANEL_LOCKBOX && cell->m_pPanel->m_iStrength > 0) cell->HitLockbox();
    }
}
