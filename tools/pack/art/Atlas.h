// Many pictures laid out on one page, unrotated and untrimmed.
#pragma once

#include "tools/pack/art/Picture.h"

namespace pack {

class Atlas {
public:
    struct Frame {
        Picture picture;
        int x = 0;  // pixels from the page's top left
        int y = 0;
    };

    // Lays the pictures out; nothing is drawn yet. Two pictures of one name are an error.
    explicit Atlas(std::vector<Picture> pictures);

    const std::vector<Frame>& frames() const { return frames_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Everything that the page depends on, for a job's inputs.
    std::string fingerprint() const;
    Image render() const;

private:
    std::vector<Frame> frames_;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace pack
