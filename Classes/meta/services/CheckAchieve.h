// Unlocks achievements as progress reaches the targets of the achievement table. What is unlocked is remembered for
// this run only; the games service has the last word at each sign-in.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace json98 {
class Json;
}
struct stAchieveData;

enum eACHIEVE_TYPE { ACHIEVE_LEVEL = 1, ACHIEVE_STAR, ACHIEVE_COMBO, ACHIEVE_SCORE };

// An achievement as the games service reports it.
struct stAchieveState {
    static constexpr int kUnlocked = 0;
    static constexpr int kLocked = 1;

    std::string id;
    int state = kLocked;
};
using AchieveStates = std::vector<stAchieveState>;

class CheckAchieve {
public:
    struct Entry {
        const stAchieveData* row = nullptr;
        bool unlocked = false;
    };

    // Needs the data manager's tables to be loaded.
    CheckAchieve();
    virtual ~CheckAchieve() = default;

    void SetAchieve(int type, int value);
    // An array of {"id": text, "state": number}.
    void LoadAchieve(const json98::Json& json);
    void LoadAchieve(const AchieveStates& states);
    Entry* FindCheckAcieveData(std::string_view onlineId);

private:
    std::map<int, Entry> m_mapEntry;
};
