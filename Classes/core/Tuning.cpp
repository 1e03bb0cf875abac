/*
 * Fills the tuning records with defaults, overlays what a JSON file supplies, and writes them back
 * under the same keys. The constructors must run first, because reading touches only the entries
 * it finds. Number lists and coin paths go through ReadList, which respects the fixed array sizes,
 * while spline points have no fixed number and are read one by one.
 */
#include "Classes/core/Tuning.h"

using json98::Json;

namespace {

constexpr int kOpaque = 255;
constexpr int kFullScale = 100;
constexpr int kCoinFlightMs = 1000;
constexpr int kBubbleRiseMs = 8000;
constexpr int kFishSwimMs = 2000;

int ReadNumber(const Json& json) {
    return json.int_value();
}

engine::Vec2 ReadPoint(const Json& json, const char* x, const char* y) {
    return {json[x].int_value(), json[y].int_value()};
}

// The cast drops fractions, so 12.7 is written as 12; this matches ReadPoint, which takes whole
// numbers.
void WritePoint(Json& json, const char* x, const char* y, engine::Vec2 point) {
    json[x] = static_cast<int>(point.x);
    json[y] = static_cast<int>(point.y);
}

// The order follows Path's members: end first, then the two control points.
stBezierCoin::Path ReadPath(const Json& json) {
    return {ReadPoint(json, "ex", "ey"), ReadPoint(json, "cx1", "cy1"), ReadPoint(json, "cx2", "cy2")};
}

// A short list leaves the remaining defaults; a long one is cut.
template <class T, size_t Count>
void ReadList(const Json& list, std::array<T, Count>& values, T (*read)(const Json&)) {
    // With 10 coins and a list of 3, entries 0 to 2 are replaced and 3 to 9 stay; of a list of 12,
    // the last two are ignored.
    for (size_t i = 0; i < std::min(Count, list.array_items().size()); ++i) values[i] = read(list[i]);
}

Json WriteNumbers(std::span<const int> values) {
    return Json::array(values.begin(), values.end());
}

std::string PointsKey(int index) {
    return engine::format("pt_%d", index);
}

}  // namespace

stBezierCoin::stBezierCoin() {
    opacity.fill(kOpaque);
    scale.fill(kFullScale);
    delay.fill(0);
    time.fill(kCoinFlightMs);
}

void stBezierCoin::Read(const Json& json) {
    ReadList(json["opacity"], opacity, ReadNumber);
    ReadList(json["scale"], scale, ReadNumber);
    ReadList(json["delay"], delay, ReadNumber);
    ReadList(json["time"], time, ReadNumber);
    ReadList(json["bezier_arr"], path, ReadPath);
}

Json stBezierCoin::Write() const {
    Json::array paths;
    for (const Path& one : path) {
        // The reference stays valid because nothing is added to the list again before the next
        // turn.
        Json& json = paths.emplace_back();
        WritePoint(json, "ex", "ey", one.end);
        WritePoint(json, "cx1", "cy1", one.control1);
        WritePoint(json, "cx2", "cy2", one.control2);
    }
    return Json::object{{"opacity", WriteNumbers(opacity)},
                        {"scale", WriteNumbers(scale)},
                        {"delay", WriteNumbers(delay)},
                        {"time", WriteNumbers(time)},
                        {"bezier_arr", paths}};
}

template <int Count>
stSplineSet<Count>::stSplineSet(int defaultTime) {
    scale.fill(kFullScale);
    delay.fill(0);
    time.fill(defaultTime);
    count.fill(0);
}

template <int Count>
void stSplineSet<Count>::Read(const Json& json) {
    ReadList(json["scale"], scale, ReadNumber);
    ReadList(json["delay"], delay, ReadNumber);
    ReadList(json["time"], time, ReadNumber);
    ReadList(json["count"], count, ReadNumber);
    // Points are appended, not replaced, so a record should be read once after construction. The
    // keys run from "pt_0" to "pt_3" for four paths.
    for (int i = 0; i < Count; ++i) {
        for (const Json& point : json[PointsKey(i)].array_items()) points[i].push_back(ReadPoint(point, "x", "y"));
    }
}

template <int Count>
Json stSplineSet<Count>::Write() const {
    Json json = Json::object{{"scale", WriteNumbers(scale)},
                             {"delay", WriteNumbers(delay)},
                             {"time", WriteNumbers(time)},
                             {"count", WriteNumbers(count)}};
    for (int i = 0; i < Count; ++i) {
        Json::array list;
        for (const engine::Vec2 point : points[i]) WritePoint(list.emplace_back(), "x", "y", point);
        json[PointsKey(i)] = list;
    }
    return json;
}

// The template's bodies are visible only in this file, so each size in use needs an instantiation
// here; a new one would otherwise fail to link.
template struct stSplineSet<stSplineBubble::kCount>;
template struct stSplineSet<stSpline::kCount>;

stSplineBubble::stSplineBubble() : stSplineSet(kBubbleRiseMs) {}

stSpline::stSpline() : stSplineSet(kFishSwimMs) {}
