/*
 * Plays the real game through a driver and a bot and measures start-up, cascades, scrolling,
 * loading, saving and long play. Apart from measureStart, a measurement builds a Run, clears the
 * campaign outside the stopwatch and steers to the screen it wants. Durations collect in the Run,
 * which sums them up in figures(); the memory and play-speed measurements fill in their own. A
 * Run's folder is named after the process, so one process can hold only one Run at a time.
 */
#include <unistd.h>

#include <filesystem>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/match/GameManager.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/screen/GameScene.h"
#include "engine/backend/GlRenderer.h"
#include "tools/bench/Measure.h"
#include "tools/drive/Bot.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using engine::Vec2;

// Late levels, which combine the most on one board.
constexpr int kFirstBusyLevel = 1300;
// A lower bound, not an exact count: scrollAbout checks it after whole flicks of 8 + 40 = 48
// frames, so it stops after 32 flicks, at 1536 frames.
constexpr int kFrames = 1500;

std::filesystem::path scratchFolder() {
    return std::filesystem::temp_directory_path() / ("corvalinth-bench-" + std::to_string(getpid()));
}

// The game of a player who has cleared every level, with a record of the frames that it has drawn.
class Run {
public:
    explicit Run(bool draw) : driver({.data = scratchFolder(), .size = kScreen, .draw = draw}) {}
    ~Run() {
        driver.quit();
        std::filesystem::remove_all(scratchFolder());
    }

    void finishCampaign() {
        driver.reachMap();
        for (int level = 1; level <= kLastLevel; ++level)
            DataMgr::s_pDataMgr->ClearLevel(level, 123456, kMaxStars, 5, false);
        // The map on show was built before the levels were cleared, so it is entered anew.
        KxScene::s_pNowScene->ChangeShadowScene(SCENE_MAP, 0);
        driver.reachMap();
    }

    void enter(int level) {
        driver.level(level);
        driver.settle();
    }

    // False when the level is over.
    bool move() { return driver.popups().empty() && bot_.move(); }

    void draw() {
        // The cast is unchecked: call this only in a Run made with draw on.
        auto& renderer = static_cast<engine::GlRenderer&>(*engine::runtime().platform.renderer);
        engine::runtime().drawScene();
        // Waits for the drawing to end, so that timeFrame counts it in full.
        renderer.finish();
        figures_.drawCalls = std::max<double>(figures_.drawCalls, renderer.drawCalls());
    }

    template <class Work>
    void time(Work work) {
        const Stopwatch watch;
        work();
        times_.push_back(watch.milliseconds());
    }

    void timeFrame() {
        time([this] {
            driver.frames(1);
            draw();
        });
    }

    // Flicks up and down over the middle of the screen.
    void scrollAbout() {
        constexpr int kFlickFrames = 8, kCoastFrames = 40, kFlicksOneWay = 3;
        const Vec2 low{160, 150}, high{160, 350};
        // Drawn once untimed, which keeps the cost of a first drawing out of the record.
        draw();
        for (int flick = 0; !hasEnoughFrames(); ++flick) {
            // Three flicks go from high to low, the next three back: flick 4 gives 4 / 3 % 2 = 1,
            // low to high.
            const auto [from, to] = flick / kFlicksOneWay % 2 ? std::pair(low, high) : std::pair(high, low);
            engine::input().touchBegan(from);
            for (int i = 1; i <= kFlickFrames; ++i) {
                timeFrame();
                engine::input().touchMoved(from.lerp(to, static_cast<float>(i) / kFlickFrames));
            }
            engine::input().touchEnded(to);
            for (int i = 0; i < kCoastFrames; ++i) timeFrame();
        }
    }

    bool hasEnoughFrames() const { return times_.size() >= kFrames; }
    Figures figures() {
        figures_.setTimes(times_);
        return figures_;
    }

    drive::Driver driver;

private:
    // Must stay below driver: members are built in the order of declaration, and the bot is built
    // from it.
    drive::Bot bot_{driver, 1};
    Figures figures_;
    std::vector<double> times_;
};

// Unchecked: the scene on show must be the map, as it is after finishCampaign.
MapScene& map() {
    return static_cast<MapScene&>(*KxScene::s_pNowScene);
}

