/*
 * Turns an atlas text and a skeleton's JSON into the lookup data that skeleton nodes draw from.
 * The atlas comes first: it cuts its pages into named frames, and the loader built on it finds the
 * frame for each attachment in the JSON. SkeletonData::load then reads bones, slots, skins and
 * animations in that order, since later parts name earlier ones and those names become indices
 * here. A missing page or a lack of bones fails the whole load, while a single missing region
 * costs only its attachment.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

using Property = SkeletonAnimation::Property;

// One owner's timelines are appended in this order, whatever their order in the JSON.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"rotate", Property::Rotate}, {"translate", Property::Translate},   {"scale", Property::Scale},
    {"color", Property::Color},   {"attachment", Property::Attachment},
};

// A linear search in which the first of several equal names wins; -1 when none matches.
template <class Named>
int indexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Vec2 readPosition(const Value& json, float scale) {
    return Vec2{json["x"].number(), json["y"].number()} * scale;
}
// Scales are ratios, so unlike positions they are not multiplied by the load scale.
Vec2 readScale(const Value& json) {
    return {json["scaleX"].number(1), json["scaleY"].number(1)};
}

// Fills only what the property uses: one value for an angle, two for a translation or a scale,
// four for a colour, a name for an attachment. The remaining values stay 0.
SkeletonAnimation::Key readKey(const Value& json, Property property, float scale) {
    SkeletonAnimation::Key key;
    key.time = json["time"].number();
    const Vec2 offset = readPosition(json, scale);
    const Color color = json["color"].color();
    switch (property) {
        case Property::Rotate: key.values = {json["angle"].number()}; break;
        case Property::Translate: key.values = {offset.x, offset.y}; break;
        // Read from the JSON again because offset already carries the load scale: at 0.5, an x of
        // 2 is a translation of 1 but still a scale of 2.
        case Property::Scale: key.values = {json["x"].number(1), json["y"].number(1)}; break;
        case Property::Color: key.values = channelsOf(color); break;
        case Property::Attachment: key.attachment = json["name"].text(); break;
    }
    const Value& curve = json["curve"];
    key.stepped = curve.text() == "stepped";
    if (!curve.empty()) {
        key.curve = {curve.at(0).number(), curve.at(1).number(), curve.at(2).number(1), curve.at(3).number(1)};
    }
    return key;
}

// `ofBones` says whether the owner is a bone or a slot; a timeline of the other sort is skipped.
void readTimelines(const Value& owner, int index, bool ofBones, float scale, SkeletonAnimation& animation) {
    for (const auto& [name, property] : kProperties) {
        const Value& keys = owner[name];
        // An owner with an unknown name arrives as -1 and is skipped. The last test needs the enum
        // to list the bone properties before Color: a slot's "rotate" compares false with true and
        // is dropped. Rejecting empty keys also protects back() below.
        if (index < 0 || keys.empty() || ofBones != (property < Property::Color)) continue;
        SkeletonAnimation::Timeline timeline{property, index, {}};
        for (const Value& key : keys.items()) timeline.keys.push_back(readKey(key, property, scale));
        // Takes the last key as the latest, so keys must be in order of time. Timelines ending at
        // 0.5 and 1.2 make a duration of 1.2.
        animation.duration = std::max(animation.duration, timeline.keys.back().time);
        animation.timelines.push_back(std::move(timeline));
    }
}

}  // namespace

RefPtr<SkeletonAtlas> SkeletonAtlas::load(const std::string& file) {
    const std::optional<std::string> text = files().read(file);
    if (!text) return nullptr;

    auto atlas = makeRef<SkeletonAtlas>();
    // Turns picture pixels into view units: at a content scale of 2, a region 100 pixels wide
    // becomes 50.
    const float unit = 1 / view().contentScale();
    Texture* page = nullptr;
    std::string region;
    int x = 0, y = 0, width = 0, height = 0;
    std::istringstream lines(*text);
    // A blank line ends a page, and the next line names another page's picture. After that a line
    // without a colon names a region, and of the lines with one only xy and size are used.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            page = nullptr;
        } else if (!page) {
            page = textures().load(Files::besideFile(line, file));
            if (!page) return nullptr;
            // A size line before the page's first region then belongs to no region and is passed
            // over.
            region.clear();
        } else if (line.find(':') == std::string::npos) {
            region = line;
        } else if (std::sscanf(line.c_str(), " xy: %d, %d", &x, &y) == 2) {
            // Kept until the size line, which makes the frame, so xy must come before size.
            continue;
        } else if (!region.empty() && std::sscanf(line.c_str(), " size: %d, %d", &width, &height) == 2) {
            const Rect rect{Vec2{x, y} * unit, Size{width, height} * unit};
            atlas->regions_[region] = makeRef<SpriteFrame>(region, page, rect);
        }
    }
    return atlas;
}

SpriteFrame* SkeletonAtlas::findRegion(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second.get();
}

RefPtr<RegionAttachment> AttachmentLoader::read(const Value& json, float scale) const {
    // The key names the attachment, while a path, when present, names the region, so several
    // attachments can share one picture.
    const std::string& path = json["path"].isNull() ? json.key() : json["path"].text();
    SpriteFrame* region = atlas_ ? atlas_->findRegion(path) : nullptr;
    if (!region) {
        reportMissing("skeleton region " + path);
        return nullptr;
    }
    // Undoes the atlas's division, so the fallback is in the same measure as a width in the JSON:
    // 100 pixels stored as 50 at a content scale of 2 are 100 again, and a load scale of 0.5 then
    // makes 50.
    const Size pixels = region->rect.size() * view().contentScale();
    auto attachment = makeRef<RegionAttachment>();
    attachment->name = json.key();
    attachment->region = region;
    attachment->position = readPosition(json, scale);
    attachment->scale = readScale(json);
    attachment->rotation = json["rotation"].number();
    attachment->size = Size{json["width"].number(pixels.width), json["height"].number(pixels.height)} * scale;
    return attachment;
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& jsonFile, const AttachmentLoader& loader, float scale) {
    const Value json = Value::parseJson(files().read(jsonFile).value_or(""));
    if (json["bones"].empty()) {
        reportMissing(jsonFile);
        return nullptr;
    }
    auto data = makeRef<SkeletonData>();
    data->file = jsonFile;
    for (const Value& bone : json["bones"].items()) {
        // The parent is sought among the bones read so far, so a parent listed after its child is
        // not found and the child gets -1, like a root.
        data->bones.push_back({bone["name"].text(), indexByName(data->bones, bone["parent"].text()),
                               readPosition(bone, scale), readScale(bone), bone["rotation"].number()});
    }
    for (const Value& slot : json["slots"].items()) {
        // An unknown bone gives -1, raised to 0; the check above guarantees that bone 0 exists.
        data->slots.push_back({slot["name"].text(), std::max(0, indexByName(data->bones, slot["bone"].text())),
                               slot["attachment"].text(), slot["color"].color(), slot["blend"].text() == "additive"});
    }
    for (const Value& skinJson : json["skins"].items()) {
        // One list per slot, empty ones included, because SkeletonNode::findAttachment indexes a
        // skin by slot. The slots must therefore be complete by now.
        Skin& skin = data->skins[skinJson["name"].text()] = Skin(data->slots.size());
        for (const Value& slot : skinJson["attachments"].items()) {
            const int index = data->findSlot(slot.key());
            for (const Value& entry : slot.items()) {
                RefPtr<RegionAttachment> attachment = loader.read(entry, scale);
                if (attachment && index >= 0) skin[index].push_back(std::move(attachment));
            }
        }
    }
    for (const Value& animationJson : json["animations"].items()) {
        SkeletonAnimation& animation = data->animations[animationJson.key()];
        animation.name = animationJson.key();
        for (const Value& bone : animationJson["bones"].items()) {
            readTimelines(bone, indexByName(data->bones, bone.key()), true, scale, animation);
        }
        for (const Value& slot : animationJson["slots"].items()) {
            readTimelines(slot, data->findSlot(slot.key()), false, scale, animation);
        }
    }
    return data;
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexByName(slots, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

}  // namespace engine
