// Counting what goals and the weekday event ask for, and the conversions that a merged rainbow sends out.
#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/views/PieceSpr.h"

namespace act = engine::act;

namespace {

constexpr float kStreakSeconds = 0.2f;
constexpr int kStreakDepth = 3;
constexpr float kFlareSeconds = 0.5f;
constexpr float kFuseSeconds = 0.8f;  // from a conversion to the firing of the new piece

// The weekday event for which a goal unit also counts.
constexpr int WeekdayEventOf(int kind) {
    switch (kind) {
        case GOAL_COLOR: return EVENT_COLLECT_RED;
        case GOAL_DOLPHIN: return EVENT_COLLECT_DOLPHIN;
        default: return EVENT_NONE;
    }
}

// The weekday event for which a special effect set off also counts.
constexpr int WeekdayEventOfSpecial(int effect) {
    switch (effect) {
        case SPECIAL_LINE: return EVENT_COLLECT_LINE;
        case SPECIAL_BOMB: return EVENT_COLLECT_BOMB;
        case SPECIAL_RAINBOW: return EVENT_COLLECT_RAINBOW;
        default: return EVENT_NONE;
    }
}

// The flight to the mission bar starts when an unfinished goal of the stage takes the unit.
void ClaimGoal(GameStage* stage, Board* cell, int kind, int sub) {
    if (stage->m_pStageMission->GetCollectIndexAndSetCurrentCount(kind, sub) != StageMission::kNoGoal) {
        GameManager::s_pGM->CollectType(stage, &cell->m_pt, kind, sub);
    }
}

}  // namespace

void GameStage::CollectType(Board* cell, int kind, int sub) {
    if (const int event = WeekdayEventOf(kind); event != EVENT_NONE) {
        GameManager::s_pGM->AddEventDayCollectCount(event, sub, 1);
    }
    ClaimGoal(this, cell, kind, sub);
}

void GameStage::CollectSpecial(Board* cell, int effect) {
    if (const int event = WeekdayEventOfSpecial(effect); event != EVENT_NONE) {
        GameManager::s_pGM->AddEventDayCollectCount(event, 0, 1);
    }
    ClaimGoal(this, cell, GOAL_SPECIAL, effect + 1);
}

void GameStage::CollectHidden(Board* cell) {
    if (m_pStageMission->GetCollectIndexAndSetCurrentCount(GOAL_HIDDEN, kPlainGoalSub) != StageMission::kNoGoal) {
        GameManager::s_pGM->CollectHidden(this, cell);
    }
}

bool GameStage::IsCollectTreasure() {
    bool collected = false;
    for (Board* exit : m_vecTreasureExit) {
        if (!IsTreasurePiece(exit->GetPDType()) || exit->IsPanelCage()) continue;
        CollectType(exit, GOAL_TREASURE, exit->GetPDType());
        exit->RemovePiece({.fireEvent = true});
        collected = true;
    }
    if (collected) KxSound::sPlay(SOUND_OBJECT_DOWN);
    return collected;
}

void GameStage::FlyStreak(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, Completion arrived) {
    auto* streak = parent->add<engine::MotionStreak>(kStreakDepth, s_fMotionFade, s_fMotionMinSeg, s_fMotionStroke,
                                                     engine::kWhite, "play/tail.png");
    streak->setPosition(parent->toLocal(from));
    streak->runAction(act::sequence(act::moveTo(kStreakSeconds, parent->toLocal(to)), act::call(std::move(arrived)),
                                    act::removeSelf()));
}

void GameStage::StartConvertPerformRainbow(Board* from, Board* to, int kind) {
    FlyStreak(this, WorldPositionForBoard(&from->m_pt), WorldPositionForBoard(&to->m_pt),
              [=, this] { EndConvertPerformRainbow(from, to, kind); });
}

void GameStage::EndConvertPerformRainbow(Board* from, Board* to, int kind) {
    const bool gold = from->GetGoldItem();
    if (kind == PIECE_NONE) {
        to->ResetRainbowBombPiece();
    } else if (kind == PIECE_DOLPHIN) {
        to->SetVirtualGoldItemForDolphin(gold);
        to->ResetPiece(s_pPieceDef[kind], to->GetColorIndex(), {.fireCreate = true});
        to->GetPiece()->m_pPieceSpr->ShowDolphinSand(gold);
    } else if (IsLinePiece(kind)) {
        to->ResetPiece(s_pPieceDef[GetRandomLineKind()], to->GetColorIndex(), {.fireCreate = true});
    } else {
        to->ResetPiece(s_pPieceDef[kind], COLOR_NONE, {.fireCreate = true});
    }
    if (gold && kind != PIECE_DOLPHIN) to->CreateGoldItem(0.f);  // a dolphin carries its gold away instead
    ConvertParticle(&to->m_pt);

    // On slow frames the fuse outlasts the merge's wait, and nothing may fall before it has burnt down. The stage is
    // held rather than the cell, which dolphins may still aim at; and for one step more, in which a dolphin takes off.
    SetBoardUnstableCount(true);
    to->runAfter(kFuseSeconds, [this, to] {
        StartConvertPerformRainbowDestroy(to);
        runAfter(0.f, [this] { SetBoardUnstableCount(false); });
    });
}

void GameStage::StartConvertPerformRainbowDestroy(Board* cell) {
    if (!cell->IsPieceExist() || !cell->GetPiece()->m_pPieceSpr) return;
    if (cell->IsPanelPieceBrust()) {
        cell->GetPiece()->Destroy({});
    } else {
        cell->GetPanel()->Destroy({});
    }
}

void GameStage::ConvertParticle(const PT* cell) {
    effects::ShowBurst(m_pEffectLayer, PositionForBoard(cell), {.file = particles::kFlare, .seconds = kFlareSeconds});
}

void GameStage::EndParticle(engine::ParticleSystem* particle, float seconds) {
    effects::RemoveAfter(particle, seconds);
}
