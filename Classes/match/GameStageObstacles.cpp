// The phases of hidden objects, cakes, chocolate, chameleons, time bombs and the rising water.
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <utility>

#include "Classes/board/Board.h"
#include "Classes/board/panels/CakePanel.h"
#include "Classes/board/panels/ObstaclePanels.h"
#include "Classes/board/pieces/ObstaclePieces.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/views/TimeBombSpr.h"
#include "Classes/screen/water/OceanWater.h"

namespace act = engine::act;

namespace {

constexpr float kCakeRingSeconds = 0.05f;
constexpr float kCakeSmokeScale = 5.f;
constexpr int kMaxChocolateStrength = 3;
constexpr float kWaterRiseSeconds = 0.3f;
constexpr int kTopRow = kBoardSize - 1;

engine::ActionPtr DangerPulse() {
    // Takes half a second: 0.2 up, 0.1 held and 0.2 back.
    return act::sequence(act::scaleTo(0.2f, 1.2f), act::delay(0.1f), act::scaleTo(0.2f, 1.f));
}

}  // namespace

// An object is collected only when its anchor and every cell in the anchor's list are free of
// shade; one shaded cell keeps it for a later turn.
void GameStage::Hidden() {
    const auto covered = [this](Board* anchor) {
        return anchor->GetShade() > 0 || !IsCollectHidden(anchor->m_listHidden);
    };
    for (auto anchor = m_listHidden.begin(); anchor != m_listHidden.end();) {
        if (covered(*anchor)) {
            ++anchor;
            continue;
        }
        CollectHidden(*anchor);
        (*anchor)->DeleteHidden();
        // erase returns the next entry, so the loop must not advance by itself in this branch.
        anchor = m_listHidden.erase(anchor);
    }
    ChangeState(TURN_CAKE);
}

bool GameStage::IsCollectHidden(const BoardList& cells) const {
    return std::ranges::none_of(cells, [](Board* cell) { return cell->GetShade() > 0; });
}

// Called again while a blast is under way. Each cake gets its own round: blast, wait for the hits,
// let the board settle, then come back and look for another. With none left, m_bPlayerMoved sends
// the first arrival after a move on to the chocolate phase, while later arrivals of the same move
// skip it. Without that flag every cascade would let chocolate grow.
void GameStage::Cake() {
    if (m_iCakePowerCount > 0) return;
    if (std::exchange(m_bCakeBlastDone, false)) {
        WaitStable(0.f);
        return;
    }
    const auto root = std::ranges::find_if(Cells(), [](Board* cell) {
        return cell->GetPndType() == PANEL_CAKE_TOP_LEFT && CakePanel::IsExplodable(cell->GetPanel());
    });
    if (root != Cells().end()) {
        BlowUpCake(*root);
    } else if (std::exchange(m_bPlayerMoved, false)) {
        ChangeState(TURN_SKULL);
    } else {
        GetNextExecute();
    }
}

void GameStage::BlowUpCake(Board* root) {
    // The list of quarters has to be complete before CakePerformPower, which reads it and empties
    // it.
    m_listCake = {root};
    CakePanel::GetOtherCakes(root->GetPanel(), m_listCake);
    m_bCakeBlastDone = true;
    // The upper-right corner of the bottom-left quarter is the cake's centre.
    m_pCakeSmokeBoard = CakePanel::GetCake(root->GetPanel(), PANEL_CAKE_BOTTOM_LEFT);
    KxSound::sPlay(SOUND_BOMB);
    CakePerformPower();
    StartShakeAction();
    ShowEffectDestroy(particles::kSmoke, &m_pCakeSmokeBoard->m_pt, kCakeSmokeScale, s_fEffectDestroyTime, true);
    m_pCakeSmokeBoard = nullptr;
}

