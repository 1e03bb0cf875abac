/*
 * Turns a list of times into a mean and a percentile, reads the process's memory use, and runs a
 * benchmark in a forked child whose figures come back through a pipe.
 */
#include "tools/bench/Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <numeric>

namespace bench {

void Figures::setTimes(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    meanMs = std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
    // For 600 times this is index 594; the index stays below the size for any list that is not
    // empty.
    p99Ms = milliseconds[milliseconds.size() * 99 / 100];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    long programPages = 0, residentPages = 0;
    std::FILE* status = std::fopen("/proc/self/statm", "r");
    if (!status) return 0;
    const bool read = std::fscanf(status, "%ld %ld", &programPages, &residentPages) == 2;
    std::fclose(status);
    return read ? static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte
                : 0;
}

Figures inOwnProcess(const std::function<Figures()>& measure) {
    Figures figures;
    int channel[2];
    if (pipe(channel) != 0) return figures;
    const pid_t child = fork();
    if (child == 0) {
        figures = measure();
        figures.peakMb = peakMegabytes();
        // The figures travel as raw bytes, so Figures must hold plain values only. _exit skips the
        // exit handlers inherited from the parent.
        _exit(write(channel[1], &figures, sizeof figures) == sizeof figures ? 0 : 1);
    }
    // With this end left open, the read would wait forever if the child died without writing.
    close(channel[1]);
    if (read(channel[0], &figures, sizeof figures) != sizeof figures) figures = {};
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return figures;
}

}  // namespace bench
