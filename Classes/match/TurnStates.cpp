/*
 * Holds the table that turns a state's number into its shared object, and the entry and exit steps
 * that touch the current stage. The table is filled on the first lookup. MONKEYSPAWN and TIMEBOMB
 * work as a pair through a flag on the stage.
 */
#include "Classes/match/TurnStates.h"

#include <array>

#include "Classes/match/GameStage.h"

namespace {

constexpr float kConveyorWaitSeconds = 0.2f;

}  // namespace

TurnState* TurnState::sGetState(eTURN_STATE id) {
    // The number is used directly as the index, so the entries must follow the order of
    // eTURN_STATE: TURN_LAMP is 3 and finds the fourth entry. A state added to the enum needs its
    // entry at the same place.
    static const std::array<TurnState*, TURN_STATE_COUNT> states = {
        GM_STATE_NONE::Instance(),
        GM_STATE_START_MATCH::Instance(),
        GM_STATE_DROP::Instance(),
        GM_STATE_LAMP::Instance(),
        GM_STATE_MATCH::Instance(),
        GM_STATE_HIDDEN::Instance(),
        GM_STATE_CAKE::Instance(),
        GM_STATE_SKULL::Instance(),
        GM_STATE_CONVEYOR::Instance(),
        GM_STATE_CHAMELEON::Instance(),
        GM_STATE_MONKEYJUMP::Instance(),
        GM_STATE_MONKEYSPAWN::Instance(),
        GM_STATE_MOVE_INDIAN::Instance(),
        GM_STATE_TIMEBOMB::Instance(),
        GM_STATE_BOTTLE::Instance(),
        GM_STATE_WAIT_MISSION_END::Instance(),
        GM_STATE_CLEAR_GAME_STAGE::Instance(),
        GM_STATE_CLEAR::Instance(),
        GM_STATE_FAIL::Instance(),
        GM_STATE_DETECT_SWAP::Instance(),
        GM_STATE_SHUFFLE::Instance(),
        GM_STATE_IDLE::Instance(),
        GM_STATE_SWAP::Instance(),
        GM_STATE_WAIT_STABLE::Instance(),
    };
    return states[id];
}

// Clears the manager's and the stage's drop times together, so that nothing carries over into the
// next drop.
void GM_STATE_DROP::OnExit(GameManager& gm) {
    gm.m_fDropClock = 0.f;
    gm.m_pCurStage->m_fDropStartTime = 0.f;
}

// Pieces that slide off a belt are drawn in the portal layer, and must not show over the portals meanwhile.
void GM_STATE_CONVEYOR::OnEnter(GameManager& gm) {
    gm.m_pCurStage->m_fWaitTime = kConveyorWaitSeconds;
    gm.SetVisibleStencilPortalPortal(false);
}

void GM_STATE_MONKEYSPAWN::OnEnter(GameManager& gm) {
    // Stays set until TURN_TIMEBOMB is entered.
    gm.m_pCurStage->m_bTimeBombTurn = true;
}

void GM_STATE_TIMEBOMB::OnEnter(GameManager& gm) {
    // Lowered on entry, before the bombs' move is counted.
    gm.m_pCurStage->m_bTimeBombTurn = false;
    gm.OnPlayerMoveTimeBomb();
}

void GM_STATE_IDLE::OnEnter(GameManager& gm) {
    gm.m_pCurStage->HintOffer();
}
