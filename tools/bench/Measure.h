// What a benchmark finds, and the fresh process in which it finds it.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace bench {

inline constexpr engine::Size kScreen{640, 1138};

// Zero where it does not apply.
struct Figures {
    double meanMs = 0;
    double p99Ms = 0;
    double firstFrameMs = 0;
    double drawCalls = 0;  // the most in one frame
    double peakMb = 0;
    double earlyPeakMb = 0;      // a tenth of the way through a long run
    double latePeakMb = 0;       // at its end, before the game is shut down
    double earlyResidentMb = 0;  // what is held at those two moments: a leak shows here, a passing spike does not
    double lateResidentMb = 0;
    double timesRealTime = 0;

    void setTimes(std::vector<double> milliseconds);
};

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

double peakMegabytes();
// What the process holds in memory now.
double residentMegabytes();
// Start-up time and peak memory mean something only in a process that has done nothing else. All zero on failure.
Figures inOwnProcess(const std::function<Figures()>& measure);

// A bare GL loop that draws two full-screen textured layers and 162 cell-sized quads: what the machine can do at best.
Figures measureFloor();

// Drawn.
Figures measureStart();
Figures measureCascades();
Figures measureEpisodeList();
Figures measureSeasonScreen();
Figures measureTwoHundredLevels();
// Undrawn.
Figures measureLevelLoad();
Figures measureFullSave();
Figures measureUndrawnPlay();

}  // namespace bench
