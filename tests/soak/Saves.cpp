/*
 * Starts a game with the given options, sets its progress and wealth directly in the running
 * game's data, and saves the result for later runs to start from.
 */
#include "tests/soak/Saves.h"

#include "Classes/core/DataMgr.h"
#include "Classes/events/season/SeasonManager.h"

namespace soak {

void writeSave(const drive::Options& options, int clearedLevels, Wealth wealth) {
    constexpr int kScore = 20'000;
    drive::Driver game(options);
    DataMgr& data = *DataMgr::s_pDataMgr;
    data.m_iUnlockLevel = clearedLevels + 1;
    // The remainder runs from 0 to kMaxStars - 1, so the cleared levels take turns with 1 to
    // kMaxStars stars.
    for (int level = 1; level <= clearedLevels; ++level)
        data.SetLevleScoreStarCount(level, kScore, 1 + level % kMaxStars);
    data.m_iPlayLevel = data.GetNextLevel();
    data.m_iCoin = wealth.coins;
    data.AddBankCoin(wealth.bankCoins);
    data.m_iItem.fill(wealth.boosters);
    data.m_iReadyItem.fill(wealth.boosters);
    if (wealth.seasonStars > 0) {
        game.settle();  // a season starts on the map
        SeasonManager::s_pSeasonManager->AddReaminStarCount(wealth.seasonStars);
    }
    data.SaveDataJsonFile_Thread();
}

}  // namespace soak
