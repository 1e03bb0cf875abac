/*
 * Loads skeleton sets by kind and puts plain pictures into their slots. sGetSkeletonData hands out
 * the stored set or has sLoad read it, while sRegionWithTexture takes an attachment from one cache
 * and its texture from another. All the caches are static, so everything they hold is shared until
 * sReleaseSkeletonData drops it.
 */
#include "Classes/screen/skeletons/SpineMgr.h"

namespace {

struct SkeletonFile {
    const char* name;
    float scale;
};

// By eSKELETON_KIND.
constexpr std::array<SkeletonFile, SKELETON_KIND_COUNT> kFiles = {{
    {"piece", 0.5f},
    {"indian", 0.5f},
    {"flag_p", 0.5f},
    {"hammer", 0.5f},
    {"girl", 0.5f},
    {"water", 1.f},
    {"dolphin", 0.7f},
    {"lock", 0.5f},
    {"hidden1", 0.5f},
    {"hidden2", 0.5f},
    {"hidden3", 0.5f},
    {"event1", 0.5f},
    {"event_bottle", 0.5f},
}};

}  // namespace

void SpineMgr::sInitSkeletonData() {
    for (const eSKELETON_KIND kind : {SKELETON_PIECE, SKELETON_HAMMER, SKELETON_GIRL}) sLoad(kind);
}

void SpineMgr::sReleaseSkeletonData() {
    s_pSkeletonData = {};
    s_pAtlas = {};
    s_pAttachmentLoader = {};
    s_SpineTextureMap.clear();
    s_AtlasPageMap.clear();
}

engine::SkeletonData* SpineMgr::sGetSkeletonData(int kind) {
    // The kind indexes the arrays, so SKELETON_KIND_COUNT itself is already out of range.
    if (kind < 0 || kind >= SKELETON_KIND_COUNT) return nullptr;
    return s_pSkeletonData[kind] ? s_pSkeletonData[kind].get() : sLoad(static_cast<eSKELETON_KIND>(kind));
}

engine::SkeletonData* SpineMgr::sLoad(eSKELETON_KIND kind) {
    const std::string stem = std::string("spine/") + kFiles[kind].name;
    // The old data and loader go first, so a failed atlas leaves the kind empty, never half old
    // and half new. The rest is built in order of need: the loader reads from the atlas, the data
    // through the loader.
    s_pSkeletonData[kind].reset();
    s_pAttachmentLoader[kind].reset();
    s_pAtlas[kind] = engine::SkeletonAtlas::load(stem + ".atlas");
    if (!s_pAtlas[kind]) return nullptr;
    s_pAttachmentLoader[kind] = engine::makeRef<engine::AttachmentLoader>(s_pAtlas[kind]);
    s_pSkeletonData[kind] = engine::SkeletonData::load(stem + ".json", *s_pAttachmentLoader[kind], kFiles[kind].scale);
    return s_pSkeletonData[kind].get();
}

bool SpineMgr::sRegionWithTexture(int kind, engine::SkeletonNode* skeleton, const char* slotName, const char* image) {
    if (!skeleton->hasSlot(slotName)) return false;
    engine::RegionAttachment* attachment =
        sGetRegionAttachment(kind, skeleton->slotAttachment(slotName), slotName, image);
    // Without an attachment the slot is not touched and goes on showing what it had.
    return attachment && skeleton->setSlotAttachment(slotName, attachment);
}

engine::RegionAttachment* SpineMgr::sGetRegionAttachment(int kind, const engine::RegionAttachment* current,
                                                         const char* name, const char* image) {
    // One attachment serves every request with the same kind, picture and slot, so the placement
    // copied from `current` on the first request holds for the later ones.
    const SPINE_KEY key{kind, image, name};
    if (const auto cached = s_SpineTextureMap.find(key); cached != s_SpineTextureMap.end()) {
        return cached->second.attachment.get();
    }
    engine::Texture* page = sGetAtlasPage(image);
    if (!page) return nullptr;

    const auto attachment = engine::makeRef<engine::RegionAttachment>();
    attachment->name = name;
    attachment->size = page->contentSize();
    attachment->region = engine::makeRef<engine::SpriteFrame>(image, page, engine::Rect{{}, page->contentSize()});
    if (current) {
        attachment->position = current->position;
        attachment->scale = current->scale;
        attachment->rotation = current->rotation;
    }
    s_SpineTextureMap[key] = {attachment->region, attachment};
    return attachment.get();
}

engine::Texture* SpineMgr::sGetAtlasPage(const char* image) {
    // A new name inserts a null entry. If the load fails the entry stays null, and the next call
    // tries again.
    engine::RefPtr<engine::Texture>& page = s_AtlasPageMap[image];
    if (!page) page = engine::textures().load(image);
    return page.get();
}
