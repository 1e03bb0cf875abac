/*
 * Builds transforms from their parts, maps rectangles through them and inverts them.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::from(Vec2 translation, float radians, Vec2 scale) {
    if (radians == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const Vec2 axis = Vec2::fromAngle(radians);
    return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, translation.x, translation.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values add up each side's reach along an axis: a 10 by 4 box turned a quarter
    // becomes 4 by 10.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {center - size.center(), size};
}

Transform Transform::inverse() const {
    constexpr float kNowhere = 1e9f;
    const float det = a * d - b * c;
    // A zero scale on either axis lands here, avoiding division by zero.
    if (det == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
