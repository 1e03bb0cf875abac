// A node that wraps one skeleton and hears when its animations complete: the base of every skeleton with named motions.
#pragma once

#include <string_view>

#include "engine/Engine.h"

class SkeletonView : public engine::Node {
public:
    void SetFlipX(bool flip);
    // Routes the skeleton's completions to AnimationEnd.
    void AnimationEndListener();
    // An animation on `track` has completed one run.
    virtual void AnimationEnd(int /*track*/) {}

    bool IsPlaying(int track, std::string_view animation) const;
    engine::SkeletonNode* GetSkeleton() const { return m_pSkeleton; }

protected:
    // Replaces the skeleton by a new one of that eSKELETON_KIND, in its setup pose.
    void ResetSkeleton(int kind, int z = 0);
    void PlayOnce(int track, const char* animation);
    void PlayLoop(int track, const char* animation);

    engine::SkeletonNode* m_pSkeleton = nullptr;
};
