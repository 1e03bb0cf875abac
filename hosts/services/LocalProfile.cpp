/*
 * Holds achievements and best scores in memory, read once by the constructor, and rewrites the
 * whole profile file after a change. The cloud copy is not held: it is read from and written to
 * its own file at each call. Both files go out through write(), which makes the folder first.
 */
#include "hosts/services/LocalProfile.h"

#include <fstream>
#include <sstream>

#include "Classes/core/SafeFile.h"
#include "Classes/core/formats/Json.h"

namespace {

using json98::Json;

constexpr char kProfileFile[] = "profile.json";
constexpr char kCloudFile[] = "cloud.json";

// An empty file gives nothing, just as a missing one does: inserting no characters sets the
// stream's fail bit.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(bytes << file.rdbuf())) return std::nullopt;
    return bytes.str();
}

}  // namespace

LocalProfile::LocalProfile(std::filesystem::path folder) : folder_(std::move(folder)) {
    const Json profile = Json::parse(readFile(folder_ / kProfileFile).value_or(""));
    for (const Json& id : profile["achievements"].array_items()) achievements_.insert(id.string_value());
    for (const auto& [id, score] : profile["scores"].object_items()) scores_[id] = score.int_value();
}

void LocalProfile::unlock(const std::string& achievement) {
    // The insert reports whether the name was new, so unlocking twice writes the file once.
    if (achievements_.insert(achievement).second) save();
}

void LocalProfile::submitScore(const std::string& leaderboard, int score) {
    // An unlisted leaderboard counts as 0, so a score of 0 or less is never stored, and an equal
    // score causes no write.
    if (score <= bestScore(leaderboard)) return;
    scores_[leaderboard] = score;
    save();
}

int LocalProfile::bestScore(const std::string& leaderboard) const {
    const auto found = scores_.find(leaderboard);
    return found != scores_.end() ? found->second : 0;
}

std::optional<std::string> LocalProfile::readCloudCopy() const {
    std::error_code error;
    // Only a certain absence gives the empty object. If the check itself fails, the read below
    // decides.
    if (!std::filesystem::exists(folder_ / kCloudFile, error) && !error) return "{}";
    return readFile(folder_ / kCloudFile);
}

bool LocalProfile::writeCloudCopy(const std::string& record) {
    return write(kCloudFile, record);
}

void LocalProfile::save() {
    Json profile;
    profile["achievements"] = Json::array(achievements_.begin(), achievements_.end());
    profile["scores"] = Json::object(scores_.begin(), scores_.end());
    write(kProfileFile, profile.dump());
}

bool LocalProfile::write(const char* name, const std::string& bytes) {
    // A folder that cannot be made fails the write, which logs why.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    return ReplaceFile(folder_ / name, bytes);
}
