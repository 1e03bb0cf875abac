/*
 * Changes JSON input for the fuzzers while keeping it parseable. The text is parsed, a random walk
 * from the root picks a value to change, one to thirty times over, and the result is written back
 * into the same buffer. Input that is not an object, and about a tenth of the rest, goes to
 * libFuzzer's own byte mutator instead. The JSON changes draw on one generator, so the same input
 * and seed repeat them.
 */
#include <algorithm>
#include <random>

#include "Classes/core/formats/Json.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* bytes, size_t size, size_t maxSize);

namespace fuzz {
namespace {

using json98::Json;

constexpr double kEdgeNumbers[] = {-1,   0,     81,   1380, 1381, 9001, 100'000, INT32_MAX, INT32_MIN, 1'767'787'200,
                                   9e18, -9e18, 1e300};
constexpr const char* kEdgeTexts[] = {"", "-1", "1767787200", "9223372036854775807", "-9223372036854775808", "%s%n"};
constexpr int kChangesAtOnce[] = {1, 3, 10, 30};  // a run is slow, so most try several

class Mutation {
public:
    explicit Mutation(unsigned seed) : chance_(seed) {}

    // `count` must not be 0, as it is the divisor.
    int below(size_t count) { return static_cast<int>(chance_() % count); }

    void changeSomewhere(Json& value) {
        constexpr int kOneInStopsEarly = 25;
        const size_t children = value.array_items().size() + value.object_items().size();
        // Stopping early is what lets a whole list or object be changed or replaced, not just the
        // leaves.
        if (children == 0 || below(kOneInStopsEarly) == 0) return change(value);
        if (value.is_array()) return changeSomewhere(value[below(children)]);
        // The more a member holds, the more often it is chosen: a board has more to try than a version number.
        std::vector<std::string> lots;
        // A member of under 8 characters gets one lot and one of 100 gets bit_width(12) + 1 = 5,
        // so big members lead without shutting out small ones.
        for (const auto& [key, member] : value.object_items())
            lots.insert(lots.end(), std::bit_width(member.dump().size() / 8) + 1, key);
        changeSomewhere(value[lots[below(lots.size())]]);
    }

private:
    void change(Json& value) {
        constexpr int kKinds = 45;  // past the last kind of piece and of panel
        // An empty list has no item to pick, so it falls through and is replaced like a number.
        if (value.is_array() && !value.array_items().empty()) return changeList(value);
        if (value.is_bool()) return void(value = !value.bool_value());
        if (value.is_string()) return void(value = kEdgeTexts[below(std::size(kEdgeTexts))]);
        switch (below(8)) {
            case 0: value = Json(); break;
            case 1:
            case 2: value = kEdgeNumbers[below(std::size(kEdgeNumbers))]; break;
            case 3:
            case 4: value = value.double_value() + below(3) - 1; break;
            case 5: value = below(8); break;
            default: value = below(kKinds);
        }
    }

    void changeList(Json& value) {
        Json::array items = value.array_items();
        const Json one = items[below(items.size())];
        switch (below(4)) {
            case 0: items.push_back(one); break;
            case 1: items.erase(items.begin() + below(items.size())); break;
            // With [1, 2, 3, 4], a start of 1 and the item 2, this gives [1, 2, 2, 2].
            case 2: std::fill(items.begin() + below(items.size()), items.end(), one); break;
            default: std::ranges::shuffle(items, chance_);
        }
        value = items;
    }

    std::mt19937 chance_;
};

}  // namespace

size_t mutateJson(uint8_t* bytes, size_t size, size_t maxSize, unsigned seed) {
    constexpr int kOneInChangesBytes = 10;
    Mutation mutation(seed);
    Json value = Json::parse(textOf(bytes, size));
    if (!value.is_object() || mutation.below(kOneInChangesBytes) == 0) return LLVMFuzzerMutate(bytes, size, maxSize);
    for (int changes = kChangesAtOnce[mutation.below(std::size(kChangesAtOnce))]; changes > 0; --changes)
        mutation.changeSomewhere(value);
    // Writes at most maxSize bytes and returns how many; longer text is cut.
    return value.dump().copy(reinterpret_cast<char*>(bytes), maxSize);
}

}  // namespace fuzz
