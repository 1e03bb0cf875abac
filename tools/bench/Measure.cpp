#include "tools/bench/Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>

namespace bench {

void Figures::setTimes(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    meanMs = std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
    p99Ms = milliseconds[milliseconds.size() * 99 / 100];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Figures inOwnProcess(const std::function<Figures()>& measure) {
    Figures figures;
    int channel[2];
    if (pipe(channel) != 0) return figures;
    const pid_t child = fork();
    if (child == 0) {
        figures = measure();
        figures.peakMb = peakMegabytes();
        _exit(write(channel[1], &figures, sizeof figures) == sizeof figures ? 0 : 1);
    }
    close(channel[1]);
    if (read(channel[0], &figures, sizeof figures) != sizeof figures) figures = {};
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return figures;
}

}  // namespace bench
