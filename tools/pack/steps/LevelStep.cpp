/*
 * Adds one job per level, which reads, checks and packs its stages together; the raw text of the
 * files, joined in stage order, serves as the job's inputs.
 */
#include "tools/pack/steps/LevelSources.h"
#include "tools/pack/steps/Steps.h"

namespace pack {

void addLevelJobs(const fs::path& assets, Jobs& jobs) {
    for (const auto& [level, files] : listLevelSources(assets)) {
        // Holds its own copy of the paths, since the map lives only as long as the loop.
        Job job{.source = {files.front().string()}, .make = [files = files] {
                    std::vector<std::string> packed;
                    for (const levels::Stage& stage : readLevel(files)) packed.push_back(packedBytes(stage));
                    return packed;
                }};
        for (int stage = 0; stage < std::ssize(files); ++stage) {
            job.outputs.push_back(packedName(level, stage));
            job.inputs += readFile(files[stage]);
        }
        jobs.push_back(std::move(job));
    }
}

}  // namespace pack
