#include <algorithm>

#include "Classes/core/formats/Cipher.h"
#include "Classes/core/formats/JsonParser.h"
#include "tools/pack/steps/Steps.h"

namespace pack {
namespace {

std::string packLevel(const fs::path& file, const std::string& text) {
    json98::JsonParser parser(text);
    const json98::Json level = parser.parse_json(0);
    if (parser.failed()) {
        const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, parser.position()), '\n'));
        throw Error({file.string(), line}, parser.error());
    }
    if (!level.is_object()) throw Error({file.string()}, "is not a JSON object");
    return kJsonCipher.Encipher(level.dump());
}

}  // namespace

void addLevelJobs(const fs::path& assets, Jobs& jobs) {
    for (const fs::path& file : listFiles(assets / "levels", ".json")) {
        const std::string text = readFile(file);
        jobs.push_back({.source = {file.string()},
                        .outputs = {"level/" + file.stem().string() + ".lv"},
                        .inputs = text,
                        .make = [file, text] { return std::vector{packLevel(file, text)}; }});
    }
}

}  // namespace pack
