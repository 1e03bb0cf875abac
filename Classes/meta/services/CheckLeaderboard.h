// Submits a value to its leaderboard when it beats the best one submitted in this run.
#pragma once

#include <map>

struct stLeaderData;

enum eLEADERBOARD_TYPE { LEADERBOARD_SCORE = 1, LEADERBOARD_LEVEL, LEADERBOARD_STAR };

class CheckLeaderboard {
public:
    // Needs the data manager's tables to be loaded.
    CheckLeaderboard();
    virtual ~CheckLeaderboard() = default;

    void SetLeaderboard(int type, int value);

private:
    struct Entry {
        const stLeaderData* row = nullptr;
        int best = 0;
    };

    std::map<int, Entry> m_mapEntry;
};
