/*
 * Computes a skeleton's pose. reset() must come first; apply() and release() then mix values into
 * what is there, so their order matters, and placeBones() turns the result into world transforms,
 * which go stale until it runs again. Bone values are offsets from the setup pose, while slot
 * colours are absolute. The skeleton data and the attachment names are borrowed and must outlive
 * their use here.
 */
#include "engine/skeleton/Pose.h"

namespace engine {
namespace {

using Key = SkeletonAnimation::Key;
using Property = SkeletonAnimation::Property;
using Timeline = SkeletonAnimation::Timeline;

// The height of a timing curve above `x`, found by bisection.
float curveAt(const std::array<float, 4>& curve, float x) {
    constexpr int kHalvings = 12;
    auto cubic = [](float c1, float c2, float s) { return 3 * (1 - s) * s * ((1 - s) * c1 + s * c2) + s * s * s; };
    float s = 0.5f, step = 0.25f;
    // Bisection needs the horizontal cubic to rise with s, as it does for control points between 0
    // and 1. Twelve halvings bring s within 1/8192.
    for (int i = 0; i < kHalvings; ++i, step /= 2) s += cubic(curve[0], curve[2], s) < x ? step : -step;
    return cubic(curve[1], curve[3], s);
}

void mixInto(std::array<float, 4>& values, const std::array<float, 4>& to, float weight) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += (to[i] - values[i]) * weight;
}

}  // namespace

void Pose::reset(const SkeletonData& data) {
    data_ = &data;
    bones_.assign(data.bones.size(), {});
    slots_.clear();
    for (const SkeletonData::Slot& slot : data.slots) slots_.push_back({channelsOf(slot.color), slot.attachment});
}

Pose::Values& Pose::valuesOf(const Timeline& timeline) {
    switch (timeline.property) {
        case Property::Rotate: return bones_[timeline.index].rotate;
        case Property::Translate: return bones_[timeline.index].translate;
        case Property::Scale: return bones_[timeline.index].scale;
        default: return slots_[timeline.index].color;
    }
}

void Pose::apply(const SkeletonAnimation& animation, float time, float weight) {
    for (const Timeline& timeline : animation.timelines) {
        const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Key::time);
        // Before its first key a timeline changes nothing. The search needs the keys in order of
        // time.
        if (next == timeline.keys.begin()) continue;
        const Key& key = *std::prev(next);
        if (timeline.property == Property::Attachment) {
            // Names cannot be mixed, so any weight switches at once.
            slots_[timeline.index].attachment = key.attachment;
            continue;
        }
        Values values = key.values;
        if (next != timeline.keys.end() && !key.stepped) {
            // The divisor is above zero, because next->time is later than `time` and key.time is
            // not. Keys at 1 and 3 give t = 0.25 at time 1.5.
            const float t = (time - key.time) / (next->time - key.time);
            mixInto(values, next->values, key.curve ? curveAt(*key.curve, t) : t);
        }
        mixInto(valuesOf(timeline), values, weight);
    }
}

void Pose::release(const SkeletonAnimation& animation, const SkeletonAnimation& except, float weight) {
    for (const Timeline& timeline : animation.timelines) {
        auto same = [&](const Timeline& t) { return t.property == timeline.property && t.index == timeline.index; };
        // What `except` also keys is left to it and not pulled toward the setup pose.
        if (std::ranges::any_of(except.timelines, same)) continue;
        switch (timeline.property) {
            case Property::Attachment:
                slots_[timeline.index].attachment = data_->slots[timeline.index].attachment;
                break;
            case Property::Color:
                mixInto(valuesOf(timeline), channelsOf(data_->slots[timeline.index].color), weight);
                break;
            // Scale rests at 1, rotation and translation at 0: a weight of 0.5 takes a scale of
            // 1.5 to 1.25.
            case Property::Scale: mixInto(valuesOf(timeline), Bone{}.scale, weight); break;
            default: mixInto(valuesOf(timeline), {}, weight);
        }
    }
}

void Pose::placeBones(const Transform& rootToWorld) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::Bone& setup = data_->bones[i];
        Bone& bone = bones_[i];
        const Transform local = Transform::from(setup.position + Vec2{bone.translate[0], bone.translate[1]},
                                                toRadians(setup.rotation + bone.rotate[0]),
                                                {setup.scale.x * bone.scale[0], setup.scale.y * bone.scale[1]});
        // Parents must come before their children in the data, or a child would use its parent's
        // previous toWorld.
        bone.toWorld = (setup.parent < 0 ? rootToWorld : bones_[setup.parent].toWorld) * local;
    }
}

Color Pose::slotColor(int slot) const {
    // A curve can overshoot its keys, and converting an out-of-range float to an integer is
    // undefined.
    auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(slots_[slot].color[i], 0.f, 255.f)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
