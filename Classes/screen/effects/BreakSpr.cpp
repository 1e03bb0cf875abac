/*
 * Picks a flight for one fragment as it is built and starts it at once, so the creator has only to
 * place it and add it to a parent. Movement and turning share the flight time, the fade runs
 * beside them, and the sprite then removes itself.
 */
#include "Classes/screen/effects/BreakSpr.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/screen/effects/EffectTools.h"

namespace act = engine::act;

namespace {

// A flight table holds this many sets of paths, each with one path for every fragment.
constexpr int kPathSets = 4;
constexpr stBezierData kNoFlight{.flightMs = 500};
constexpr float kLingerSeconds = 0.1f;

std::string FrameName(int kind, int index) {
    return "break_" + std::to_string(kind) + "_" + std::to_string(index + 1) + ".png";
}

const stBezierData* DrawFlight(int kind, int index) {
    const DataMgr& data = *DataMgr::s_pDataMgr;
    // Rows count from 1 and each set takes four: fragment 2 of set 3 reads row 2 + 4 * 3 + 1 = 15.
    const int row = index + BreakSpr::kFragments * (std::rand() % kPathSets) + 1;
    if (kind == BREAK_GOLD) return data.GetBezierCoinData(row);
    if (kind >= BREAK_BOTTLE && kind <= BREAK_BOTTLE_LAST) return data.GetBezierBottleData(row);
    return data.GetBezierBreakData(row);
}

}  // namespace

BreakSpr::BreakSpr(int kind, int index)
    : Sprite(FrameName(kind, index), engine::ImageSource::Sheet), m_pBezier(DrawFlight(kind, index)) {
    StartMove();
}

void BreakSpr::StartMove() {
    const stBezierData& row = m_pBezier ? *m_pBezier : kNoFlight;
    const float flight = effects::Seconds(row.flightMs);
    const float fade = effects::Seconds(row.fadeMs);
    runAction(
        act::sequence(act::parallel(effects::Flight(row), act::rotateTo(flight, static_cast<float>(row.rotation))),
                      act::delay(kLingerSeconds), act::removeSelf()));
    // The fade ends together with the flight: with 500 ms and 100 ms it starts at 0.4 s. Removal
    // follows 0.1 s later.
    runAction(act::sequence(act::delay(flight - fade), act::fadeOut(fade)));
}
