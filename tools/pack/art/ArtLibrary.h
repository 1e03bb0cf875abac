// The definitions that every picture source may use: assets/art/shared/, the words in assets/text/pictures.xml
// and the products' goods.
#pragma once

#include "tools/pack/art/Picture.h"
#include "tools/pack/markup/Template.h"

namespace pack {

class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& assets);

    // A source file with its templates expanded. It may hold any elements, not only pictures.
    XmlNode load(const fs::path& source) const { return templates_.expand(readXml(source)); }

private:
    Templates templates_;
};

// The <picture> children of an expanded element.
std::vector<Picture> picturesIn(const XmlNode& parent);

}  // namespace pack
