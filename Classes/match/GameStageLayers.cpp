// Putting the pictures of cells, panels and pieces into the stage's layers, and the score numbers over them.
#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/decor/CellOutline.h"
#include "Classes/screen/effects/NumAction.h"
#include "Classes/screen/views/PanelSpr.h"
#include "Classes/screen/views/PieceSpr.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;
namespace anchor = engine::anchor;

namespace {

constexpr int kPortalLightDepth = 1;  // in the frame layer
constexpr int kPortalPieceDepth = 0;  // these two in the portal layer
constexpr int kConveyorEndDepth = 1;
constexpr int kTreasureMarkDepth = 0;  // these three in the upper layer
constexpr int kPassPieceDepth = 1;
constexpr int kWalkerDepth = 2;

constexpr float kPortalLightDistance = 17.f;
constexpr int kGoldScore = 100;
constexpr float kScoreFontSize = 20.f;

// Which way pieces leave a cell, and the turn of a picture that was drawn for a downward fall. By eGRAVITY.
struct Fall {
    // A unit step in the direction of the fall, with y pointing up.
    engine::Vec2 direction;
    float degrees;
};
// The order must follow eGRAVITY. The degrees turn clockwise, so a downward picture turned by 90
// points left and by 270 points right.
constexpr Fall kFalls[GRAVITY_COUNT] = {{{0, -1}, 0}, {{0, 1}, 180}, {{1, 0}, 270}, {{-1, 0}, 90}};

// The centre of the anchor cell within a hidden object's picture.
constexpr engine::Vec2 HiddenAnchor(int type) {
    // Fractions are counted from the picture's lower left, and the anchor cell is the upper left
    // one. In a picture two cells wide and three high, its centre lies at 1/4 of the width and 5/6
    // of the height, about 0.83.
    switch (type) {
        case HIDDEN_1X2: return {0.5f, 0.75f};
        case HIDDEN_2X2: return {0.25f, 0.75f};
        case HIDDEN_2X3: return {0.25f, 0.83f};
        default: return anchor::kMiddle;
    }
}

void Place(engine::Node* layer, engine::Node* picture, int depth, const Board* cell) {
    layer->addChild(picture, depth);
    // The cell's centre is used as it is, so the layer must share the board's coordinates.
    picture->setPosition(cell->GetCenter());
}

engine::Sprite* AddOnCell(engine::Node* layer, const char* file, int depth, const Board* cell) {
    return ui::AddPicture(layer, file, cell->GetCenter(), 1.f, depth);
}

// The picture's running actions go on.
void MoveToLayer(engine::Node* picture, engine::Node* layer, int depth) {
    // Leaving the old parent drops that parent's hold on the picture. This reference keeps it
    // alive until the new layer has taken it.
    const engine::RefPtr<engine::Node> held = picture;
    picture->removeFromParent(false);
    layer->addChild(picture, depth);
}

}  // namespace

// Indexed by colour number. GetScoreColor does the range check, so read the table through it.
const std::array<engine::Color, 9> GameStage::s_ColorScore = {{
    engine::kWhite,
    {240, 40, 40},
    {255, 220, 60},
    {40, 255, 40},
    {100, 200, 255},
    {255, 100, 255},
    {240, 100, 0},
    engine::kWhite,
    engine::kWhite,
}};

void GameStage::LayFrameTiles() {
    AddCellOutline(m_pFrameLayer, {}, std::bind_front(&GameStage::IsFullPanel, this));
}

// Four strips around the board hide the pieces that wait outside a spawner. The lower one also hides the depths of
// the rising water, as far down as the window can show under a board of few rows.
void GameStage::AddSpawnMask() {
    // Half a unit inside the board's edge, so the upper and right strips overlap the board a
    // little.
    constexpr float kFarEdge = kBoardExtent - 0.5f;
    struct Strip {
        engine::Vec2 position, anchor, cells;
    };
    // Each entry gives a position, the corner of the strip that lies there, and the size in cells.
    // The lower strip starts one cell left of the board and is two cells wider than it, so it also
    // closes both lower corners.
    constexpr Strip kStrips[] = {{{0, kFarEdge}, anchor::kBottomLeft, {kBoardSize, 2}},
                                 {{-kCellSize, 0}, anchor::kTopLeft, {kBoardSize + 2, kBoardSize / 2}},
                                 {{0, 0}, anchor::kBottomRight, {1, kBoardSize}},
                                 {{kFarEdge, 0}, anchor::kBottomLeft, {1, kBoardSize}}};
    for (const Strip& strip : kStrips) {
        engine::Sprite* tile = ui::AddPicture(m_pMaskStencil, kCellStencilPicture, strip.position);
        tile->setAnchor(strip.anchor);
        // The stencil picture covers one cell, so the size in cells serves directly as the scale.
        tile->setScale(strip.cells.x, strip.cells.y);
    }
}

