#pragma once

#include <functional>

#include "engine/Engine.h"

// A move that calls back when it stops, whether it has arrived or was stopped early.
class MyMoveTo : public engine::MoveTo {
public:
    static MyMoveTo* create(float duration, engine::Vec2 position, std::function<void()> callback) {
        return engine::create<MyMoveTo>(duration, position, std::move(callback));
    }
    MyMoveTo(float duration, engine::Vec2 position, std::function<void()> callback)
        : MoveTo(duration, position), m_fnOnStop(std::move(callback)) {}

    MyMoveTo* clone() const { return create(duration(), destination(), m_fnOnStop); }

private:
    void onStop(engine::Node&) override {
        if (m_fnOnStop) m_fnOnStop();
    }

    std::function<void()> m_fnOnStop;
};
