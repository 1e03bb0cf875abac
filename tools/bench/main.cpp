// corvalinth-bench: the game's speed and memory beside the floor, a bare GL loop measured in the same run.
// The Time column is the mean frame, or the mean of whatever else the benchmark repeats.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "tools/bench/Measure.h"

namespace bench {
namespace {

enum class Drawn { No, Yes };

// The floor is measured once, on first use, and shared by its own row and the ratios in the
// others.
const Figures& floorFigures() {
    static const Figures figures = inOwnProcess(measureFloor);
    return figures;
}

void report(benchmark::State& state, const Figures& figures, Drawn drawn) {
    // inOwnProcess fills in the peak after the measurement, so zero marks a failure.
    if (figures.peakMb == 0) return state.SkipWithError("the measuring process failed");
    auto put = [&state](const char* name, double value) {
        if (value != 0) state.counters[name] = value;
    };
    // The measuring is over already; this hands its time to the library in seconds, so 16 ms
    // becomes 0.016. measureStart has no mean, so its first frame stands in.
    for ([[maybe_unused]] auto once : state)
        state.SetIterationTime((figures.meanMs ? figures.meanMs : figures.firstFrameMs) / 1000);
    put("p99_ms", figures.p99Ms);
    put("draw_calls", figures.drawCalls);
    put("first_frame_ms", figures.firstFrameMs);
    put("x_real_time", figures.timesRealTime);
    // Memory and ratios to the floor are given for drawn benchmarks alone.
    if (drawn == Drawn::No) return;
    put("mean_x_floor", figures.meanMs / floorFigures().meanMs);
    put("first_frame_x_floor", figures.firstFrameMs / floorFigures().firstFrameMs);
    put("peak_mb", figures.peakMb);
    put("peak_mb_after_20", figures.earlyPeakMb);
    put("peak_mb_after_200", figures.latePeakMb);
    put("resident_mb_after_20", figures.earlyResidentMb);
    put("resident_mb_after_200", figures.lateResidentMb);
}

// The measuring happens when the library runs the benchmark, not here. One iteration is enough, as
// any repeats are inside the measurement.
void add(const char* name, std::function<Figures()> figures, Drawn drawn) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { report(state, figures(), drawn); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

struct Case {
    const char* name;
    Figures (*measure)();
    Drawn drawn;
};

constexpr Case kCases[] = {
    {"start", measureStart, Drawn::Yes},
    {"cascades", measureCascades, Drawn::Yes},
    {"episode_list", measureEpisodeList, Drawn::Yes},
    {"season_screen", measureSeasonScreen, Drawn::Yes},
    {"200_levels", measureTwoHundredLevels, Drawn::Yes},
    {"level_load", measureLevelLoad, Drawn::No},
    {"full_save", measureFullSave, Drawn::No},
    {"undrawn_play", measureUndrawnPlay, Drawn::No},
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    engine::setLogEnabled(false);
    // The final 0 keeps a value that is already set. Forked children inherit the environment, so
    // this comes before any of them.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // floorFigures already uses a process of its own, so it is not wrapped like the others.
    add("floor", floorFigures, Drawn::Yes);
    for (const Case& each : kCases) add(each.name, std::bind_front(inOwnProcess, each.measure), each.drawn);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
