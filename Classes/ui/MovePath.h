#pragma once

#include <vector>

#include "Classes/ui/CarriedMove.h"

// Moves a node through a list of points in straight lines, giving each segment the same time. Without points the node
// stays put.
class MovePath : public CarriedMove {
public:
    static MovePath* create(float duration, std::vector<engine::Vec2> points);
    void initWithDuration(float duration, std::vector<engine::Vec2> points);

private:
    void onStart() override;
    engine::Vec2 GetPointAt(float t) const override;

    std::vector<engine::Vec2> m_Points;
    engine::Vec2 m_StartPos;
};
