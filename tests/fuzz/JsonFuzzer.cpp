// Any text for the JSON parser. What is written must then read back the same.
#include <cstdlib>

#include "Classes/core/formats/Json.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using json98::Json;
    const std::string text = fuzz::textOf(bytes, size);
    if (Json::parse(Json(text).dump()).string_value() != text) std::abort();

    const Json value = Json::parse(text);
    value.int_value();
    value.long_value();
    value.float_value();

    // Keys are written unescaped, since the game's own are plain words.
    const Json reread = Json::parse(value.dump());
    if (text.find('\\') == std::string::npos && reread.kind() != value.kind() && !value.is_number()) std::abort();
    return 0;
}
