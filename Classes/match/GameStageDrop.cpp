// The drop chains along which pieces fall, their idle arrows, the spawn queues and the DROP state.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/DropLine.h"

namespace {

constexpr float kMinDropSeconds = 0.1f;

// The first cell upstream by gravity alone that is not a hole. Holes whose gravities form a ring give none.
Board* FindCellAbove(Board* exit) {
    Board* cell = exit->GetTopDropBoardIgnorePortal();
    for (int steps = 0; cell && cell->GetPndType() == PANEL_EMPTY; ++steps) {
        if (steps == kCellCount) return nullptr;
        cell = cell->GetTopDropBoardIgnorePortal();
    }
    return cell;
}

}  // namespace

void GameStage::InitSideDropCount() {
    for (Board* cell : Cells()) cell->m_iSideDropCount = 0;
}

void GameStage::Drop(float elapsed) {
    if (GameManager::s_pGM->m_bBonusSkip) {
        ChangeState(TURN_CLEAR);
        return;
    }
    for (Board* bottom : m_listDropBottom) bottom->Drop();
    if (elapsed < kMinDropSeconds || m_iUnstableCount != 0 || IsCollectTreasure()) return;
    if (m_iNeedDropCount == 0) {
        ChangeState(TURN_MATCH);
        return;
    }
    // Nothing moved, so these flags are on cells that no chain visits: pass cells and cells outside every chain.
    for (Board* cell : Cells()) cell->SetNeedDropCheck(false);
}

void GameStage::SettingDropBottom() {
    const auto addBottom = [this](Board* cell) {
        if (cell && !IsContainsList(m_listDropBottom, cell)) m_listDropBottom.push_back(cell);
    };
    for (Board* cell : m_pBoard) {  // column by column
        if (cell->IsPanelFixed()) continue;
        // The pieces above an exit do not fall into it: they form a chain of their own.
        if (cell->m_iPortalType == PORTAL_EXIT) addBottom(FindCellAbove(cell));
        if (!cell->IsMoveDropableForDirection()) addBottom(cell);
    }
    SettingDropLine();
    RemovePortalInDropBottom();
}

void GameStage::SettingDropLine() {
    for (Board* bottom : m_listDropBottom) {
        auto* line = m_pBoardLayer->add<DropLine>(BOARD_DEPTH_DROP_LINE, this);
        GetDropLine(bottom, line->m_DropBoards);
        m_listDropLine.push_back(line);
        m_mapSpawn.try_emplace(line->GetDropBoard(0)->m_iIndex);
    }
}

void GameStage::GetDropLine(Board* bottom, BoardList& chain) {
    chain.push_back(bottom);
    Board* cell = bottom;
    while (Board* source = cell->GetStealTopBoard()) {
        if (source->IsPanelFixed()) {
            cell->SetTopDropBoard(source);
            return;
        }
        if (IsContainsList(chain, source)) return;
        cell->SetTopDropBoard(source);
        source->SetBottomDropBoard(cell);
        chain.insert(chain.begin(), source);
        cell = source;
    }
}

void GameStage::RemovePortalInDropBottom() {
    bool changed = false;
    for (Board* entry : m_listPortalEntry) {
        Board* exit = entry->GetPortalOtherBoard();
        if (exit && exit->GetTopDropBoard() && std::erase(m_listDropBottom, entry) > 0) changed = true;
    }
    if (!changed) return;
    ReleaseDropLines();
    ClearSpawnMap();
    SettingDropLine();
}

void GameStage::ClearDropStart() {
    m_listDropBottom.clear();
    ReleaseDropLines();
    ClearSpawnMap();
}

void GameStage::ReleaseDropLines() {
    for (DropLine* line : m_listDropLine) line->removeFromParent();
    m_listDropLine.clear();
}

void GameStage::UpdateDropLine(float dt) {
    m_fDropLineTime -= dt;
    if (m_fDropLineTime >= 0.f && m_bDropLineShown) return;
    m_bDropLineShown = true;
    m_fDropLineTime = kDropLineInterval;
    StartAnimateDropLine();
}

void GameStage::StartAnimateDropLine() {
    for (DropLine* line : m_listDropLine) line->StartAnimateDropLine();
}

void GameStage::ClearSpawnMap() {
    m_mapSpawn.clear();
}

void GameStage::AddSpawnMapGamePiece(int spawner, GamePiece* piece) {
    m_mapSpawn[spawner].push_back(piece);
}

void GameStage::RemoveSpawnMapGamePiece(int spawner, GamePiece* piece) {
    if (const auto queue = m_mapSpawn.find(spawner); queue != m_mapSpawn.end()) std::erase(queue->second, piece);
}

bool GameStage::IsWaitingInSpawnQueue(int spawner, const GamePiece* piece) const {
    const auto queue = m_mapSpawn.find(spawner);
    return queue != m_mapSpawn.end() && !queue->second.empty() && queue->second.front() != piece;
}
