// corvalinth-pack: turns the text sources in assets/ into the package that the game loads.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "Classes/core/formats/Cipher.h"
#include "tools/pack/frame/Runner.h"
#include "tools/pack/steps/Steps.h"

namespace {

using Arguments = std::vector<std::string>;

// Reads the command line and either builds a package or passes one file through kJsonCipher. For a
// build, the steps in kSteps add their jobs to one list, build marks those jobs with a hash of the
// packer itself, and runJobs then works through them. Standard exceptions thrown below run end in
// main, which prints them and returns a failure code. A command line that fits no known form gets
// the usage text and kExitUsage instead.
constexpr int kExitUsage = 2;
constexpr std::string_view kUsage =
    "usage: corvalinth-pack build ASSETS PACKAGE [--jobs N]   bring the package up to date\n"
    "       corvalinth-pack encipher IN OUT                   plain JSON to a level or save file\n"
    "       corvalinth-pack decipher IN OUT                   and back\n";

constexpr void (*kSteps[])(const pack::fs::path&, pack::Jobs&) = {
    pack::addSoundJobs,  // first, for the music takes longest
    pack::addSkeletonJobs, pack::addArtJobs, pack::addCopyJobs, pack::addLevelJobs, pack::addTableJobs,
};

int build(const pack::fs::path& assets, const pack::fs::path& package, int threads) {
    if (!pack::fs::is_directory(assets)) throw pack::Error({assets.string()}, "is not a folder");
    pack::Jobs jobs;
    for (const auto step : kSteps) step(assets, jobs);
    // A changed packer may make something else of the same sources.
    const std::string version = std::to_string(std::hash<std::string>{}(pack::readFile("/proc/self/exe")));
    // This has to follow the last step and precede runJobs, or some jobs would run without the
    // mark.
    for (pack::Job& job : jobs) job.inputs += version;

    const pack::RunReport report = pack::runJobs(jobs, package, threads);
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    // A run that made nothing prints no summary, so a build with nothing to do is silent.
    if (report.made > 0)
        std::cout << "Packed " << report.made << " assets; " << report.upToDate << " were up to date\n";
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const Arguments& arguments) {
    // The count is compared first, so arguments[0] is not read from an empty list.
    const auto is = [&](std::string_view verb, size_t count) {
        return arguments.size() == count && arguments[0] == verb;
    };
    if (is("build", 3)) return build(arguments[1], arguments[2], static_cast<int>(std::thread::hardware_concurrency()));
    if (is("build", 5) && arguments[3] == "--jobs") {
        // atoi gives 0 for a text that does not start with a number, so "--jobs x", "--jobs 0" and
        // "--jobs -2" all fall through to the usage text.
        if (const int threads = std::atoi(arguments[4].c_str()); threads > 0) {
            return build(arguments[1], arguments[2], threads);
        }
    }
    if (is("encipher", 3) || is("decipher", 3)) {
        const std::string bytes = pack::readFile(arguments[1]);
        pack::writeFile(pack::fs::absolute(arguments[2]),
                        is("encipher", 3) ? kJsonCipher.Encipher(bytes) : kJsonCipher.Decipher(bytes));
        return EXIT_SUCCESS;
    }
    if (is("--help", 1)) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    std::cerr << kUsage;
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
