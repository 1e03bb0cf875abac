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

// Names a picture that was put into a slot of a skeleton kind.
struct SPINE_KEY {
    int kind;
    std::string image;
    std::string attachment;

    auto operator<=>(const SPINE_KEY&) const = default;
};

struct stSpine_Texture {
    engine::RefPtr<engine::SpriteFrame> region;
    engine::RefPtr<engine::RegionAttachment> attachment;
};

class SpineMgr {
public:
    SpineMgr() = delete;

    // Loads the sets that the first screens need, so that they do not stall.
    static void sInitSkeletonData();
    static void sReleaseSkeletonData();

    // Null for an unknown kind, and for one whose files cannot be read; the next request tries those again.
    static engine::SkeletonData* sGetSkeletonData(int kind);

    // Each of these reads its kind anew. The set it replaces lives on until the last node made from it has gone.
    static engine::SkeletonData* sGetSkeletonDataPiece() { return sLoad(SKELETON_PIECE); }
    static engine::SkeletonData* sGetSkeletonDataIndian() { return sLoad(SKELETON_INDIAN); }
    static engine::SkeletonData* sGetSkeletonDataFlag_P() { return sLoad(SKELETON_FLAG); }
    static engine::SkeletonData* sGetSkeletonDataHammer() { return sLoad(SKELETON_HAMMER); }
    static engine::SkeletonData* sGetSkeletonDataClear() { return sLoad(SKELETON_GIRL); }
    static engine::SkeletonData* sGetSkeletonDataOceanWater() { return sLoad(SKELETON_WATER); }
    static engine::SkeletonData* sGetSkeletonDataDolphin() { return sLoad(SKELETON_DOLPHIN); }
    static engine::SkeletonData* sGetSkeletonDataLock() { return sLoad(SKELETON_LOCK); }
    static engine::SkeletonData* sGetSkeletonDataHidden_1() { return sLoad(SKELETON_HIDDEN_1); }
    static engine::SkeletonData* sGetSkeletonDataHidden_2() { return sLoad(SKELETON_HIDDEN_2); }
    static engine::SkeletonData* sGetSkeletonDataHidden_3() { return sLoad(SKELETON_HIDDEN_3); }
    static engine::SkeletonData* sGetSkeletonDatEventStone() { return sLoad(SKELETON_EVENT_STONE); }
    static engine::SkeletonData* sGetSkeletonDatEventBottle() { return sLoad(SKELETON_EVENT_BOTTLE); }

    // Shows a plain picture file in a slot. False when the slot or the picture is missing.
    static bool sRegionWithTexture(int kind, engine::SkeletonNode* skeleton, const char* slotName, const char* image);
    // A new attachment is placed like `current`, what the slot shows now (which may be nothing).
    static engine::RegionAttachment* sGetRegionAttachment(int kind, const engine::RegionAttachment* current,
                                                          const char* name, const char* image);
    static engine::Texture* sGetAtlasPage(const char* image);
    static void sTestDeleteSkin() {}

private:
    template <class T>
    using PerKind = std::array<engine::RefPtr<T>, SKELETON_KIND_COUNT>;

    static engine::SkeletonData* sLoad(eSKELETON_KIND kind);

    static inline PerKind<engine::SkeletonData> s_pSkeletonData;
    static inline PerKind<engine::SkeletonAtlas> s_pAtlas;
    static inline PerKind<engine::AttachmentLoader> s_pAttachmentLoader;
    static inline std::map<SPINE_KEY, stSpine_Texture> s_SpineTextureMap;
    static inline std::map<std::string, engine::RefPtr<engine::Texture>> s_AtlasPageMap;
};
