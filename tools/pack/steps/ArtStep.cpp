/*
 * Turns the SVG files under art/ into jobs: one for each picture, one more for its sharp twin
 * where it gets one, and one for each sheet. The sources are loaded and the atlases built while
 * the jobs are listed, whereas drawing and encoding wait in each job's function. Those functions
 * hold copies of what they draw, since they may run after the loop's own objects are gone.
 */
#include <sstream>

#include "tools/pack/art/ArtLibrary.h"
#include "tools/pack/art/Atlas.h"
#include "tools/pack/steps/Steps.h"

namespace pack {
namespace {

// A picture that the game enlarges gets a twin with twice the pixels, which the engine draws in its place.
XmlNode sharpTwin(XmlNode picture, double density) {
    const fs::path name = picture.get("name");
    picture.set("name", (name.parent_path() / name.stem()).string() + "@2x" + name.extension().string());
    picture.set("density", std::to_string(2 * density));
    return picture;
}

Job pictureJob(const Picture& picture) {
    const bool isJpeg = picture.name.ends_with(".jpg");
    return {picture.place, {isJpeg ? picture.name : picture.name + ".png"}, picture.svg, [picture, isJpeg] {
                const Image image = picture.render();
                return std::vector{isJpeg ? image.toJpeg() : image.toPng()};
            }};
}

std::string propertyList(const Atlas& atlas, const fs::path& texture) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const auto& [picture, x, y] : atlas.frames()) {
        out << "  <key>" << picture.name << ".png</key><dict><key>frame</key><string>{{" << x << ',' << y << "},{"
            << picture.width << ',' << picture.height << "}}</string></dict>\n";
    }
    out << "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>" << texture.filename().string()
        << "</string></dict>\n</dict></plist>\n";
    return out.str();
}

Job sheetJob(const XmlNode& sheet) {
    const Atlas atlas(picturesIn(sheet));
    const std::string texture = sheet.get("name") + ".png";
    // The function returns the list first and the texture second, in the order of the output
    // names.
    return {sheet.place, {sheet.get("name") + ".plist", texture}, atlas.fingerprint(), [atlas, texture] {
                return std::vector{propertyList(atlas, texture), atlas.render().toPng()};
            }};
}

}  // namespace

void addArtJobs(const fs::path& assets, Jobs& jobs) {
    const ArtLibrary library(assets);
    for (const fs::path& file : listFiles(assets / "art", ".svg")) {
        // Compares the first folder below art/, so files deeper inside shared/ are skipped too.
        if (file.lexically_relative(assets / "art").begin()->string() == "shared") continue;
        for (const XmlNode& element : library.load(file).children) {
            if (element.name == "picture") {
                const Picture picture(element);
                jobs.push_back(pictureJob(picture));
                // A picture at density 1 gets a twin at 2 unasked; at another density only
                // enlarged="1" brings one.
                if (picture.density == 1 || element.get("enlarged", "") == "1") {
                    jobs.push_back(pictureJob(Picture(sharpTwin(element, picture.density))));
                }
            } else if (element.name == "sheet") {
                jobs.push_back(sheetJob(element));
            } else {
                throw Error(element.place, "expected a <picture> or a <sheet>");
            }
        }
    }
}

}  // namespace pack
