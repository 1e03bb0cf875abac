/*
 * Reads a timeline from a text in which commas separate the keys. parseKeys gives each entry an
 * evenly spread default time, lets parseKey replace it and pick out the value and the easing, and
 * then checks the order of the times. The result ends with a key at `seconds`.
 */
#include "tools/pack/skeleton/Keys.h"

#include <map>
#include <stdexcept>

#include "tools/pack/markup/Expression.h"

namespace pack {
namespace {

using json98::Json;

const std::map<std::string, Json> kEasings = {
    {"smooth", Json::array{.37, 0., .63, 1.}},
    {"in", Json::array{.5, 0., .9, .5}},
    {"out", Json::array{.1, .5, .5, 1.}},
    {"back", Json::array{.3, 1.5, .6, 1.}},
    {"linear", Json()},
    {"hold", Json("stepped")},
};

Key parseKey(std::string_view text, double evenTime) {
    Key key{evenTime, "", kEasings.at("smooth")};
    if (const size_t colon = text.find(':'); colon != text.npos) {
        const std::vector<double> time = toNumbers(text.substr(0, colon));
        if (time.size() != 1) throw std::invalid_argument("'" + std::string(text) + "' does not start with a time");
        key.time = time.front();
        text.remove_prefix(colon + 1);
    }
    // Easing words may stand anywhere in the entry, and the last one wins. The others form the
    // value: "0.5: 10 20 out" gives the time 0.5, the value "10 20" and the curve of out.
    for (const std::string& word : splitList(text)) {
        if (kEasings.contains(word)) {
            key.curve = kEasings.at(word);
        } else {
            key.value += (key.value.empty() ? "" : " ") + word;
        }
    }
    if (key.value.empty()) throw std::invalid_argument("a key has no value");
    return key;
}

}  // namespace

std::vector<Key> parseKeys(std::string_view text, double seconds) {
    const std::vector<std::string> entries = splitList(text, ",");
    if (entries.empty()) throw std::invalid_argument("a timeline has no keys");

    std::vector<Key> keys;
    for (const std::string& entry : entries) {
        // keys.size() is the index of this entry, so three entries over 2 seconds default to 0, 1
        // and 2. A lone entry takes the first branch, which avoids dividing by zero.
        const double share =
            keys.empty() ? 0 : static_cast<double>(keys.size()) / static_cast<double>(entries.size() - 1);
        Key key = parseKey(entry, seconds * share);
        // Times must strictly increase. A written time does not shift the defaults after it, so it
        // can collide with one of them.
        if (key.time > seconds || (!keys.empty() && key.time <= keys.back().time)) {
            throw std::invalid_argument("the key '" + entry + "' is out of order or after the end");
        }
        keys.push_back(std::move(key));
    }
    // Holds the last value to the end: the single key "5" over 2 seconds becomes keys at 0 and 2.
    if (keys.back().time < seconds) keys.push_back({seconds, keys.back().value, {}});
    return keys;
}

}  // namespace pack
