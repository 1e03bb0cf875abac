#include "tools/pack/art/ArtLibrary.h"

namespace pack {

ArtLibrary::ArtLibrary(const fs::path& assets) {
    if (const fs::path words = assets / "text/pictures.xml"; fs::exists(words)) templates_.share(readXml(words));
    for (const fs::path& file : listFiles(assets / "art/shared", ".svg")) templates_.share(readXml(file));
}

std::vector<Picture> picturesIn(const XmlNode& parent) {
    std::vector<Picture> pictures;
    for (const XmlNode& child : parent.children) {
        if (child.name == "picture") pictures.emplace_back(child);
    }
    return pictures;
}

}  // namespace pack