void GameStage::AddPanelMask(int x, int y) {
    AddOnCell(m_pMaskStencil, kCellStencilPicture, 0, GetBoard(x, y));
}

void GameStage::AddPanel(BoardPanel* panel, bool upper, bool blocked) {
    // A blocking panel takes the block depth even when it is also an upper one.
    const int depth = blocked ? BOARD_DEPTH_BLOCK : upper ? BOARD_DEPTH_UPPER_PANEL : BOARD_DEPTH_PANEL;
    Place(m_pBoardLayer, panel->m_pPanelSpr, depth, panel->m_pBoard);
}

void GameStage::AddDefaultPanel(BoardPanel* panel) {
    Place(m_pBoardLayer, panel->m_pDefaultPanelSpr, BOARD_DEPTH_FLOOR, panel->m_pBoard);
}

// The light lies on the edge through which pieces leave an entry or arrive at an exit.
void GameStage::AddPortal(Board* cell, bool entry) {
    const Fall& fall = kFalls[cell->m_iGravity];
    Place(m_pBoardLayer, cell->m_pPortalSpr, BOARD_DEPTH_PORTAL, cell);
    cell->m_pPortalSpr->setRotation(fall.degrees);

    engine::Sprite* light = cell->m_pPortalLightSpr;
    m_pFrameLayer->addChild(light, kPortalLightDepth);
    // The entry's light is moved along the fall and the exit's against it. With a downward fall
    // that is 17 below the centre for an entry and 17 above for an exit.
    light->setPosition(cell->GetCenter() + fall.direction * (entry ? kPortalLightDistance : -kPortalLightDistance));
    light->setRotation(fall.degrees);

    AddOnCell(m_pPortalTiles, kCellStencilPicture, 0, cell);
    // Only entries are counted, so a pair counts once. HintOffer uses the number to skip resetting
    // the pass counters on a stage without portals.
    if (entry) ++m_iPortalCount;
}

void GameStage::AddPortalConveyor(Board* cell, const PANEL_INFO* info) {
    // Every cell handed in joins the stencil, but a picture of its own is added just for the two
    // ends of a belt.
    AddOnCell(m_pPortalStencil, kCellStencilPicture, 0, cell);
    if (info->type == BELT_ENTRY || info->type == BELT_EXIT) ActiveConveyorInOut(cell, info);
}

void GameStage::ActiveConveyorInOut(Board* cell, const PANEL_INFO* info) {
    // Each step of in_d is a quarter turn counterclockwise: 1 gives -90 degrees and 2 gives -180.
    AddOnCell(m_pPortalLayer, DataMgr::GetConveyorInOutFile(info->type), kConveyorEndDepth, cell)
        ->setRotation(-90.f * static_cast<float>(info->in_d));
}

void GameStage::AddTreasureGoalSpr(Board* cell) {
    // The sprite has to be stored in the cell before PositionForEtc is called, because that
    // function also turns it.
    cell->m_pTreasureGoalSpr = m_pUpperLayer->add<engine::Sprite>(kTreasureMarkDepth, "panel/triangle.png");
    // Anchored at its top, the mark turns around the point on the cell's edge.
    cell->m_pTreasureGoalSpr->setAnchor(anchor::kTop);
    cell->m_pTreasureGoalSpr->setPosition(PositionForEtc(cell, false));
}

// The place of a treasure exit's mark, which is also turned here to point out of the cell.
engine::Vec2 GameStage::PositionForEtc(Board* cell, bool below) const {
    constexpr float kBelowEdge = 4.f;
    // This place ignores gravity, lies 4 units under the cell's lower edge, and turns nothing. In
    // both cases the result is also left in s_pt, where the next call overwrites it.
    if (below) return s_pt = cell->GetCenter() - engine::Vec2{0, kCellSize / 2 + kBelowEdge};
    const Fall& fall = kFalls[cell->m_iGravity];
    // The mark may be absent, and the place is still worked out.
    if (cell->m_pTreasureGoalSpr) cell->m_pTreasureGoalSpr->setRotation(fall.degrees);
    return s_pt = cell->GetCenter() + fall.direction * (kCellSize / 2);
}

void GameStage::AddPiece(GamePiece* piece, bool portalLayer) {
    // The portal layer takes precedence over the piece's kind. Otherwise pieces that others drop
    // past go to the upper layer, above the ordinary ones, with the PIECE_INDIAN kind on top of
    // them.
    if (portalLayer) {
        Place(m_pPortalLayer, piece->m_pPieceSpr, kPortalPieceDepth, piece->GetBoard());
    } else if (piece->IsPieceDropPass()) {
        const int depth = piece->GetType() == PIECE_INDIAN ? kWalkerDepth : kPassPieceDepth;
        Place(m_pUpperLayer, piece->m_pPieceSpr, depth, piece->GetBoard());
    } else {
        Place(m_pBoardLayer, piece->m_pPieceSpr, BOARD_DEPTH_PIECE, piece->GetBoard());
    }
}

