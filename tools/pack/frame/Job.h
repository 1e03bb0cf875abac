// The unit of the packer's work. A step reads the sources and lists jobs; the runner does those that are out of date.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/pack/frame/Error.h"
#include "tools/pack/frame/Files.h"

namespace pack {

struct Job {
    Place source;
    // Paths within the package.
    std::vector<std::string> outputs;
    // Everything that the outputs depend on. The job is redone when these bytes change.
    std::string inputs;
    // Gives the bytes of each output, in order, or throws. Runs on a worker thread.
    std::function<std::vector<std::string>()> make;

    // For an output so cheap that the step makes it on the spot.
    static Job ofBytes(Place source, std::string output, const std::string& bytes) {
        return {std::move(source), {std::move(output)}, bytes, [bytes] { return std::vector{bytes}; }};
    }
};

using Jobs = std::vector<Job>;

}  // namespace pack