// Hits every cell once, in rings that spread from the cake. Other cakes are spared.
void GameStage::CakePerformPower() {
    std::bitset<kCellCount> hit;
    for (Board* quarter : m_listCake) {
        hit.set(quarter->m_iIndex);
        // Raised before the call, so that a completion which comes at once cannot take the count
        // below zero. Cake waits for it to return to zero.
        ++m_iCakePowerCount;
        quarter->GetPanel()->Destroy({.force = true}, [this](bool) { --m_iCakePowerCount; });
    }
    BoardList ring;
    // The largest distance spans the board from edge to edge, so the rings reach every cell.
    for (int distance = 1; distance < kBoardSize; ++distance) {
        ring.clear();
        for (Board* quarter : m_listCake) quarter->GetBoardsFromDistance(ring, distance);
        for (Board* cell : ring) {
            // The rings of the quarters overlap. A cell at distance 1 from one quarter and 2 from
            // another is hit with the first ring, after 0.05 seconds, and the mark keeps the
            // second ring off it.
            if (hit[cell->m_iIndex] || cell->GetPanel()->IsPndTypeCake()) continue;
            hit.set(cell->m_iIndex);
            ++m_iCakePowerCount;
            cell->Hit({.delay = kCakeRingSeconds * static_cast<float>(distance)}, [this] { --m_iCakePowerCount; });
        }
    }
    m_listCake.clear();
}

// Chocolate grows by one cell after a move that hit none of it.
void GameStage::Skull() {
    std::map<int, int> candidates;
    // With chocolate destroyed since the last reset the candidates stay empty, and the phase only
    // resets the count and passes on.
    if (ChocolatePanel::s_iDestroyedCount == 0) {
        BoardList sources;
        GetBoardsByPanelType(sources, PANEL_CHOCOLATE);
        GetBoardsByPanelType(sources, PANEL_FACTORY);
        for (Board* source : sources) GetProliferatableBoards(candidates, source);
    }
    if (!candidates.empty()) {
        // Candidates are keyed by cell, so one that touches several sources is no likelier to be
        // drawn. Its strength is that of the source written last, and factories come after
        // chocolate.
        const auto [index, strength] = *std::next(candidates.begin(), std::rand() % std::ssize(candidates));
        Board* cell = GetBoard(index);
        cell->RemovePiece();
        // The source's strength is held to the range 1 to 3: a 0 becomes 1 and a 5 becomes 3.
        cell->CreateSkull(s_pPanelDef[PANEL_CHOCOLATE], std::clamp(strength, 1, kMaxChocolateStrength));
    }
    ChocolatePanel::ResetDestroyedCount();
    ChangeState(TURN_CONVEYOR);
}

void GameStage::GetProliferatableBoards(std::map<int, int>& candidates, Board* source) const {
    for (eGM_DIR dir : kStraightDirs) {
        Board* next = source->GetDirBoard(dir);
        if (IsProliferatableBoard(next)) candidates[next->m_iIndex] = source->GetPanel()->m_iStrength;
    }
}

bool GameStage::IsProliferatableBoard(Board* cell) const {
    // Neighbours beyond the edge arrive here as null.
    if (!cell) return false;
    // Road that the walker has yet to cover is kept free of chocolate.
    const bool aheadOfWalker = cell->m_bRoadOn && !cell->m_bRoadWalked;
    return cell->GetPndType() == PANEL_BASIC && cell->GetPDType() == PIECE_NORMAL && !cell->GetGoldItem() &&
           !aheadOfWalker;
}

void GameStage::GetBoardsByPanelType(BoardList& cells, int kind) const {
    for (Board* cell : Cells()) {
        if (cell->GetPndType() == kind) cells.push_back(cell);
    }
}

// Works like MonkeyJump: one call starts the changes, later ones wait for the counter, and the
// flag keeps a finished round from starting again.
void GameStage::Chameleon() {
    if (m_iChameleonActionCount > 0) return;
    if (!m_bChameleonDone) {
        if (m_iUnstableCount > 0) return;
        StartColorChanges();
        m_bChameleonDone = m_iChameleonActionCount > 0;
        if (m_bChameleonDone) return;
    }
    m_bChameleonDone = false;
    ChangeState(TURN_MONKEYJUMP);
}

void GameStage::StartColorChanges() {
    const auto countedChange = [this](Board* cell) -> Completion {
        // The count rises when the completion is made, so each completion has to be handed over
        // and run exactly once, or the phase would never end.
        ++m_iChameleonActionCount;
        return [this, cell] {
            --m_iChameleonActionCount;
            cell->SetNeedMatchCheck(true);
        };
    };
    for (Board* cell : Cells()) {
        if (cell->GetPDType() == PIECE_CHAMELEON) ChameleonPiece::Change(cell->GetPiece(), countedChange(cell));
    }
    for (Board* cell : Cells()) {
        // A chameleon on a changer panel had its change in the loop above and must not get a
        // second one.
        if (cell->GetPndType() == PANEL_CHANGER && cell->IsPieceExist() && cell->GetPDType() != PIECE_CHAMELEON) {
            cell->GetPiece()->ChangeByChangerPanel(countedChange(cell));
        }
    }
}

