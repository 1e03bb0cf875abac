// One picture, ready to be drawn: a <picture> element turned into a plain, self-contained SVG document.
#pragma once

#include "tools/pack/art/Image.h"
#include "tools/pack/markup/Xml.h"

namespace pack {

struct Picture {
    // From a <picture> whose templates have been expanded.
    explicit Picture(XmlNode element);

    // Safe to call on any thread.
    Image render() const;

    std::string name;
    Place place;
    double density = 0;  // pixels to a unit
    int width = 0;       // pixels
    int height = 0;
    int originX = 0;  // the pixel, from the top left, at which the drawing's 0 0 lies
    int originY = 0;
    std::string svg;
};

}  // namespace pack