// Callers loop until this turns false, so it must do so at rest: with no level, outside play, on
// an idle turn or a failed one.
bool isInCascade() {
    const GameManager* level = GameManager::s_pGM;
    return level && level->GetPlayState() == PLAY_PLAYING && level->m_iStateId != TURN_IDLE &&
           level->m_iStateId != TURN_FAIL;
}

}  // namespace

Figures measureStart() {
    const Stopwatch sinceStart;
    Run run(true);
    run.timeFrame();
    return {.firstFrameMs = sinceStart.milliseconds()};
}

Figures measureCascades() {
    constexpr int kMovesPerLevel = 4;
    Run run(true);
    run.finishCampaign();
    for (int level = kFirstBusyLevel; level <= kLastLevel && !run.hasEnoughFrames(); ++level) {
        run.enter(level);
        if (run.driver.scene() != SCENE_GAME) continue;
        run.draw();
        // Only the frames of a cascade are timed; settle runs out the rest, so quiet frames do not
        // dilute the mean.
        for (int moves = 0; moves < kMovesPerLevel && run.move(); ++moves) {
            while (isInCascade()) run.timeFrame();
            run.driver.settle();
        }
    }
    return run.figures();
}

Figures measureEpisodeList() {
    Run run(true);
    run.finishCampaign();
    map().ClickEpisode(nullptr);
    run.driver.settle();
    run.scrollAbout();
    return run.figures();
}

Figures measureSeasonScreen() {
    Run run(true);
    run.finishCampaign();
    map().ShowSeason(false);
    run.driver.settle();
    run.scrollAbout();
    return run.figures();
}

// The same twenty levels ten times over, so that the later ones bring no pictures that the earlier ones lacked.
Figures measureTwoHundredLevels() {
    constexpr int kRound = 20, kRounds = 10, kMovesPerLevel = 3, kFramesBetweenDraws = 20;
    Run run(true);
    run.finishCampaign();
    Figures figures;
    for (int played = 0; played < kRound * kRounds; ++played) {
        // Read before the 21st level is entered, so exactly one round lies behind it. The game is
        // back on the map, as at the late reading, which makes the two comparable.
        if (played == kRound) {
            figures.earlyPeakMb = peakMegabytes();
            figures.earlyResidentMb = residentMegabytes();
        }
        run.enter(kFirstBusyLevel + played % kRound);
        for (int moves = 0; moves < kMovesPerLevel && run.move(); ++moves) {
            for (; isInCascade(); run.driver.frames(kFramesBetweenDraws)) run.draw();
            run.driver.settle();
        }
        KxScene::s_pNowScene->ChangeShadowScene(SCENE_MAP, 0);
        run.driver.reachMap();
        run.draw();
    }
    figures.latePeakMb = peakMegabytes();
    figures.lateResidentMb = residentMegabytes();
    return figures;
}

Figures measureLevelLoad() {
    Run run(false);
    run.finishCampaign();
    run.enter(kFirstBusyLevel);
    // The cast to GameScene below holds only when a level is on screen.
    if (run.driver.scene() != SCENE_GAME) return {};
    for (int level = 1; level <= kLastLevel; ++level) {
        DataMgr::s_pDataMgr->m_iPlayLevel = level;
        run.time([] { static_cast<GameScene*>(KxScene::s_pNowScene)->ClickReset(); });
        run.driver.frames(1);
    }
    return run.figures();
}

Figures measureFullSave() {
    constexpr int kSaves = 200;
    Run run(false);
    run.finishCampaign();
    for (int i = 0; i < kSaves; ++i) {
        while (!KxDataSaveLoadEncrypt::WaitSaveDone()) run.driver.frames(1);
        // Times the call alone; what is left of the save when it returns is waited out by the loop
        // above, untimed.
        run.time([] { DataMgr::s_pDataMgr->SaveDataJsonFile_Thread(); });
    }
    return run.figures();
}

Figures measureUndrawnPlay() {
    Run run(false);
    run.finishCampaign();
    const double gameStart = engine::deviceClock().steadySeconds();
    const Stopwatch watch;
    for (int level = kFirstBusyLevel; level <= kLastLevel; ++level) {
        run.enter(level);
        while (run.move()) run.driver.settle();
    }
    // Game seconds over real seconds: 60 game seconds played in 2000 ms give 60 * 1000 / 2000 =
    // 30.
    return {.timesRealTime = (engine::deviceClock().steadySeconds() - gameStart) * 1000 / watch.milliseconds()};
}

}  // namespace bench
