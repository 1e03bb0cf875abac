// A small state machine for an owner of any type. The states are shared objects that outlive it.
#pragma once

template <typename Owner>
class State {
public:
    virtual ~State() = default;
    virtual void Enter(Owner* owner, int previousId) = 0;
    virtual void Execute(Owner* owner, float dt) = 0;
    virtual void Exit(Owner* owner) = 0;
    virtual bool OnMessage(Owner* owner, int message) = 0;
    virtual void SetType(int id) = 0;
    virtual int GetType() const = 0;
};

template <typename Owner>
class StateMachine {
public:
    StateMachine(Owner* owner, State<Owner>* first) : m_pOwner(owner), m_pCurrent(first), m_pPrevious(first) {
        first->Enter(owner, first->GetType());
    }
    virtual ~StateMachine() = default;

    // Takes effect at once, also when called from a state's own Enter or Execute.
    void ChangeState(State<Owner>* next) {
        m_pPrevious = m_pCurrent;
        m_pCurrent->Exit(m_pOwner);
        m_pCurrent = next;
        next->Enter(m_pOwner, m_pPrevious->GetType());
    }

    void Update(float dt) { m_pCurrent->Execute(m_pOwner, dt); }

private:
    Owner* m_pOwner;
    State<Owner>* m_pCurrent;
    State<Owner>* m_pPrevious;
};
