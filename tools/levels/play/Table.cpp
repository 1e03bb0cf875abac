/*
 * Runs the real game inside this process and lets a bot play levels in it. Constructing a table
 * starts the game on folders of its own, where levels written to the overlay stand in for packaged
 * ones. A play opens a level, then alternates one bot action with running frames until the game
 * waits for the player again or the level is decided. The game is reached through a global
 * pointer, so its state belongs to the process rather than to the table.
 */
#include "tools/levels/play/Table.h"

#include <unistd.h>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/match/GameManager.h"
#include "tools/drive/Bot.h"
#include "tools/pack/steps/LevelSources.h"

namespace levels {
namespace {

constexpr int kLongestWaitFrames = 600 * 60;
constexpr int kMostActionsPerMove = 50;  // lesson steps and frog jumps cost no move
constexpr int kFailsForMode[kModeCount] = {0, 3, 5};

const GameManager& game() {
    return *GameManager::s_pGM;
}

bool isDecided() {
    return game().m_iStateId == TURN_CLEAR || game().m_iStateId == TURN_FAIL;
}

}  // namespace

Table::Table(drive::Options options) : folder_(folderOf(getpid())) {
    // A process that ended without running the destructor may have left a folder under the same
    // id.
    std::filesystem::remove_all(folder_);
    options.data = folder_ / "data";
    options.overlay = folder_ / "overlay";
    driver_.emplace(options);
    driver_->settle();
}

Table::~Table() {
    // The driver goes first, because its data and overlay lie in the folder that is removed next.
    driver_.reset();
    std::filesystem::remove_all(folder_);
}

std::filesystem::path Table::folderOf(int process) {
    return std::filesystem::temp_directory_path() / ("corvalinth-table-" + std::to_string(process));
}

void Table::replace(int number, const Level& level) {
    for (int stage = 0; stage < std::ssize(level); ++stage) {
        pack::writeFile(folder_ / "overlay" / pack::packedName(number, stage), pack::packedBytes(level[stage]));
    }
}

template <class Predicate>
void Table::runUntil(Predicate reached) {
    // The condition is tested before each frame, so one that already holds costs none. The limit
    // starts afresh with every call.
    for (int frame = 0; !reached(); ++frame) {
        if (frame == kLongestWaitFrames) {
            throw std::runtime_error(playing_ + ": the game hangs in turn state " +
                                     std::to_string(GameManager::s_pGM ? game().m_iStateId : TURN_NONE));
        }
        driver_->frames(1);
    }
}

// The game seeds its chance from the clock, and eases a level by the count of failures.
void Table::open(int number, const PlayOptions& options) {
    playing_ = "level " + std::to_string(number) + ", seed " + std::to_string(options.seed);
    driver_->sent();
    driver_->setClock(drive::Options().now + options.seed);
    DataMgr::s_pDataMgr->m_iFailLevel = number;
    DataMgr::s_pDataMgr->m_iFailCount = kFailsForMode[options.mode];
    driver_->level(number);
    // The pointer has to be tested before game(), which dereferences it.
    runUntil(
        [] { return !KxScene::s_bChangeScene && GameManager::s_pGM && (game().IsWaitingForPlayer() || isDecided()); });
    if (options.moves > 0) GameManager::s_pGM->m_iTotalMove = options.moves;
}

PlayResult Table::play(int number, const PlayOptions& options) {
    open(number, options);
    drive::Bot bot(*driver_, options.seed);
    PlayResult result;
    for (int actions = 0; !isDecided(); ++actions) {
        // The action ahead needs one move more than those used, even if it turns out to cost none.
        result.movesNeeded = game().m_iUsedMove + 1;
        if (actions > kMostActionsPerMove * result.movesNeeded || !bot.move()) {
            throw std::runtime_error(playing_ + ": the bot finds no move that the game takes");
        }
        bool shuffled = false;
        runUntil([&] {
            // Looked at on every frame, since a shuffle can begin and end within one wait.
            shuffled |= game().GetPlayState() == PLAY_SHUFFLING;
            return game().IsWaitingForPlayer() || isDecided();
        });
        result.shuffles += shuffled;
        // With 8 moves used once the shuffle is over, 9 are needed.
        if (shuffled) result.movesNeeded = game().m_iUsedMove + 1;
    }
    result.won = game().m_iStateId == TURN_CLEAR;
    result.failReason = game().m_iFailReason;
    result.scoreAtWin = game().m_iScore;
    if (result.won && options.playsBonus) {
        runUntil([] { return game().GetPlayState() == PLAY_OVER; });
        result.finalScore = game().m_iScore;
        result.stars = game().GetStarCount();
    }
    return result;
}

}  // namespace levels
