/*
 * Turns a tree of elements into a JSON skeleton and the text of its atlas. The constructor does
 * all the reading, child by child in source order, and json() and atlasText() only print what it
 * gathered. Names are looked up in boneNames_ and looksOfLayer_ at the moment of use, so a bone
 * must stand before the layers that hang on it, a layer before what it wears, and a look before
 * the animation that shows it. Plain faults start as std::invalid_argument, and reading() adds the
 * place of the element.
 */
#include "tools/pack/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "tools/pack/art/ArtLibrary.h"
#include "tools/pack/markup/Expression.h"
#include "tools/pack/skeleton/Keys.h"

namespace pack {
namespace {

using json98::Json;

constexpr char kRootBone[] = "root";
constexpr char kDefaultSkin[] = "default";
constexpr char kUsualLook[] = "usual";
// In `show`, this word becomes a null attachment name and is not looked up among the layer's
// looks.
constexpr char kNoLook[] = "none";

void require(bool isKnown, const std::string& what, const std::string& name) {
    if (!isKnown) throw std::invalid_argument("there is no " + what + " '" + name + "'");
}

// A misspelt attribute is a fault here, where it would otherwise be ignored and its default used.
void allowOnly(const XmlNode& element, std::initializer_list<std::string_view> attributes) {
    for (const auto& [name, value] : element.attributes) {
        require(std::ranges::count(attributes, name) > 0, "<" + element.name + "> attribute", name);
    }
}

// Runs `read`, and blames the element for its faults.
void reading(const XmlNode& element, const auto& read) {
    try {
        read();
    } catch (const std::invalid_argument& fault) {
        throw Error(element.place, fault.what());
    }
}

// White at an opacity, as "rrggbbaa".
std::string veil(const std::string& opacity) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The clamp keeps alpha within 0 to 255, so two digits are enough. An opacity of .5 gives
    // 127.5, rounded to 128, which is written as "80".
    const long alpha = std::lround(std::clamp(toNumber(opacity), 0., 1.) * 255);
    return std::string("ffffff") + kDigits[alpha / 16] + kDigits[alpha % 16];
}

// `describe` gives the members that stand for a key's value.
void addTimeline(Json& owner, const std::string& name, const std::string* keys, double seconds, const auto& describe) {
    // Without the attribute the owner stays as it was. addAnimation() relies on this: an owner
    // that is still null had no timelines at all.
    if (!keys) return;
    Json::array timeline;
    for (const Key& key : parseKeys(*keys, seconds)) {
        Json entry = describe(key.value);
        entry["time"] = key.time;
        // An even pace is written by leaving the curve out.
        if (!key.curve.is_null()) entry["curve"] = key.curve;
        timeline.push_back(std::move(entry));
    }
    owner[name] = std::move(timeline);
}

}  // namespace

Skeleton::Skeleton(const XmlNode& element) : atlas_(picturesIn(element)), loadScale_(1) {
    // The scale must be known before any child is added, because offset() and wear() divide by it.
    // It is read here and not in the initialiser list so that a bad number is blamed on the
    // element.
    reading(element, [&] { loadScale_ = toNumber(element.get("loaded-at", ".5")); });
    bones_.push_back(Json::object{{"name", kRootBone}});
    // With the root among the names, a layer can hang on it and no other bone can take its name.
    boneNames_.insert(kRootBone);
    for (const XmlNode& child : element.children) reading(child, [&] { add(child); });
}

void Skeleton::add(const XmlNode& element) {
    if (element.name == "bone") return addBone(element, kRootBone);
    if (element.name == "layer") return addLayer(element);
    if (element.name == "animation") return addAnimation(element);
    // There is nothing left to do, as the constructor has already passed the whole element to
    // picturesIn() for the atlas.
    if (element.name == "picture") return;
    require(element.name == "skin" || element.name == "wear", "element", element.name);

    const bool isSkin = element.name == "skin";
    // A <wear> outside a skin is handled as a list of one, which dresses the default skin.
    for (const XmlNode& item : isSkin ? element.children : std::vector{element}) {
        reading(item, [&] {
            allowOnly(item, {"layer", "picture", "as", "at", "rotate", "scale"});
            wear(isSkin ? element.get("name") : kDefaultSkin, item.get("layer"), item);
        });
    }
}

