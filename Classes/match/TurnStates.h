// The 24 states of a level's turn machine. Each is one shared object that hands its work to the game manager;
// the operation that ends a phase chooses the next state.
//
// One move usually runs IDLE, SWAP, MATCH, then WAIT_STABLE, DROP and MATCH for as long as something matches, then
// HIDDEN, CAKE, SKULL, CONVEYOR, CHAMELEON, MONKEYJUMP, MONKEYSPAWN, TIMEBOMB, DETECT_SWAP and IDLE again.
// GameStage::GetNextExecute decides when the road, the water, the goals or a failure come in between.
#pragma once

#include "Classes/match/GameManager.h"
#include "Classes/match/StateMachine.h"

// Adapts the generic state interface to the turn machine: the fixed Enter, Execute and Exit do the
// bookkeeping, then call the hooks that each state overrides as needed. A state may work once on
// entry, on each frame, or both. Enter reports the state and restarts its clock before calling
// OnEnter, because that hook may change the state at once; bookkeeping done afterwards would
// overwrite that of the newer state. The objects are shared, so they keep nothing about a level
// beyond the elapsed time.
class TurnState : public State<GameManager> {
public:
    // The id must lie below TURN_STATE_COUNT, since it indexes a table without a check.
    static TurnState* sGetState(eTURN_STATE id);

    void Enter(GameManager* owner, int) final {
        owner->SetGameState(m_iType);
        m_fElapsed = 0.f;
        OnEnter(*owner);
    }
    void Execute(GameManager* owner, float dt) final {
        // Advanced before the hook, so the first OnExecute already sees one frame's time rather
        // than 0.
        m_fElapsed += dt;
        OnExecute(*owner);
    }
    void Exit(GameManager* owner) final { OnExit(*owner); }
    bool OnMessage(GameManager*, int) final { return false; }
    void SetType(int id) final { m_iType = id; }
    int GetType() const final { return m_iType; }

protected:
    virtual void OnEnter(GameManager&) {}
    virtual void OnExecute(GameManager&) {}
    virtual void OnExit(GameManager&) {}

    // Enter must reset this because the same object serves each visit; otherwise a second drop
    // would start with the time of the first.
    float m_fElapsed = 0.f;  // seconds since the state was entered

private:
    // Set once by the SingleTurnState constructor. Enter reports it to the manager, and the
    // machine passes it on as the previous state's id.
    int m_iType = TURN_NONE;
};

// Gives a state class its id and its one instance.
template <typename Self, eTURN_STATE kId>
class SingleTurnState : public TurnState {
public:
    // The object is built on the first call and lives until the program ends, so callers must not
    // delete the pointer.
    static Self* Instance() {
        static Self instance;
        return &instance;
    }

protected:
    // Runs as part of building the instance, so the id is in place before Instance can hand the
    // object out.
    SingleTurnState() { SetType(kId); }
};

// Overrides no hook, so the machine rests here until it is told to change state.
class GM_STATE_NONE : public SingleTurnState<GM_STATE_NONE, TURN_NONE> {};

class GM_STATE_START_MATCH : public SingleTurnState<GM_STATE_START_MATCH, TURN_START_MATCH> {
    void OnEnter(GameManager& gm) override { gm.ExecuteStartMatch(); }
};

// The time since entry goes to ExecuteDrop on each frame, while the separate drop clocks are
// cleared on exit.
class GM_STATE_DROP : public SingleTurnState<GM_STATE_DROP, TURN_DROP> {
    void OnEnter(GameManager& gm) override { gm.EnterDrop(); }
    void OnExecute(GameManager& gm) override { gm.ExecuteDrop(m_fElapsed); }
    void OnExit(GameManager& gm) override;
};

class GM_STATE_LAMP : public SingleTurnState<GM_STATE_LAMP, TURN_LAMP> {
    void OnEnter(GameManager& gm) override { gm.EnterLamp(); }
};

// The first pass runs on entry instead of waiting for the next update, and further passes follow
// on each frame while the state lasts. ExecuteMatch therefore has to cope with repeated calls.
class GM_STATE_MATCH : public SingleTurnState<GM_STATE_MATCH, TURN_MATCH> {
    void OnEnter(GameManager& gm) override { gm.ExecuteMatch(); }
    void OnExecute(GameManager& gm) override { gm.ExecuteMatch(); }
};

// Does nothing on entry; ExecuteHidden is first called by the next update and then on each frame
// until the state changes.
class GM_STATE_HIDDEN : public SingleTurnState<GM_STATE_HIDDEN, TURN_HIDDEN> {
    void OnExecute(GameManager& gm) override { gm.ExecuteHidden(); }
};

class GM_STATE_CAKE : public SingleTurnState<GM_STATE_CAKE, TURN_CAKE> {
    void OnExecute(GameManager& gm) override { gm.ExecuteCake(); }
};

