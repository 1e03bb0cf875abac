/*
 * Adds one job for each file of the listed folders, carrying its bytes unchanged to the package
 * folder paired with it; notes in .md stay behind.
 */
#include "tools/pack/markup/Xml.h"
#include "tools/pack/steps/Steps.h"

namespace pack {
namespace {

struct CopiedFolder {
    std::string_view from;
    std::string_view to;
};

constexpr CopiedFolder kCopiedFolders[] = {
    {"animations", "px"}, {"fonts", "fonts"}, {"particles", "particle"}, {"shaders", "shaders"}, {"tuning", "play"}};

}  // namespace

void addCopyJobs(const fs::path& assets, Jobs& jobs) {
    for (const auto& [from, to] : kCopiedFolders) {
        for (const fs::path& file : listFiles(assets / from)) {
            if (file.extension() == ".md") continue;
            const std::string bytes = readFile(file);
            // Broken XML should fail the build, not the game.
            if (file.extension() == ".xml" || file.extension() == ".plist") parseXml(bytes, file.string());
            // The path below the source folder is kept: tuning/a/b.xml goes to play/a/b.xml.
            jobs.push_back(Job::ofBytes({file.string()}, to / file.lexically_relative(assets / from), bytes));
        }
    }
}

}  // namespace pack
