// What a games service would keep for the player, in two files of one folder: "profile.json" with the achievements and
// best scores, and "cloud.json" with the cloud copy. Both are replaced safely.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

class LocalProfile {
public:
    // The folder is made at the first write. A missing or damaged profile starts empty.
    explicit LocalProfile(std::filesystem::path folder);

    void unlock(const std::string& achievement);
    bool isUnlocked(const std::string& achievement) const { return achievements_.contains(achievement); }

    void submitScore(const std::string& leaderboard, int score);
    int bestScore(const std::string& leaderboard) const;

    // An empty object while none has been stored, since the game fetches the copy before its first save too.
    // Nothing when the copy is there and cannot be read.
    std::optional<std::string> readCloudCopy() const;
    bool writeCloudCopy(const std::string& record);

private:
    void save();
    bool write(const char* name, const std::string& bytes);

    std::filesystem::path folder_;
    std::set<std::string> achievements_;
    std::map<std::string, int> scores_;
};
