/*
 * Runs each group of four bubbles in rounds. MoveAction picks a new place and size order and
 * starts all four; each bubble waits, follows its spline and reports to EndMove, and the fourth
 * report starts the next round. The ocean variant keeps this cycle but replaces StartMove, to undo
 * the fade that its update began at the water's top.
 */
#include "Classes/screen/water/BubbleSpline.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/screen/effects/EffectTools.h"

namespace act = engine::act;

namespace {

struct Group {
    float firstDelay;
    int leftmostX;
};

constexpr Group kGroups[] = {{0, 30}, {16, 120}, {8, 210}};
constexpr int kSpreadX = 80;
constexpr float kStartY = -30;

// Under water the first two bubbles have fixed sizes.
constexpr int kOceanScalePercent[] = {70, 50};
constexpr float kFadeSeconds = 0.3f;

const Group& GroupOf(int kind) {
    return kGroups[kind >= 0 && kind < std::ssize(kGroups) ? kind : 0];
}

}  // namespace

BubbleSpline::BubbleSpline(int kind) {
    InitBubbles(kind, "bubble_1.png", "bubble");
}

void BubbleSpline::InitBubbles(int kind, const char* frame, const char* animation) {
    m_iKind = kind;
    m_pTuning = DataMgr::s_pDataMgr->m_pSplineBubble.get();
    for (engine::Sprite*& bubble : m_pBubbleSpr) bubble = effects::AddAnimated(this, 0, frame, animation);
    if (const float delay = GroupOf(kind).firstDelay; delay > 0) {
        runAfter(delay, [this] { MoveAction(); });
    } else {
        MoveAction();
    }
}

void BubbleSpline::MoveAction() {
    // One random number settles both choices: 163 is odd, so the last two sizes are swapped, and
    // 163 % 80 = 3 puts the group with leftmost x 120 at 123.
    const int draw = std::rand();
    m_bSwap = draw % 2 != 0;
    setPosition({GroupOf(m_iKind).leftmostX + draw % kSpreadX, kStartY});
    m_iEndCount = 0;
    for (int i = 0; i < kBubbles; ++i) StartMove(i);
}

void BubbleSpline::StartMove(int index) {
    Rise(index, GetTunedScale(index));
}

void BubbleSpline::EndMove() {
    if (++m_iEndCount == kBubbles) MoveAction();
}

int BubbleSpline::GetTunedScale(int index) const {
    // The swap touches sizes alone: bubble 2 takes scale 3 but keeps its own delay, time and path.
    constexpr int kSwapped[kBubbles] = {0, 1, 3, 2};
    return m_pTuning->scale[m_bSwap ? kSwapped[index] : index];
}

void BubbleSpline::Rise(int index, int scalePercent) {
    engine::Sprite* bubble = m_pBubbleSpr[index];
    bubble->setScale(effects::FromPercent(scalePercent));
    // The spline is relative, so without this reset a round would start where the last one ended.
    bubble->setPosition({});
    bubble->runAction(act::sequence(act::delay(effects::Seconds(m_pTuning->delay[index])),
                                    act::splineBy(effects::Seconds(m_pTuning->time[index]), m_pTuning->points[index]),
                                    act::call([this] { EndMove(); })));
}

OceanBubbleSpline::OceanBubbleSpline(int kind) : m_fWaterTop(GameConst::s_WinSize.height) {
    setPosition({0, kStartY});
    // Called from this constructor, where the StartMove override is already in force; group 0
    // starts rising right here.
    InitBubbles(kind, "bubble_21.png", "bubble2");
    scheduleUpdate();
}

void OceanBubbleSpline::StartMove(int index) {
    m_pBubbleSpr[index]->setOpacity(255);
    m_bFaded[index] = false;
    Rise(index, index < std::ssize(kOceanScalePercent) ? kOceanScalePercent[index] : GetTunedScale(index));
}

void OceanBubbleSpline::update(float) {
    for (int i = 0; i < kBubbles; ++i) {
        // The flag keeps a bubble above the top from getting a new fade each frame.
        if (m_bFaded[i] || m_pBubbleSpr[i]->position().y <= m_fWaterTop) continue;
        m_bFaded[i] = true;
        m_pBubbleSpr[i]->runAction(act::fadeOut(kFadeSeconds));
    }
}
