// Damage to the package's tables. The input is a list of wounds, so that every run starts from tables that the game
// can really use and gets far into it.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "Classes/core/formats/TableFile.h"
#include "engine/backend/Window.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/soak/Saves.h"

namespace {

using Tables = std::map<std::string, std::string>;  // the rows by file name

// Where the rows seem to hold numbers. The rest, most of a table, is text and padding.
std::vector<size_t> numberFields(const std::string& rows) {
    constexpr int32_t kLargest = 100'000;
    std::vector<size_t> fields;
    int32_t field = 0, before = 0;
    for (size_t at = 0; at + sizeof field <= rows.size(); at += sizeof field, before = field) {
        std::memcpy(&field, &rows[at], sizeof field);
        if ((field != 0 || before != 0) && field > -kLargest && field < kLargest) fields.push_back(at);
    }
    return fields;
}

struct Wound {
    enum Kind { Cut, Number, SmallNumber, Byte, KindCount };

    void inflict(Tables& tables) const {
        std::string& rows = std::next(tables.begin(), table % tables.size())->second;
        const std::vector<size_t> fields = numberFields(rows);
        if (fields.empty()) return;
        const size_t field = fields[place % fields.size()];
        const int32_t small = static_cast<int8_t>(value);
        switch (kind % KindCount) {
            case Cut: rows.resize(field); break;
            case Number: std::memcpy(&rows[field], &value, sizeof value); break;
            case SmallNumber: std::memcpy(&rows[field], &small, sizeof small); break;
            default: rows[place % rows.size()] = static_cast<char>(value);
        }
    }

    uint8_t table;
    uint8_t kind;
    uint16_t place;
    int32_t value;
};

Tables readPackagedTables() {
    Tables tables;
    for (const auto& entry : std::filesystem::directory_iterator(engine::packageFolder() + "/data")) {
        std::ifstream file(entry.path(), std::ios::binary);
        tables[entry.path().filename()] = DecodeTableFile(std::string(std::istreambuf_iterator<char>(file), {})).rows;
    }
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    constexpr int kClearedLevels[] = {0, 60};  // before the first lesson; with every event open
    static const Tables sound = readPackagedTables();

    Tables tables = sound;
    for (size_t at = 0; at + sizeof(Wound) <= size; at += sizeof(Wound)) {
        Wound wound;
        std::memcpy(&wound, bytes + at, sizeof wound);
        wound.inflict(tables);
    }
    const TempDir folder;
    for (const auto& [name, rows] : tables) {
        if (rows != sound.at(name)) folder.write("overlay/data/" + name, EncodeTableFile(rows));
    }

    drive::Options options = fuzz::optionsIn(folder);
    soak::writeSave(options, kClearedLevels[size % sizeof(Wound) != 0]);
    soak::Session session(options);
    fuzz::lookAround(session, fuzz::textOf(bytes, size));
    return 0;
}
