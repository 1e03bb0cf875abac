// A fading ribbon along the way that the node has been moved in its parent.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    // The picture's width lies across the ribbon, its top at the tail.
    MotionStreak(float fadeSeconds, float minSegment, float stroke, Color color, const std::string& image);

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    struct Point {
        Vec2 position;
        float life;  // 1 when laid, 0 when gone
    };

    float fadeSeconds_;
    float minSegment_;
    float stroke_;
    RefPtr<Texture> texture_;
    std::vector<Point> points_;
};

}  // namespace engine
