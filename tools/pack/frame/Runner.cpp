/*
 * Compares each job's inputs with a ledger of earlier runs and does only the jobs that are out of
 * date. runJobs() checks the output paths before it touches the package, removes outputs that no
 * job makes now, and saves a ledger in which the due outputs count as not made. Worker threads
 * then do the due jobs, and the ledger is saved again with the successes.
 */
#include "tools/pack/frame/Runner.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace pack {
namespace {

// For each output, the hash of the inputs that it was made from.
using Ledger = std::map<std::string, size_t>;
constexpr size_t kNotMade = 0;

fs::path ledgerPath(const fs::path& package) {
    // A path with a trailing slash has no filename: "out/" and "out" must both lead to out.ledger,
    // beside the folder and not in it.
    const fs::path folder = package.has_filename() ? package : package.parent_path();
    return folder.string() + ".ledger";
}

Ledger readLedger(const fs::path& package) {
    Ledger ledger;
    if (!fs::exists(ledgerPath(package))) return ledger;
    std::istringstream in(readFile(ledgerPath(package)));
    std::string output;
    // Names are quoted so that those with spaces survive the reading.
    for (size_t hash = 0; in >> hash >> std::quoted(output);) ledger[output] = hash;
    return ledger;
}

void writeLedger(const fs::path& package, const Ledger& ledger) {
    std::ostringstream out;
    for (const auto& [output, hash] : ledger) out << hash << ' ' << std::quoted(output) << '\n';
    writeFile(ledgerPath(package), out.str());
}

size_t hashOf(const Job& job) {
    // Setting the lowest bit rules out zero, so a finished output cannot look like an unmade one.
    return std::hash<std::string>{}(job.inputs) | 1;  // never kNotMade
}

// Applied to new outputs and to names from the old ledger, so that neither a write nor a removal
// leaves the package. "../a", "/a" and "a/" are all refused.
bool staysInside(const fs::path& output) {
    return output.has_filename() && output.is_relative() && std::ranges::count(output, fs::path("..")) == 0;
}

void checkOutputs(const Jobs& jobs) {
    std::map<std::string, const Job*> makers;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            if (!staysInside(output)) throw Error(job.source, output + " is not a file within the package");
            const auto [earlier, isFirst] = makers.emplace(output, &job);
            if (!isFirst) throw Error(job.source, output + " is also made by " + earlier->second->source.text());
        }
    }
}

bool isUpToDate(const Job& job, const Ledger& ledger, const fs::path& package) {
    // One missing or outdated output is enough to redo the whole job, as make() gives all of them
    // together.
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto entry = ledger.find(output);
        return entry != ledger.end() && entry->second == hashOf(job) && fs::exists(package / output);
    });
}

// Returns what went wrong, or nothing.
std::string perform(const Job& job, const fs::path& package) {
    try {
        const std::vector<std::string> files = job.make();
        if (files.size() != job.outputs.size()) throw Error(job.source, "made the wrong number of files");
        for (size_t i = 0; i < files.size(); ++i) writeFile(package / job.outputs[i], files[i]);
        return {};
    } catch (const Error& error) {
        return error.what();
    } catch (const std::exception& error) {
        // Other exceptions carry no place, so the job's source is added.
        return Error(job.source, error.what()).what();
    }
}

void inParallel(size_t count, int threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        workers.emplace_back([&] {
            // Each thread takes the next index from the shared counter, so no job is done twice.
            // The threads are joined when `workers` is destroyed, before `next` goes. An exception
            // leaving `work` would end the program, which is why perform() returns its errors.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

RunReport runJobs(const Jobs& jobs, const fs::path& package, int threads) {
    checkOutputs(jobs);
    const Ledger before = readLedger(package);
    Ledger ledger;
    RunReport report;

    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const bool upToDate = isUpToDate(job, before, package);
        // A due job's outputs stay at kNotMade unless it succeeds, so a failure makes it due again
        // next time.
        for (const std::string& output : job.outputs) ledger[output] = upToDate ? hashOf(job) : kNotMade;
        if (!upToDate) due.push_back(&job);
    }
    report.upToDate = static_cast<int>(jobs.size() - due.size());
    for (const auto& [output, hash] : before) {
        if (!ledger.contains(output) && staysInside(output)) fs::remove(package / output);
    }
    // Written first as well, so that a run that is cut short vouches for nothing that it touched.
    writeLedger(package, ledger);

    std::mutex mutex;
    inParallel(due.size(), threads, [&](size_t index) {
        const Job& job = *due[index];
        const std::string error = perform(job, package);
        // Taken only after the slow work, to guard the report and the ledger.
        const std::lock_guard lock(mutex);
        if (!error.empty()) return report.errors.push_back(error);
        for (const std::string& output : job.outputs) ledger[output] = hashOf(job);
        ++report.made;
    });
    writeLedger(package, ledger);
    // Threads finish in varying order; sorting keeps the report the same.
    std::ranges::sort(report.errors);
    return report;
}

}  // namespace pack
