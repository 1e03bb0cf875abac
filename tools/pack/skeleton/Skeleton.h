// A <skeleton> element turned into the files that the engine reads. The source has the axes of a picture (units, y
// downwards, angles clockwise); the files have y upwards, angles counter-clockwise and lengths before the load scale.
#pragma once

#include <set>

#include "Classes/core/formats/Json.h"
#include "tools/pack/art/Atlas.h"

namespace pack {

class Skeleton {
public:
    // From a <skeleton> whose templates have been expanded. A name that refers to nothing is an error.
    explicit Skeleton(const XmlNode& element);

    const Atlas& atlas() const { return atlas_; }
    std::string atlasText(const std::string& pageFile) const;
    std::string json() const;

private:
    using Json = json98::Json;

    void add(const XmlNode& element);
    void addBone(const XmlNode& bone, const std::string& parent);
    void addLayer(const XmlNode& layer);
    void wear(const std::string& skin, const std::string& layer, const XmlNode& element);
    void addAnimation(const XmlNode& animation);
    Json boneTimelines(const XmlNode& keys, double seconds) const;
    Json layerTimelines(const XmlNode& keys, const std::string& layer, double seconds) const;

    Json offset(const std::string& pair) const;
    Json placement(const XmlNode& element) const;

    Atlas atlas_;
    double loadScale_;
    Json::array bones_;
    Json::array slots_;
    std::map<std::string, Json> skins_;
    Json animations_;
    std::set<std::string> boneNames_;
    std::map<std::string, std::set<std::string>> looksOfLayer_;
};

}  // namespace pack