void Skeleton::addBone(const XmlNode& bone, const std::string& parent) {
    allowOnly(bone, {"name", "at", "rotate", "scale"});
    const std::string& name = bone.get("name");
    // Names are unique over the whole tree and not just among siblings, since layers and
    // animations refer to a bone by name alone.
    if (!boneNames_.insert(name).second) throw std::invalid_argument("a second bone named " + name);
    Json json = placement(bone);
    json["name"] = name;
    json["parent"] = parent;
    // The bone is stored before its children are read, so a parent precedes its children in the
    // output.
    bones_.push_back(std::move(json));
    for (const XmlNode& child : bone.children) reading(child, [&] { addBone(child, name); });
}

void Skeleton::addLayer(const XmlNode& layer) {
    allowOnly(layer, {"name", "bone", "picture", "opacity", "blend", "at", "rotate", "scale"});
    const std::string& name = layer.get("name");
    // A layer that names no bone hangs on the bone with the layer's own name.
    const std::string bone = layer.get("bone", name);
    require(boneNames_.contains(bone), "bone", bone);
    // The entry starts without looks. It must exist before wear() is called, which accepts known
    // layers only.
    if (!looksOfLayer_.try_emplace(name).second) throw std::invalid_argument("a second layer named " + name);
    // The slot asks for the usual look even if the layer has no picture of its own. A later <wear>
    // without `as` can supply it.
    slots_.push_back(Json::object{{"name", name},
                                  {"bone", bone},
                                  {"attachment", kUsualLook},
                                  {"color", veil(layer.get("opacity", "1"))},
                                  {"blend", layer.get("blend", "normal")}});
    // The layer's `at`, `rotate` and `scale` move this picture only. The slot has no placement, so
    // other looks of the layer do not inherit them.
    if (layer.find("picture")) wear(kDefaultSkin, name, layer);
}

// The engine places a region by its centre, the source by the picture's origin.
void Skeleton::wear(const std::string& skin, const std::string& layer, const XmlNode& element) {
    require(looksOfLayer_.contains(layer), "layer", layer);
    const std::string& name = element.get("picture");
    const auto frame = std::ranges::find(atlas_.frames(), name, [](const auto& f) { return f.picture.name; });
    require(frame != atlas_.frames().end(), "picture", name);

    const Picture& picture = frame->picture;
    // Length in the file for one pixel. With a density of 2 and a load scale of .5 it is 1: a
    // picture of 100 pixels is 50 units wide, written as 100 because loading halves it.
    const double perPixel = 1 / (picture.density * loadScale_);
    Json region = placement(element);
    // The way from the origin to the centre, scaled but not yet turned. For 100 by 40 pixels, an
    // origin at 20, 40 and a perPixel and scale of 1, it is 30 to the right and 20 up.
    const double right = (picture.width / 2. - picture.originX) * perPixel * region["scaleX"].double_value();
    const double up = (picture.originY - picture.height / 2.) * perPixel * region["scaleY"].double_value();
    // placement() has already made the angle counter-clockwise, so the usual rotation formula
    // fits. A quarter turn takes 30, 20 to -20, 30.
    const double turn = region["rotation"].double_value() * std::numbers::pi / 180;
    region["x"] = region["x"].double_value() + right * std::cos(turn) - up * std::sin(turn);
    region["y"] = region["y"].double_value() + right * std::sin(turn) + up * std::cos(turn);
    // The size leaves out the element's scale, which the region carries in scaleX and scaleY.
    region["width"] = picture.width * perPixel;
    region["height"] = picture.height * perPixel;
    // The attachment is keyed by its look, so the path is what links it to the picture in the
    // atlas.
    region["path"] = name;

    const std::string look = element.get("as", kUsualLook);
    // Looks are gathered over all skins: an animation may show a look that only some skins
    // provide.
    looksOfLayer_[layer].insert(look);
    // A second picture for the same skin, layer and look replaces the first.
    skins_[skin][layer][look] = std::move(region);
}

