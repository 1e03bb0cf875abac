#include "Classes/screen/views/TimeBombSpr.h"

#include <algorithm>

#include "Classes/core/GameConst.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr float kLabelFontSize = 16;
constexpr engine::Vec2 kLabelOffset{8, -10};
constexpr int kDangerMoves = 5;

// A picture that was still going away when its level was left or played again outlives its stage.
bool IsStageAlive(const GameStage* stage) {
    const GameManager* game = GameManager::s_pGM;
    return game && std::ranges::find(game->m_pStage, stage) != game->m_pStage.end();
}

}  // namespace

TimeBombSpr::TimeBombSpr(GameStage* stage, int kind, int color, bool listed)
    : PieceSpr(kind, color),
      m_pTimeLabel(GameConst::sCreateLevelLabel("", kLabelFontSize)),
      m_bListed(listed),
      m_pStage(stage) {
    if (m_bListed) m_pStage->m_vecTimeBombSpr.push_back(this);
    m_pTimeLabel->setOutline(GameConst::COLOR_OUTLINE, 1);
    m_pStage->m_pBoardLayer->addChild(m_pTimeLabel.get(), BOARD_DEPTH_BOMB_LABEL);
}

TimeBombSpr::~TimeBombSpr() {
    if (m_bListed && IsStageAlive(m_pStage)) m_pStage->DeleteTimeBombSprVector(this);
    m_pTimeLabel->removeFromParent();
}

void TimeBombSpr::SetTimeBombTime(int moves) {
    m_iTimeBombTime = std::max(moves, 0);
    m_pTimeLabel->setText(std::to_string(m_iTimeBombTime));
}

void TimeBombSpr::OnPlayerMove() {
    SetTimeBombTime(m_iTimeBombTime - 1);
    if (m_iTimeBombTime <= kDangerMoves) m_pStage->AnimationBombDanger(this);
}

// Passing a portal or the end of a belt, the view is clipped by the portal layer, and its label has to be too.
void TimeBombSpr::onEnter() {
    PieceSpr::onEnter();
    engine::Node* layer = m_pStage->m_pBoardLayer;
    if (parent() == m_pStage->m_pPortalLayer) layer = parent();
    if (m_pTimeLabel->parent() != layer) layer->addChild(m_pTimeLabel.get(), BOARD_DEPTH_BOMB_LABEL);
}

void TimeBombSpr::setPosition(engine::Vec2 position) {
    PieceSpr::setPosition(position);
    m_pTimeLabel->setPosition(position + kLabelOffset);
}
