/*
 * Lays points along the node's path in update() and joins them into a textured ribbon in draw().
 * Points run from oldest to newest, and each one fades by its own age.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float stroke, Color color, const std::string& image)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), stroke_(stroke), texture_(textures().load(image)) {
    setColor(color);
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    // With a fade of 0.5 s, a step of 0.1 s takes 0.2 off each life.
    for (Point& point : points_) point.life -= seconds / fadeSeconds_;
    std::erase_if(points_, [](const Point& point) { return point.life <= 0; });
    if (points_.empty() || points_.back().position.distance(position()) >= minSegment_) {
        points_.push_back({position(), 1});
    }
}

void MotionStreak::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (!texture_ || points_.size() < 2) return;
    // Points are in the parent's space, so the node's own transform is taken off; otherwise the
    // whole trail would move along with the node.
    const Transform parentToWorld = toWorld * toParentTransform().inverse();
    const std::size_t last = points_.size() - 1;

    // The two vertices across the ribbon at a point.
    auto rung = [&](std::size_t i) {
        const Point& point = points_[i];
        // The direction runs from the previous point to the next, or uses the point itself at
        // either end. Neighbouring pieces share a rung, which leaves no gaps at bends.
        const Vec2 way = (points_[std::min(i + 1, last)].position - points_[i == 0 ? 0 : i - 1].position).normalized();
        const Vec2 side = Vec2{-way.y, way.x} * (stroke_ / 2);
        // Runs from 0 at the oldest point to 1 at the newest; last is at least 1 here.
        const float v = static_cast<float>(i) / static_cast<float>(last);
        const Color tint = blend(kTransparent, premultiplied(color), point.life);
        return std::array{Vertex{parentToWorld.apply(point.position + side), {0, v}, tint},
                          Vertex{parentToWorld.apply(point.position - side), {1, v}, tint}};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const auto from = rung(i), to = rung(i + 1);
        renderer.draw({texture_.get()}, {from[0], from[1], to[0], to[1]});
    }
}

}  // namespace engine
