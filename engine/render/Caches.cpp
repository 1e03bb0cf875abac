/*
 * Loads pictures and sheets on first request and hands out shared frames by name. Frames of a
 * sheet point into a texture that comes from the texture cache, and findImage chooses between the
 * two caches. Failed loads are remembered as well, as a null picture or an empty sheet, so they
 * are not tried again until clear. Purging goes by reference counts, so an extra reference held
 * inside a cache would change what counts as unused.
 */
#include "engine/render/Caches.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/render/Image.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Enough for the size of any picture that the packer writes.
constexpr std::size_t kImageHeaderBytes = 4096;
// A loaded frame is held by its sheet and under its name.
constexpr int kOwnReferences = 2;

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    SpriteFrame* frame = loadFrame(file);
    return frame ? frame->texture.get() : nullptr;
}

SpriteFrame* TextureCache::loadFrame(const std::string& file) {
    // The entry is made before loading, so a failure below leaves a null that later calls return
    // without opening the file.
    const auto [entry, isNew] = pictures_.try_emplace(file);
    if (!isNew) return entry->second.get();

    const std::optional<Size> pixels = imagePixelSize(files().read(file, kImageHeaderBytes).value_or(""));
    if (!pixels) {
        reportMissing(file);
        return nullptr;
    }
    // Pixels become design units: 200 pixels at a content scale of 2 are 100 units.
    const Size size = *pixels * (1 / view().contentScale());
    entry->second = makeRef<SpriteFrame>(file, makeRef<Texture>(file, *pixels, size), Rect{{}, size});
    return entry->second.get();
}

// A texture without pixels is a name and a size, so the entries stay and the files are not opened again.
void TextureCache::purgeUnused() {
    for (const auto& [file, frame] : pictures_) {
        // A count of 1 on both means that only this cache holds the frame and only the frame holds
        // the texture. Null entries are failed loads.
        if (frame && frame->referenceCount() == 1 && frame->texture->referenceCount() == 1)
            frame->texture->residence.reset();
    }
}

// The returned list stays in sheets_ until clear, so a sheet that was removed can be added again
// without reading its file.
const std::vector<RefPtr<SpriteFrame>>& SpriteFrameCache::framesOfSheet(const std::string& file) {
    const auto [entry, isNew] = sheets_.try_emplace(file);
    if (!isNew) return entry->second;

    const Value sheet = Value::loadPropertyList(file);
    if (sheet.isNull()) return entry->second;
    Texture* texture = textures().load(Files::besideFile(sheet["metadata"]["textureFileName"].text(), file));
    if (!texture) return entry->second;
    const float scale = view().contentScale();
    for (const Value& frame : sheet["frames"].items()) {
        int x = 0, y = 0, width = 0, height = 0;
        // An entry whose text does not yield all four numbers is skipped, and the rest of the
        // sheet still loads.
        if (std::sscanf(frame["frame"].text().c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &width, &height) != 4) continue;
        const Rect rect{x / scale, y / scale, width / scale, height / scale};
        entry->second.push_back(makeRef<SpriteFrame>(frame.key(), texture, rect));
    }
    return entry->second;
}

void SpriteFrameCache::addSheet(const std::string& file) {
    for (const RefPtr<SpriteFrame>& frame : framesOfSheet(file)) frames_[frame->name] = frame;
}

void SpriteFrameCache::removeSheet(const std::string& file) {
    for (const RefPtr<SpriteFrame>& frame : framesOfSheet(file)) frames_.erase(frame->name);
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end()) return found->second.get();
    reportMissing(name);
    return nullptr;
}

void SpriteFrameCache::purgeUnused() {
    // Takes only the name away; the sheet's list keeps the frame, and addSheet brings it back.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() <= kOwnReferences; });
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

SpriteFrame* findImage(const std::string& name, ImageSource source) {
    if (name.empty()) return nullptr;
    return source == ImageSource::File ? textures().loadFrame(name) : spriteFrames().find(name);
}

}  // namespace engine
