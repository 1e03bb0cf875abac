// The pictures, sheet frames and frame animations that are loaded, by name.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null, and reported, when the file is missing or is no picture.
    Texture* load(const std::string& file);
    // A frame over the whole picture, or null.
    SpriteFrame* loadFrame(const std::string& file);
    void purgeUnused();
    void clear() { pictures_.clear(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> pictures_;
};

class SpriteFrameCache {
public:
    using Frames = std::map<std::string, RefPtr<SpriteFrame>>;

    // A sheet is a property list: "frames" maps names to {"frame": "{{x,y},{w,h}}"} in pixels from the top left,
    // and "metadata" holds "textureFileName". It may be named relative to the package or by its full path.
    void addSheet(const std::string& file);
    void removeSheet(const std::string& file);
    // Null, and reported, when no loaded sheet has the frame.
    SpriteFrame* find(const std::string& name) const;
    const Frames& loadedFrames() const { return frames_; }
    void purgeUnused();
    void clear();

private:
    const std::vector<RefPtr<SpriteFrame>>& framesOfSheet(const std::string& file);

    Frames frames_;
    std::map<std::string, std::vector<RefPtr<SpriteFrame>>> sheets_;
};

class AnimationCache {
public:
    void add(const std::string& name, RefPtr<Animation> animation) { animations_[name] = std::move(animation); }
    void remove(const std::string& name) { animations_.erase(name); }
    // Null when there is none.
    Animation* find(const std::string& name) const;
    void clear() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

// The frame of a file or of a loaded sheet; null for an empty name or a missing picture.
SpriteFrame* findImage(const std::string& name, ImageSource source);

}  // namespace engine
