// The shared, unchanging half of a skeleton: bones, slots, skins of region attachments, and keyed animations, read
// from an atlas file and a JSON file in a subset of the Spine format. Angles are counter-clockwise degrees.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/render/Texture.h"

namespace engine {

class SkeletonAtlas : public Ref {
public:
    // Null, and reported, when the file or a page's picture is missing.
    static RefPtr<SkeletonAtlas> load(const std::string& file);
    SpriteFrame* findRegion(const std::string& name) const;

private:
    std::map<std::string, RefPtr<SpriteFrame>> regions_;
};

// A picture hung on a slot's bone by its centre.
struct RegionAttachment : Ref {
    std::string name;
    RefPtr<SpriteFrame> region;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Size size;
};

// Makes a skeleton's attachments from the regions of an atlas.
class AttachmentLoader : public Ref {
public:
    explicit AttachmentLoader(RefPtr<SkeletonAtlas> atlas) : atlas_(std::move(atlas)) {}
    // Null when the atlas lacks the region.
    RefPtr<RegionAttachment> read(const Value& json, float scale) const;

private:
    RefPtr<SkeletonAtlas> atlas_;
};

// A colour as the four values of a key, each from 0 to 255.
inline std::array<float, 4> channelsOf(Color c) {
    return {c.r * 1.f, c.g * 1.f, c.b * 1.f, c.a * 1.f};
}

struct SkeletonAnimation {
    enum class Property { Rotate, Translate, Scale, Color, Attachment };
    struct Key {
        float time = 0;
        std::array<float, 4> values{};
        std::string attachment;
        bool stepped = false;
        std::optional<std::array<float, 4>> curve;  // the two control points of the way to the next key
    };
    struct Timeline {
        Property property;
        int index;  // of a bone or of a slot
        std::vector<Key> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

class SkeletonData : public Ref {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        Color color;
        bool additive = false;
    };
    // For each slot, its attachments.
    using Skin = std::vector<std::vector<RefPtr<RegionAttachment>>>;

    // Lengths are multiplied by `scale`. Null, and reported, when the file is missing or malformed.
    static RefPtr<SkeletonData> load(const std::string& jsonFile, const AttachmentLoader& loader, float scale);

    // -1 or null when there is none.
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;

    std::string file;
    std::vector<Bone> bones;  // parents first
    std::vector<Slot> slots;  // in drawing order
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;
};

}  // namespace engine
