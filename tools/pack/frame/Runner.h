// Brings a package folder up to date with a list of jobs.
#pragma once

#include "tools/pack/frame/Job.h"

namespace pack {

struct RunReport {
    int made = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

// Does the jobs whose inputs changed or whose outputs are gone, and removes the outputs of earlier runs that no job
// makes any more. A failed job leaves its old outputs, does not stop the others and is tried again next time.
// What was made from what is kept beside the package, in PACKAGE.ledger.
RunReport runJobs(const Jobs& jobs, const fs::path& package, int threads);

}  // namespace pack