void GameStage::ChangePieceNode(PieceSpr* picture) {
    // The position is not touched, so the picture stays where it was as long as both layers share
    // their coordinates.
    MoveToLayer(picture, m_pBoardLayer, BOARD_DEPTH_PIECE);
}

void GameStage::ChangePiecePortal(PieceSpr* picture) {
    MoveToLayer(picture, m_pPortalLayer, kPortalPieceDepth);
}

void GameStage::SlidePiece(Board* cell, float delay, float seconds, engine::Vec2 to, Completion done) {
    cell->GetPiece()->m_pPieceSpr->runAction(act::sequence(act::delay(delay), act::moveTo(seconds, to)));
    // The end is timed on the cell and not in the picture's sequence, so done does not depend on
    // the picture's actions. A delay of 0.1 and a slide of 0.2 call it after 0.3 seconds.
    cell->runAfter(delay + seconds, std::move(done));
}

void GameStage::PushPieceAside(Board* cell, float delay, float seconds, Board* to) {
    PieceSpr* view = cell->GetPiece()->m_pPieceSpr;
    // Moves just the picture; the piece still belongs to its cell. The last step may use the plain
    // pointer because it runs as the view's own action.
    view->runAction(act::sequence(act::delay(delay), act::moveTo(seconds, to->GetCenter()),
                                  act::call([view] { view->JellyMotion(); })));
}

void GameStage::AddHidden(Board* cell, int type) {
    m_listHidden.push_back(cell);
    cell->m_pHiddenSpr = AddOnCell(m_pBoardLayer, DataMgr::GetHiddenFileName(type), BOARD_DEPTH_HIDDEN, cell);
    // Changing the anchor leaves the position alone, so the picture shifts until its anchor cell
    // covers this one.
    cell->m_pHiddenSpr->setAnchor(HiddenAnchor(type));
}

void GameStage::AddRoad(Board* cell, bool lit, int shape) {
    cell->m_pRoadSpr = AddOnCell(m_pBoardLayer, DataMgr::GetRoadItemFileName(lit, shape), BOARD_DEPTH_ROAD, cell);
}

void GameStage::AddShade(Board* cell, int layers) {
    cell->m_pShadeSpr =
        AddOnCell(m_pBoardLayer, DataMgr::GetShadeFileName(layers, m_bHiddenShade), BOARD_DEPTH_SHADE, cell);
}

void GameStage::AddGoldItem(Board* cell) {
    // The cell is given no pointer to this sprite here, unlike the ones for road, shade and hidden
    // object.
    AddOnCell(m_pBoardLayer, DataMgr::GetGoldItemFileName(), BOARD_DEPTH_GOLD, cell);
}

void GameStage::IncreaseScoreStage(int score, const PT* cell, int color) {
    GameManager* manager = GameManager::s_pGM;
    // A stage that is not the current one adds no points and shows no number, and neither does a
    // score of zero or less.
    if (score <= 0 || manager->m_pCurStage != this) return;
    manager->IncreaseScore(score);

    engine::Label* number = GameConst::sCreateLevelLabel(std::to_string(score), kScoreFontSize);
    // The number is a child of the manager, so the place is converted to world coordinates and
    // then raised by 10.
    number->setPosition(m_pEffectLayer->toWorld(PositionForBoard(cell)) + engine::Vec2{0, 10});
    number->setTextColor(GetScoreColor(color));
    number->setShadow(GameConst::COLOR_SHADOW, GameConst::SIZE_SHADOW);
    manager->addChild(number, LEVEL_DEPTH_SCORE);
    // Two actions run side by side: the number rises for a full second, and the fade fills the
    // last 0.3 seconds of it before the label is removed.
    number->runAction(act::moveBy(1.f, {0, 26}));
    number->runAction(act::sequence(act::delay(0.7f), act::fadeOut(0.3f), act::removeSelf()));
}

void GameStage::IncreaseGoldScoreStage(const PT* cell) {
    GameManager::s_pGM->IncreaseScore(kGoldScore);
    GameManager::s_pGM->add<NumAction>(LEVEL_DEPTH_MESSAGE)
        ->setPosition(m_pEffectLayer->toWorld(PositionForBoard(cell)) - engine::Vec2{0, 5});
}

engine::Color GameStage::GetScoreColor(int color) const {
    // The signed size lets a negative colour be compared correctly. The table has 9 entries, so 8
    // is the last one read and 9 gives white.
    return color >= 0 && color < std::ssize(s_ColorScore) ? s_ColorScore[color] : engine::kWhite;
}
