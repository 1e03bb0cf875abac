/*
 * Keeps the panel of one cell: its kind, its remaining strength and its pictures. A new kind
 * passes through ChangeKind, which fires the old kind's destroy hook, redraws and fires the new
 * kind's create hook. An ordinary hit lowers the strength at once, but the goal, the new look and
 * the score wait until the hit effect is over. A panel with no strength left after a hit becomes a
 * basic one. Lamps take their own path, because their strength is a state and not a number of
 * hits.
 */
#include "Classes/board/BoardPanel.h"

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/views/PanelSprManager.h"

namespace {

// A quarter of the width and height is the centre of the bottom-left cell.
constexpr engine::Vec2 kGateAnchor = {0.25f, 0.25f};  // the picture covers 2 by 2 cells from the bottom-left one
constexpr engine::Vec2 kLampFlame = {21.5f, 15.5f};
constexpr int kLampFlameDepth = 1;

// Locked panels and colour frames start at 1 whatever strength is passed. Other kinds with a
// picture have negative values raised to 0, while kinds without one keep the value as given.
int StartStrength(const PanelDef* kind, int strength) {
    if (kind->m_iType == PANEL_LOCKED || IsColorFramePanel(kind->m_iType)) return 1;
    return kind->m_bNoSprite ? strength : std::max(strength, 0);
}

eGOAL_KIND GoalOf(const PanelDef* kind) {
    switch (kind->m_iType) {
        case PANEL_FROST: return GOAL_FROST;
        case PANEL_WAFFLE: return GOAL_WAFFLE;
        case PANEL_CHOCOLATE: return GOAL_CHOCOLATE;
        case PANEL_CAGE: return GOAL_CAGE;
        default: return GOAL_NONE;
    }
}

int Refuse(const BoardPanel::HitCallback& done) {
    if (done) done(false);
    return 0;
}

}  // namespace

BoardPanel::BoardPanel(Board* cell, PanelDef* kind, int strength, std::optional<PANEL_INFO> info)
    : m_pBoard(cell), m_pStage(cell->GetStage()), m_pPt(&cell->m_pt) {
    if (kind->m_iType == PANEL_LAMP) m_pStage->AddLampCount(cell);
    Reset(kind, strength, info);
}

void BoardPanel::Reset(PanelDef* kind, int strength, std::optional<PANEL_INFO> info) {
    // Set before ChangeKind, because the picture drawn there is chosen by strength.
    m_iStrength = StartStrength(kind, strength);
    m_pPanelInfo = info;
    ChangeKind(kind);
}

void BoardPanel::ChangeKind(PanelDef* kind) {
    // Null only on the first call, from the constructor. The hook runs while the old kind and its
    // pictures are still in place.
    if (m_pPanelDef) m_pPanelDef->FireOnPanelDestroy(this);
    m_pPanelDef = kind;
    ChangePanel();
    kind->FireOnPanelCreate(this);
}

void BoardPanel::ConvertBasicPanel() {
    ChangeKind(GameStage::s_pPanelDef[PANEL_BASIC]);
}

void BoardPanel::ChangePanel() {
    RemovePanel();
    if (m_pPanelDef->m_bFloorTile) CreateDefaultPanel();
    if (m_pPanelDef->m_bNoSprite) return;

    const int kind = m_pPanelDef->m_iType;
    // The local reference keeps the picture alive until AddPanel has taken it, since m_pPanelSpr
    // is a plain pointer.
    const engine::RefPtr<PanelSpr> picture = PanelSprManager::sGetPanelSpr(kind, m_iStrength, m_pBoard->m_iGravity);
    m_pPanelSpr = picture.get();
    m_pStage->AddPanel(this, m_pPanelDef->m_bUpperLayer, kind == PANEL_BLOCKED);
    if (kind == PANEL_GATE_IN_A || kind == PANEL_GATE_OUT_A) picture->setAnchor(kGateAnchor);
    picture->UpdatePanel(m_pPanelInfo ? &*m_pPanelInfo : nullptr);
}

void BoardPanel::CreateDefaultPanel() {
    const auto tile = engine::makeRef<engine::Sprite>(DataMgr::GetDefaultPanelFileName(m_pBoard->m_iIndex));
    m_pDefaultPanelSpr = tile.get();
    m_pStage->AddDefaultPanel(this);
}

void BoardPanel::RemovePanel() {
    RemoveNode(m_pPanelSpr);
    RemoveNode(m_pDefaultPanelSpr);
}

void BoardPanel::StartSpin() {
    if (m_pPanelSpr) m_pPanelSpr->StartSpin();
}

// Returns the kind's score as soon as the hit is taken, even with noScore set and before a delayed
// finish has run. The option only stops the score from being added to the stage.
int BoardPanel::Destroy(PanelHitOptions options, HitCallback done) {
    if (!options.force && !PanelBrust()) return Refuse(done);
    if (m_pPanelDef->m_iType == PANEL_LAMP) return LampOn(options.noScore, done);

    PanelDef* kind = m_pPanelDef;
    const float effectSeconds = kind->ShowHitEffect(this);
    // Kind and strength are captured as they were at the hit, because the strength drops just
    // below and the kind may change before a delayed finish runs.
    auto finish = [this, kind, strengthBefore = m_iStrength, options, done = std::move(done)] {
        Invalidate(kind, strengthBefore);
        if (!options.noScore) AddScore(kind);
        if (done) done(true);
    };
    // Raising to 1 first keeps a forced hit on strength 0 from going to -1: 0 stays 0, and 3
    // becomes 2.
    m_iStrength = std::max(m_iStrength, 1) - 1;
    if (effectSeconds > 0.f) {
        m_pBoard->runAfter(effectSeconds, std::move(finish));
    } else {
        finish();
    }
    return kind->m_iScore;
}

void BoardPanel::Invalidate(const PanelDef* kindAtHit, int strengthBefore) {
    // Kinds with a goal count once for each hit that found strength left, not just for the last
    // one.
    if (kindAtHit && strengthBefore > 0 && GoalOf(kindAtHit) != GOAL_NONE) {
        m_pStage->CollectType(m_pBoard, GoalOf(kindAtHit), kPlainGoalSub);
    }
    if (m_iStrength > 0) {
        ChangePanel();
    } else {
        ConvertBasicPanel();
    }
}

int BoardPanel::LampOn(bool noScore, const HitCallback& done) {
    if (m_iStrength != kLampUnlit) return Refuse(done);
    // The lit state is 2, so Invalidate sees strength left and redraws the lamp instead of turning
    // it into a basic panel.
    m_iStrength = kLampLit;
    KxSound::sPlay(SOUND_FIRE_ON);
    Invalidate(m_pPanelDef, kLampUnlit);
    m_pStage->AddLampOnCount();
    // The flame has to follow Invalidate, which replaces the picture it is attached to.
    effects::AddEmitter(m_pPanelSpr, kLampFlameDepth, kLampFlame, particles::kLampFire);
    if (!noScore) AddScore(m_pPanelDef);
    if (done) done(true);
    return m_pPanelDef->m_iScore;
}

void BoardPanel::LampDestroy(const Completion& done) {
    // Kept because ConvertBasicPanel replaces m_pPanelDef, and the score is the lamp's.
    PanelDef* lamp = m_pPanelDef;
    lamp->ShowHitEffect(this);
    m_iStrength = 0;
    ConvertBasicPanel();
    AddScore(lamp);
    if (done) done();
}

void BoardPanel::AddScore(const PanelDef* kind) {
    m_pStage->IncreaseScoreStage(kind->m_iScore, m_pPt, COLOR_NONE);
}