void GameStage::OnPlayerMoveTimeBomb() {
    for (TimeBombSpr* bomb : m_vecTimeBombSpr) bomb->OnPlayerMove();
}

// Waits until the warning pulses are over. The flag is set anew either way, and ContinueGame later
// reads it to decide whether the bombs get more moves.
void GameStage::CheckTimeBombExplode() {
    if (m_iBombDangerCount > 0) return;
    m_bTimeBombExploded =
        std::ranges::any_of(m_vecTimeBombSpr, [](TimeBombSpr* bomb) { return bomb->m_iTimeBombTime < 1; });
    GetNextExecute();
}

// A copy pulses over the bomb, so that the warning shows above a cage or frost as well.
void GameStage::AnimationBombDanger(TimeBombSpr* bomb) {
    ++m_iBombDangerCount;
    auto* copy = m_pBoardLayer->add<TimeBombSpr>(BOARD_DEPTH_BOMB_DANGER, this, bomb->m_iKind, bomb->m_iColor, false);
    copy->SetTimeBombTime(bomb->m_iTimeBombTime);
    copy->setPosition(bomb->position());
    copy->m_pTimeLabel->runAction(DangerPulse());
    // The callback comes before removeSelf, so it runs while the copy and its actions still exist.
    copy->runAction(act::sequence(DangerPulse(), act::call([this] { EndAnimationBombDanger(); }), act::removeSelf()));
    KxSound::sPlay(SOUND_TIMEBOMB_TICKING);
}

void GameStage::DeleteTimeBombSprVector(TimeBombSpr* bomb) {
    // Keeps the loops over this vector from meeting a bomb that is gone. It must not be called
    // from inside one of them, as erasing would upset the iteration.
    std::erase(m_vecTimeBombSpr, bomb);
}

void GameStage::Bottle() {
    OceanWaterUp(m_iWaterRowsDue, false);
}

// In a flooded row pieces float up instead of falling, so the drop chains are laid anew.
// Only the rise that the bottle phase started ends that phase; the rise at a stage's start runs beside the first
// turn and must not steer it, even when it is still under way as the turn reaches the bottle phase.
void GameStage::OceanWaterUp(int rows, bool) {
    m_iWaterRowsDue = 0;  // a bottle that breaks during this rise is due for the next
    const bool endsBottlePhase = GameManager::s_pGM->m_iStateId == TURN_BOTTLE;
    // The water stops at the top row: two rows below it, three rows due become two. At the top the
    // result is 0, and the bottle phase ends without an animation.
    rows = std::min(rows, kTopRow - m_iWaterLevel);
    if (rows <= 0) {
        if (endsBottlePhase) EndOceanWaterUp();
        return;
    }
    for (; rows > 0; --rows) {
        ++m_iWaterLevel;
        for (int x = 0; x < kBoardSize; ++x) GetBoard(x, m_iWaterLevel)->m_iGravity = GRAVITY_FROM_BELOW;
    }
    // All links are dropped before new ones are laid, because those made under the old gravity no
    // longer fit the rows just flooded.
    for (Board* cell : Cells()) cell->ClearDropBoard();
    ClearDropStart();
    SettingDropBottom();

    m_pOceanWater->setVisible(true);
    // The level is the index of the highest flooded row, hence the + 1. At level 1, rows 0 and 1
    // are under water and the surface stands two cells high.
    m_pOceanWater->WaterUp(static_cast<float>(m_iWaterLevel + 1) * kCellSize, true);
    m_pOceanWater->runAfter(kWaterRiseSeconds, [this, endsBottlePhase] {
        if (endsBottlePhase) EndOceanWaterUp();
    });
}

void GameStage::EndOceanWaterUp() {
    // The state is tested again because the turn may have left the bottle phase while the water
    // was rising.
    if (GameManager::s_pGM->m_iStateId == TURN_BOTTLE) GetNextExecute();
}