void Skeleton::addAnimation(const XmlNode& animation) {
    const double seconds = toNumber(animation.get("seconds"));
    // Animations of the same name share one entry, and so do several <keys> for one bone or layer.
    // Properties add up, and a property given again replaces its earlier keys.
    Json& json = animations_[animation.get("name")];
    const auto merge = [](Json& into, const Json& timelines) {
        for (const auto& [property, keys] : timelines.object_items()) into[property] = keys;
    };
    for (const XmlNode& keys : animation.children) {
        reading(keys, [&] {
            require(keys.name == "keys", "element", keys.name);
            allowOnly(keys, {"of", "rotate", "move", "scale", "opacity", "show"});
            for (const std::string& name : splitList(keys.get("of"))) {
                // Null means that no bone attribute was given, and then the name need not be a
                // bone. If <keys> has both kinds of attributes, each name must be a bone and a
                // layer.
                if (const Json timelines = boneTimelines(keys, seconds); !timelines.is_null()) {
                    require(boneNames_.contains(name), "bone", name);
                    merge(json["bones"][name], timelines);
                }
                if (keys.find("opacity") || keys.find("show")) {
                    require(looksOfLayer_.contains(name), "layer", name);
                    merge(json["slots"][name], layerTimelines(keys, name, seconds));
                }
            }
        });
    }
}

Json Skeleton::boneTimelines(const XmlNode& keys, double seconds) const {
    Json timelines;
    addTimeline(timelines, "rotate", keys.find("rotate"), seconds, [](const std::string& degrees) {
        // Clockwise in the source, counter-clockwise in the file.
        return Json::object{{"angle", -toNumber(degrees)}};
    });
    addTimeline(timelines, "translate", keys.find("move"), seconds,
                [this](const std::string& pair) { return offset(pair); });
    addTimeline(timelines, "scale", keys.find("scale"), seconds, [](const std::string& pair) {
        const auto [x, y] = toPair(pair);
        return Json::object{{"x", x}, {"y", y}};
    });
    return timelines;
}

Json Skeleton::layerTimelines(const XmlNode& keys, const std::string& layer, double seconds) const {
    Json timelines;
    addTimeline(timelines, "color", keys.find("opacity"), seconds, [](const std::string& opacity) {
        return Json::object{{"color", veil(opacity)}};
    });
    addTimeline(timelines, "attachment", keys.find("show"), seconds, [&](const std::string& look) {
        // at() finds the layer because addAnimation() has checked it.
        require(look == kNoLook || looksOfLayer_.at(layer).contains(look), "look of " + layer + " named", look);
        return Json::object{{"name", look == kNoLook ? Json() : Json(look)}};
    });
    return timelines;
}

Json Skeleton::offset(const std::string& pair) const {
    // At a load scale of .5, 10 to the right and 20 down become x 20 and y -40.
    const auto [x, y] = toPair(pair);
    return Json::object{{"x", x / loadScale_}, {"y", -y / loadScale_}};
}

Json Skeleton::placement(const XmlNode& element) const {
    // Only the position depends on the load scale; angles and scale factors do not. wear() reads
    // these members back to shift a region to its centre.
    Json json = offset(element.get("at", "0"));
    const auto [scaleX, scaleY] = toPair(element.get("scale", "1"));
    json["rotation"] = -toNumber(element.get("rotate", "0"));
    json["scaleX"] = scaleX;
    json["scaleY"] = scaleY;
    return json;
}

std::string Skeleton::json() const {
    Json::array skins;
    for (const auto& [name, attachments] : skins_) {
        skins.push_back(Json::object{{"name", name}, {"attachments", attachments}});
    }
    return Json(Json::object{{"bones", bones_}, {"slots", slots_}, {"skins", skins}, {"animations", animations_}})
        .dump();
}

std::string Skeleton::atlasText(const std::string& pageFile) const {
    std::ostringstream out;
    out << '\n' << pageFile << "\nsize: " << atlas_.width() << ',' << atlas_.height() << '\n';
    // Positions and sizes are in pixels of the page here, unlike the lengths in json().
    for (const auto& [picture, x, y] : atlas_.frames()) {
        out << picture.name << "\n  xy: " << x << ", " << y << "\n  size: " << picture.width << ", " << picture.height
            << '\n';
    }
    return out.str();
}

}  // namespace pack
