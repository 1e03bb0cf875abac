// Finishing a freshly read stage, placing the pre-level boosters, and making a stage the one that is played.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"

namespace {

constexpr float kItemFallSeconds = 0.3f;

// The first booster that is chosen and not yet placed, or READY_ITEM_COUNT.
int NextReadyItem() {
    return static_cast<int>(std::ranges::find(GameManager::s_bReadyItem, true) - GameManager::s_bReadyItem);
}

void UseUpReadyItem(int item) {
    GameManager::s_bReadyItem[item] = false;
    // Free and timed boosters do not reduce the player's stock.
    if (!GameManager::s_bFreeReadyItem[item] && !GameManager::s_bTimeReadyItem[item]) {
        --DataMgr::s_pDataMgr->m_iReadyItem[item];
    }
}

}  // namespace

// The arguments bound the cells in use, on which the board is centred.
void GameStage::EndLoadLevel(int minX, int minY, int maxX, int maxY) {
    // The sum is zero when the cells in use are already centred. If kBoardSize were 9, columns 0
    // to 6 would leave 8 - 0 - 6 = 2 unused, and the layers would shift by two half cells, which
    // is one whole cell.
    const engine::Vec2 unusedCells{kBoardSize - 1 - minX - maxX, kBoardSize - 1 - minY - maxY};
    const engine::Vec2 offset = unusedCells * (kCellSize / 2) + engine::Vec2{m_fBoardOffsetX, 0};
    for (engine::Node* layer : {m_pFrameLayer, m_pEffectLayer, m_pUpperLayer}) {
        layer->setPosition(offset + engine::Vec2{0, m_fBoardOffsetY});
    }
    m_pBoardLayer->setPosition(offset);
    m_pPortalLayer->setPosition(offset);
    m_iWaterLevel = minY - 1;
    m_pMonkeySpawnFlags.assign(m_vecMonkeySpawn.size(), false);

    LayFrameTiles();
    UpdateConveyors();
    AddSpawnMask();
    SettingDropBottom();
    if (!m_vecRoad.empty() && m_vecRoad[0]->IsPanelGateOut_A_D()) {  // the step out of the gate is free
        // MoveIndian needs an earned step to do anything, and StartRoad enters TURN_MOVE_INDIAN as
        // soon as the walker has faded in.
        m_iRoadStepsEarned = 1;
        m_vecRoad[1]->OnRoad();
    }
    GameManager::s_pGM->EndLoadLevel(this);
}

void GameStage::SetReadyItem() {
    const bool keepFixedColors = GameManager::s_pGM->m_bTutorial;
    // Returning true asks for another random cell, false ends the walk. An unsuitable cell costs
    // nothing, because the booster stays marked until UseUpReadyItem clears it.
    const auto placeNext = [&](int index) {
        Board* cell = GetBoard(index);
        if (cell->GetPDType() != PIECE_NORMAL || !cell->IsPanelPieceSwitch()) return true;
        // In a tutorial, cells with a fixed colour keep their piece.
        if (keepFixedColors && m_bFixedColor[Slot(cell->m_pt.x, cell->m_pt.y)]) return true;
        const int item = NextReadyItem();
        switch (item) {
            case READY_ITEM_LINE: SetReadyItemEffect(cell, GetRandomLineKind(), cell->GetColorIndex()); break;
            case READY_ITEM_BOMB: SetReadyItemEffect(cell, PIECE_BOMB, cell->GetColorIndex()); break;
            case READY_ITEM_RAINBOW: SetReadyItemEffect(cell, PIECE_RAINBOW, COLOR_NONE); break;
            default: return false;
        }
        UseUpReadyItem(item);
        return item != READY_ITEM_RAINBOW;
    };
    m_iReadyItemEffectCount = 0;
    if (NextReadyItem() != READY_ITEM_COUNT) ExecuteForEachRandomIndex(0, kCellCount, placeNext);
    // Boosters that found no cell never reached UseUpReadyItem, so the stock still holds them.
    GameManager::sClearReadyItems();

    // With nothing placed there is no callback to start the game, so it starts here.
    if (m_iReadyItemEffectCount == 0) {
        GameManager::s_pGM->StartGame();
        return;
    }
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    m_pGameScene->UpdateReadyItem(true);
}

void GameStage::SetReadyItemEffect(Board* cell, int kind, int color) {
    // Every booster is counted before the first one lands, since landing takes kItemFallSeconds.
    // With three boosters the count goes up to 3, and only the third landing brings it to 0 and
    // starts the game.
    ++m_iReadyItemEffectCount;
    PlaceItem(cell, kind, color, [this] {
        if (--m_iReadyItemEffectCount == 0) GameManager::s_pGM->StartGame();
    });
}

// The turn stands still meanwhile: the last placement starts or continues the game, which sets it going.
void GameStage::PlaceItem(Board* cell, int kind, int color, Completion placed) {
    m_pGameScene->UseItemAni(WorldPositionForBoard(&cell->m_pt), DataMgr::GetPieceFileName(kind, color));
    // The lambda copies its values because it runs after this method has returned.
    cell->runAfter(kItemFallSeconds, [=, this] {
        KxSound::sPlay(SOUND_BOMB);
        ShowSmoke(&cell->m_pt);
        cell->ResetPiece(s_pPieceDef[kind], color, {.zeroCounter = true, .fireCreate = true});
        placed();
    });
}

engine::Vec2 GameStage::GetNextStagePos() const {
    constexpr float kWidth = GameConst::SIZE_DESIGN.width;
    // The entries must follow the order of the NEXT_STAGE_ values from NEXT_STAGE_NONE to
    // NEXT_STAGE_RIGHT, as the direction is used as the index. An unknown direction means no step.
    constexpr engine::Vec2 kSteps[] = {{0, 0}, {0, kBoardExtent}, {0, -kBoardExtent}, {-kWidth, 0}, {kWidth, 0}};
    const bool known = m_iNextDir >= NEXT_STAGE_NONE && m_iNextDir <= NEXT_STAGE_RIGHT;
    return s_pt = position() + kSteps[known ? m_iNextDir : NEXT_STAGE_NONE];
}

engine::Vec2 GameStage::GeMoveStagePos() const {
    // This is the shift that would bring the stage to the origin. It overwrites the same s_pt as
    // GetNextStagePos.
    return s_pt = -position();
}

void GameStage::SetCurGmaeStage(int stageIndex) {
    // The reset comes before StartRoad, which may set a wait of its own for a gate at the road's
    // end.
    m_fWaitTime = 0.f;
    GameManager::s_pGM->m_pCurStage = this;
    m_pUpperLayer->setVisible(true);
    OceanWaterUp(m_iOceanWaterCount, false);
    if (stageIndex != 0) GameManager::s_pGM->SetTutorialStage(stageIndex);
    if (!StartRoad()) ChangeState(TURN_WAIT_STABLE);
}
