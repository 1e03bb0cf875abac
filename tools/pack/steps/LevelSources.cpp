/*
 * Maps level and stage numbers to source files and package names, and reads, checks and writes the
 * levels. Stage 0 is named by the level number alone and stage 2 of level 12 is `12_2`, in the
 * sources and the package alike. Reading checks each file by itself and then the level as a whole,
 * so findFault sees only stages that parsed.
 */
#include "tools/pack/steps/LevelSources.h"

#include <algorithm>
#include <cstdio>

#include "Classes/core/formats/Cipher.h"
#include "Classes/core/formats/JsonParser.h"
#include "tools/levels/format/Soundness.h"
#include "tools/pack/frame/Error.h"

namespace pack {
namespace {

constexpr int kLevelsPerFolder = 100;

std::string stageName(int level, int stage) {
    return std::to_string(level) + (stage == 0 ? "" : "_" + std::to_string(stage));
}

levels::Stage readStage(const fs::path& file) {
    const std::string text = readFile(file);
    json98::JsonParser parser(text);
    const json98::Json stage = parser.parse_json(0);
    if (parser.failed()) {
        const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, parser.position()), '\n'));
        throw Error({file.string(), line}, parser.error());
    }
    if (!stage.is_object()) throw Error({file.string()}, "is not a JSON object");
    for (const auto& [name, field] : levels::kCellArrays) {
        const json98::Json& values = stage["board"][name];
        // An absent array is allowed, but one that is present must cover the whole board.
        if (values.is_null() || values.array_items().size() == kCellCount) continue;
        throw Error({file.string()}, json98::encode(name) + " needs 81 entries");
    }
    return levels::Stage::fromJson(stage);
}

}  // namespace

fs::path stageSource(const fs::path& assets, int level, int stage) {
    // Integer division finds the hundred: level 100 gives 0 and folder 0001-0100, level 101 gives
    // 100 and 0101-0200.
    const int before = (level - 1) / kLevelsPerFolder * kLevelsPerFolder;
    char folder[32];
    std::snprintf(folder, sizeof folder, "%04d-%04d", before + 1, before + kLevelsPerFolder);
    return assets / "levels" / folder / (stageName(level, stage) + ".json");
}

std::map<int, std::vector<fs::path>> listLevelSources(const fs::path& assets) {
    std::map<int, std::vector<fs::path>> sources;
    for (const fs::path& file : listFiles(assets / "levels", ".json")) {
        const int level = std::atoi(file.stem().c_str());
        std::vector<fs::path>& stages = sources[level];
        // The files collected so far give the next stage number: after 12 and 12_1 only 12_2 will
        // do. The whole stem is compared, which also rejects 012, 12b and a second 12.json in
        // another folder.
        const std::string expected = stageName(level, static_cast<int>(stages.size()));
        if (file.stem() != expected)
            throw Error({file.string()}, "is out of sequence: the next stage file is " + expected);
        stages.push_back(file);
    }
    return sources;
}

levels::Level readLevel(const std::vector<fs::path>& files) {
    levels::Level level;
    for (const fs::path& file : files) level.push_back(readStage(file));
    if (const auto fault = levels::findFault(level)) {
        throw Error({files.front().string()}, "level " + files.front().stem().string() + ": " + *fault);
    }
    return level;
}

levels::Level loadLevel(const fs::path& assets, int number) {
    std::vector<fs::path> files{stageSource(assets, number, 0)};
    // Stops at the first gap, so a stage after a missing one is not read.
    for (int stage = 1; fs::exists(stageSource(assets, number, stage)); ++stage) {
        files.push_back(stageSource(assets, number, stage));
    }
    return readLevel(files);
}

// The first stage goes last, so that an interrupted run does not take half a new level for a whole one.
void saveLevel(const fs::path& assets, int number, const levels::Level& level) {
    for (int stage = kMaxStages - 1; stage >= 0; --stage) {
        if (stage < std::ssize(level)) {
            writeFile(stageSource(assets, number, stage), level[stage].toText());
        } else {
            // Clears stages left by an earlier, longer level, which loadLevel would otherwise
            // append; removing an absent file does nothing.
            fs::remove(stageSource(assets, number, stage));
        }
    }
}

std::string packedName(int level, int stage) {
    return "level/" + stageName(level, stage) + ".lv";
}

std::string packedBytes(const levels::Stage& stage) {
    return kJsonCipher.Encipher(stage.toJson().dump());
}

}  // namespace pack