class GM_STATE_SKULL : public SingleTurnState<GM_STATE_SKULL, TURN_SKULL> {
    void OnEnter(GameManager& gm) override { gm.ExecuteSkull(); }
};

// The portal stencils hidden on entry come back in OnExit, so they return whichever state follows.
class GM_STATE_CONVEYOR : public SingleTurnState<GM_STATE_CONVEYOR, TURN_CONVEYOR> {
    void OnEnter(GameManager& gm) override;
    void OnExecute(GameManager& gm) override { gm.ExecuteConveyor(m_fElapsed); }
    void OnExit(GameManager& gm) override { gm.SetVisibleStencilPortalPortal(true); }
};

class GM_STATE_CHAMELEON : public SingleTurnState<GM_STATE_CHAMELEON, TURN_CHAMELEON> {
    void OnExecute(GameManager& gm) override { gm.ExecuteChameleon(); }
};

class GM_STATE_MONKEYJUMP : public SingleTurnState<GM_STATE_MONKEYJUMP, TURN_MONKEYJUMP> {
    void OnExecute(GameManager& gm) override { gm.ExecuteMonkeyJump(); }
};

// Entry only marks the bomb turn on the stage; the spawning itself is polled on each frame.
class GM_STATE_MONKEYSPAWN : public SingleTurnState<GM_STATE_MONKEYSPAWN, TURN_MONKEYSPAWN> {
    void OnEnter(GameManager& gm) override;
    void OnExecute(GameManager& gm) override { gm.ExecuteMonkeySpawn(); }
};

class GM_STATE_MOVE_INDIAN : public SingleTurnState<GM_STATE_MOVE_INDIAN, TURN_MOVE_INDIAN> {
    void OnExecute(GameManager& gm) override { gm.ExecuteRoad(); }
};

// The bombs' move is counted on entry and so once per visit, while ExecuteTimeBomb is polled on
// each frame. Moving the count into OnExecute would charge a move per frame.
class GM_STATE_TIMEBOMB : public SingleTurnState<GM_STATE_TIMEBOMB, TURN_TIMEBOMB> {
    void OnEnter(GameManager& gm) override;
    void OnExecute(GameManager& gm) override { gm.ExecuteTimeBomb(); }
};

class GM_STATE_BOTTLE : public SingleTurnState<GM_STATE_BOTTLE, TURN_BOTTLE> {
    void OnEnter(GameManager& gm) override { gm.ExecuteBottle(); }
};

// Polled, because the end of the wait depends on flights that finish at their own time.
class GM_STATE_WAIT_MISSION_END : public SingleTurnState<GM_STATE_WAIT_MISSION_END, TURN_WAIT_MISSION_END> {
    void OnExecute(GameManager& gm) override { gm.ExecuteWaitMissionEnd(); }
};

class GM_STATE_CLEAR_GAME_STAGE : public SingleTurnState<GM_STATE_CLEAR_GAME_STAGE, TURN_CLEAR_GAME_STAGE> {
    void OnEnter(GameManager& gm) override { gm.ExecuteClearGameStage(); }
};

class GM_STATE_CLEAR : public SingleTurnState<GM_STATE_CLEAR, TURN_CLEAR> {
    void OnEnter(GameManager& gm) override { gm.ExecuteClear(); }
};

// Runs once on entry, as for the two clear states above; updates spent here do nothing more.
class GM_STATE_FAIL : public SingleTurnState<GM_STATE_FAIL, TURN_FAIL> {
    void OnEnter(GameManager& gm) override { gm.ExcuteFail(); }
};

class GM_STATE_DETECT_SWAP : public SingleTurnState<GM_STATE_DETECT_SWAP, TURN_DETECT_SWAP> {
    void OnExecute(GameManager& gm) override { gm.ExecuteDetectSwap(); }
};

class GM_STATE_SHUFFLE : public SingleTurnState<GM_STATE_SHUFFLE, TURN_SHUFFLE> {
    void OnEnter(GameManager& gm) override { gm.ExecuteShuffle(); }
};

// The hint is offered once per entry, not on each frame.
class GM_STATE_IDLE : public SingleTurnState<GM_STATE_IDLE, TURN_IDLE> {
    void OnEnter(GameManager& gm) override;
    void OnExecute(GameManager& gm) override { gm.ExecuteIdle(); }
};

// Ended by the pieces' animations.
class GM_STATE_SWAP : public SingleTurnState<GM_STATE_SWAP, TURN_SWAP> {};

// Passes the elapsed time along, so the wait can depend on how long it has lasted.
class GM_STATE_WAIT_STABLE : public SingleTurnState<GM_STATE_WAIT_STABLE, TURN_WAIT_STABLE> {
    void OnExecute(GameManager& gm) override { gm.ExecuteWaitStable(m_fElapsed); }
};
