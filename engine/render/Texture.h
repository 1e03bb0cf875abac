// Pictures and parts of pictures. A texture knows its size at once; its pixels are decoded when it is first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Rows from the top, colours multiplied by their alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[y * width + x]; }
};

class Texture : public Ref {
public:
    // What a renderer keeps for a texture that it has drawn.
    struct Residence {
        virtual ~Residence() = default;
    };

    Texture(std::string file, Size pixelSize, Size contentSize);
    // Pixels that come from no file, such as rendered text.
    explicit Texture(Bitmap bitmap);

    const std::string& file() const { return file_; }
    Size pixelSize() const { return pixelSize_; }
    Size contentSize() const { return contentSize_; }

    // Lets a sprite's texture rectangle be larger than the picture, whose sides must be powers of two.
    void setRepeat(bool repeat);
    bool repeats() const { return repeat_; }

    // A twin with twice the pixels, such as "logo@2x.png" beside "logo.png", is decoded in the file's place.
    Bitmap decode() const;
    std::unique_ptr<Residence> residence;

private:
    std::string file_;
    Size pixelSize_;
    Size contentSize_;
    Bitmap bitmap_;
    bool repeat_ = false;
};

// A rectangle of a texture, in design units from the picture's top left.
class SpriteFrame : public Ref {
public:
    SpriteFrame(std::string name, RefPtr<Texture> texture, Rect rect)
        : name(std::move(name)), texture(std::move(texture)), rect(rect) {}

    const std::string name;
    const RefPtr<Texture> texture;
    const Rect rect;
};

class Animation : public Ref {
public:
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame)
        : frames(std::move(frames)), secondsPerFrame(secondsPerFrame) {}

    const std::vector<RefPtr<SpriteFrame>> frames;
    const float secondsPerFrame;
};

// Whether a picture's name is a file of the package or a frame of a loaded sheet.
enum class ImageSource { File, Sheet };

}  // namespace engine
