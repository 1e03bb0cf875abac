// Owns the skeleton data sets, each loaded once and shared by every node made from it.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <string>

#include "engine/Engine.h"

enum eSKELETON_KIND {
    SKELETON_PIECE,
    SKELETON_INDIAN,
    SKELETON_FLAG,
    SKELETON_HAMMER,
    SKELETON_GIRL,
    SKELETON_WATER,
    SKELETON_DOLPHIN,
    SKELETON_LOCK,
    SKELETON_HIDDEN_1,
    SKELETON_HIDDEN_2,
    SKELETON_HIDDEN_3,
    SKELETON_EVENT_STONE,
    SKELETON_EVENT_BOTTLE,
    SKELETON_KIND_COUNT
};

class SpineMgr {
public:
    SpineMgr() = delete;

    // Loads the sets that the first screens need, so that they do not stall.
    static void sInitSkeletonData();
    static void sReleaseSkeletonData();

    // Null for an unknown kind, and for one whose files cannot be read; the next request tries those again.
    static engine::SkeletonData* sGetSkeletonData(int kind);
};
