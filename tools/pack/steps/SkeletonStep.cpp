/*
 * Turns each skeleton element into three files under spine/ that share its name: the skeleton's
 * JSON, the atlas text and the page drawn from that atlas. The two texts are made at once, while
 * the page waits to be drawn in its job.
 */
#include "tools/pack/art/ArtLibrary.h"
#include "tools/pack/skeleton/Skeleton.h"
#include "tools/pack/steps/Steps.h"

namespace pack {

// The page is a job of its own, so that changing a motion redraws nothing.
void addSkeletonJobs(const fs::path& assets, Jobs& jobs) {
    const ArtLibrary library(assets);
    for (const fs::path& file : listFiles(assets / "skeletons", ".svg")) {
        for (const XmlNode& element : library.load(file).children) {
            if (element.name != "skeleton") throw Error(element.place, "expected a <skeleton>");
            const Skeleton skeleton(element);
            const std::string& name = element.get("name");
            const std::string stem = "spine/" + name;
            jobs.push_back(Job::ofBytes(element.place, stem + ".json", skeleton.json()));
            jobs.push_back(Job::ofBytes(element.place, stem + ".atlas", skeleton.atlasText(name + ".png")));
            // Takes a copy of the atlas alone, as the skeleton ends with this pass of the loop.
            jobs.push_back({element.place, {stem + ".png"}, skeleton.atlas().fingerprint(), [atlas = skeleton.atlas()] {
                                return std::vector{atlas.render().toPng()};
                            }});
        }
    }
}

}  // namespace pack
