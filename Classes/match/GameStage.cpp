/*
 * Builds a stage's grid and its stack of clipped layers, keeps the tables of piece and panel
 * definitions, and converts between cells, board positions and world positions. The tables are
 * static and shared by all stages: file-local arrays own the definitions, and the class holds
 * plain pointers to them. The conversions build on PositionForBoard and its inverse ConvertPoint,
 * with the board layer translating to and from world space. Each leaves its latest position in the
 * shared s_pt, which the next conversion overwrites.
 */
#include "Classes/match/GameStage.h"

#include "Classes/board/Board.h"
#include "Classes/board/panels/PanelManager.h"
#include "Classes/board/pieces/PieceManager.h"
#include "Classes/core/GameConst.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/water/OceanWater.h"

namespace {

constexpr float kBoardAboveDesignBlock = 50.f;
constexpr int kFrameLayerDepth = 1;

// The owners of what the two registries point at.
std::array<std::unique_ptr<PieceDef>, PIECE_TYPE_COUNT> pieceKinds;
std::array<std::unique_ptr<PanelDef>, PANEL_TYPE_COUNT> panelKinds;

}  // namespace

// The game manager must already exist and know its scene, since the constructor reads the scene
// from it and adds two layers to it.
GameStage::GameStage(int stageIndex)
    : m_pGameScene(GameManager::s_pGM->m_pGameScene),
      m_fBoardOffsetY(GameConst::s_fUiCenterY + kBoardAboveDesignBlock),
      m_iStageIndex(stageIndex),
      m_pStageMission(std::make_unique<StageMission>()),
      m_iDolphinTargetOrders(s_iDolphinTargetOrders) {
    for (int index = 0; index < kCellCount; ++index) {
        const int x = index % kBoardSize;
        const int y = index / kBoardSize;
        // Each cell is stored twice: index 11 is x 2, y 1, so it goes to m_cells[11] and to
        // m_pBoard[19], as 2 * 9 + 1 is 19.
        m_pBoard[Slot(x, y)] = m_cells[index] = add<Board>(0, this, x, y, index);
    }
    m_pFrameLayer = add<engine::Node>(kFrameLayerDepth);
    m_pBoardClip = add<engine::RectClipNode>(0, engine::Rect{0, 0, GameConst::SIZE_DESIGN.width, kBoardExtent});
    m_pBoardClip->setPosition({0, m_fBoardOffsetY});
    m_pMaskStencil = engine::create<engine::Node>();
    // This clip is inverted and the portal one is not: with no tiles laid, the board layer shows
    // in full and the portal layer not at all.
    m_pBoardLayer = m_pBoardClip->add<engine::ClipNode>(0, m_pMaskStencil, true);
    m_pPortalStencil = engine::create<engine::Node>();
    m_pPortalLayer = m_pBoardClip->add<engine::ClipNode>(0, m_pPortalStencil, false);
    m_pPortalTiles = m_pPortalStencil->add<engine::Node>(0);

    // As children of the game manager, this layer and the effect layer do not move with the stage,
    // and the destructor's removeAllChildren does not remove them.
    m_pUpperLayer = GameManager::s_pGM->add<engine::Node>(LEVEL_DEPTH_UPPER_LAYER);
    m_pUpperLayer->setVisible(false);
    m_pEffectLayer = GameManager::s_pGM->add<engine::Node>(LEVEL_DEPTH_EFFECTS);
    m_pOceanWater = m_pBoardLayer->add<OceanWater>(BOARD_DEPTH_WATER);
    m_pOceanWater->setVisible(false);
}

// The children go while the members still exist: a time bomb's view takes itself off the stage's list.
GameStage::~GameStage() {
    ClearDropStart();
    removeAllChildren();
}

void GameStage::sInitPieceDef() {
    for (int id = 0; id < PIECE_TYPE_COUNT; ++id) {
        pieceKinds[id] = PieceManager::sGetPieceDef(id);
        s_pPieceDef[id] = pieceKinds[id].get();
    }
}

void GameStage::sInitPanelDef() {
    for (int id = 0; id < PANEL_TYPE_COUNT; ++id) {
        panelKinds[id] = PanelManager::sGetPanelDef(id);
        s_pPanelDef[id] = panelKinds[id].get();
    }
}

void GameStage::sDeletePieceDef() {
    // The plain pointers are cleared before their owners, so the table at no time points at a
    // destroyed definition. sDeletePanelDef keeps the same order.
    s_pPieceDef = {};
    pieceKinds = {};
}

void GameStage::sDeletePanelDef() {
    s_pPanelDef = {};
    panelKinds = {};
}

// False for a cell outside the grid as well as for an empty or a creator panel.
bool GameStage::IsFullPanel(int x, int y) const {
    const Board* cell = GetBoard(x, y);
    return cell && cell->GetPndType() != PANEL_EMPTY && cell->GetPndType() != PANEL_CREATOR;
}

engine::Vec2 GameStage::PositionForBoard(const PT* cell) const {
    return PositionForBoard(cell->x, cell->y);
}

engine::Vec2 GameStage::PositionForBoard(int x, int y) const {
    // The shift by kMiddle leads from the cell's corner to its centre: cell (2, 1) lies at 2.5 and
    // 1.5 cell sizes. The range is not checked, so coordinates outside the grid work too.
    return s_pt = (engine::Vec2{x, y} + engine::anchor::kMiddle) * kCellSize;
}

engine::Vec2 GameStage::WorldPositionForBoard(const PT* cell) const {
    return s_pt = m_pBoardLayer->toWorld(PositionForBoard(cell));
}

engine::Vec2 GameStage::WorldPositionForBoard(int index) const {
    return s_pt = m_pBoardLayer->toWorld(PositionForBoard(index % kBoardSize, index / kBoardSize));
}

engine::Vec2 GameStage::WorldPositionForBoardEdge(int x, int y) const {
    // Gives the centre of the diagonal neighbour to the lower left; for cell (0, 0) that is half a
    // cell outside the board on both axes.
    return s_pt = m_pBoardLayer->toWorld(PositionForBoard(x - 1, y - 1));
}

bool GameStage::ConvertPoint(engine::Vec2 point, int& x, int& y) const {
    // The range is tested before the cast, because a cast truncates toward zero and would put a
    // point just left of the board into column 0. The upper edges are excluded.
    const bool inside = point.x >= 0 && point.x < kBoardExtent && point.y >= 0 && point.y < kBoardExtent;
    x = inside ? static_cast<int>(point.x / kCellSize) : -1;
    y = inside ? static_cast<int>(point.y / kCellSize) : -1;
    return inside;
}

Board* GameStage::GetBoardByWolrdPosition(engine::Vec2 world) const {
    PT cell;
    // The answer can be ignored: a point outside the board sets both coordinates to -1, for which
    // GetBoard returns null.
    ConvertPoint(s_pt = m_pBoardLayer->toLocal(world), cell.x, cell.y);
    return GetBoard(cell.x, cell.y);
}
