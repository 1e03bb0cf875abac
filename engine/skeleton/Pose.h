// Where a skeleton's bones are and what its slots show at one moment: the setup pose with animations laid over it.
#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Pose {
public:
    void reset(const SkeletonData& data);
    // Moves what the animation keys toward its value at `time`; all the way for a weight of 1.
    void apply(const SkeletonAnimation& animation, float time, float weight);
    // Moves what the animation keys back toward the setup pose.
    void release(const SkeletonAnimation& animation, const SkeletonAnimation& except, float weight);
    void placeBones(const Transform& rootToWorld);

    const Transform& boneToWorld(int bone) const { return bones_[bone].toWorld; }
    Color slotColor(int slot) const;
    std::string_view slotAttachment(int slot) const { return slots_[slot].attachment; }

private:
    using Values = std::array<float, 4>;
    // Relative to the setup pose.
    struct Bone {
        Values rotate{}, translate{}, scale{1, 1};
        Transform toWorld;
    };
    struct Slot {
        Values color;
        std::string_view attachment;
    };

    Values& valuesOf(const SkeletonAnimation::Timeline& timeline);

    const SkeletonData* data_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
