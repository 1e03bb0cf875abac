/*
 * Dresses a dolphin skeleton by colour, line type, bomb and sand, turns it along its path and lays
 * a bubble trail. The node is moved from outside; each update compares its position with the last
 * one and derives the heading. ShowDolphinBubble starts a timer chain that reruns itself, and it
 * needs the dolphin to have a parent, because the bubbles are put there.
 */
#include "Classes/screen/water/FlyingDolphin.h"

#include "Classes/core/KxSound.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/skeletons/SkinNames.h"
#include "Classes/screen/skeletons/SpineMgr.h"

namespace act = engine::act;

namespace {

constexpr int kTrack = 0;
// By eDOLPHIN_LINE_TYPE.
constexpr std::string_view kSkinPrefixes[] = {"d_", "d_1_", "d_2_", "d_x_"};

// The tags of the two marker nodes from which bubbles leave.
enum Marker { kMirroredMarker = 1, kPlainMarker = 2 };
constexpr engine::Vec2 kMarkerOffset{0, 5};
constexpr float kBubbleScales[] = {0.5f, 0.4f, 0.2f, 0.3f};
constexpr float kBubbleInterval = 0.1f;
// A bubble rises, and then a little further while it fades.
constexpr engine::Vec2 kBubbleRise{0, 30};
constexpr float kBubbleRiseSeconds = 0.5f;
constexpr engine::Vec2 kBubbleFadeRise{0, 15};
constexpr float kBubbleFadeSeconds = 0.2f;

const char* SwimAnimation(bool bomb, bool sand) {
    if (bomb) return sand ? "move_bomb_sand" : "move_bomb";
    return sand ? "move_sand" : "move_nomal";
}

void AddMarker(engine::Node* skeleton, Marker tag, engine::Vec2 offset) {
    auto* marker = skeleton->add<engine::Node>(0);
    marker->setTag(tag);
    marker->setPosition(skeleton->contentSize().center() + offset);
}

}  // namespace

FlyingDolphin::FlyingDolphin(int color, eDOLPHIN_LINE_TYPE line, bool bomb, bool sand)
    : m_iLineType(line), m_bBomb(bomb), m_bSand(sand) {
    // The skeleton comes first: the markers, the skin and the animation are all set on it.
    ResetSkeleton(SKELETON_DOLPHIN);
    AddMarker(m_pSkeleton, kMirroredMarker, kMarkerOffset);
    AddMarker(m_pSkeleton, kPlainMarker, -kMarkerOffset);
    SetSkin(color);
    PlayLoop(kTrack, SwimAnimation(m_bBomb, m_bSand));
    FlyingDolphinSound(SOUND_FISH_CREATE);
    scheduleUpdate();
}

void FlyingDolphin::SetSkin(int color) {
    // A line type outside the table gets the prefix of DOLPHIN_PLAIN, and a colour without a skin
    // name gets d_red.
    const bool knownLine = m_iLineType >= 0 && m_iLineType < std::ssize(kSkinPrefixes);
    m_pSkeleton->setSkin(
        ColorSkinName(kSkinPrefixes[knownLine ? m_iLineType : DOLPHIN_PLAIN], color).value_or("d_red"));
}

void FlyingDolphin::ShowDolphinBubble() {
    const engine::Node* marker = m_pSkeleton->childByTag(m_pSkeleton->isFlippedX() ? kMirroredMarker : kPlainMarker);
    // The sizes repeat after four bubbles, so the fifth is 0.5 again, times the skeleton's own
    // scale.
    const float scale = kBubbleScales[m_iBubbleCount++ % std::ssize(kBubbleScales)];
    GenDolphinBubble(parent()->toLocal(marker->worldPosition()), scale * m_pSkeleton->scaleX());
    runAfter(kBubbleInterval, [this] { ShowDolphinBubble(); });
}

void FlyingDolphin::GenDolphinBubble(engine::Vec2 point, float scale) {
    // As a child of the dolphin's parent, the bubble stays behind while the dolphin flies on; it
    // removes itself after 0.5 + 0.2 seconds.
    engine::Sprite* bubble = effects::AddAnimated(parent(), zOrder(), "bubble_31.png", "bubble3");
    bubble->setPosition(point);
    bubble->setScale(scale);
    bubble->runAction(
        act::sequence(act::moveBy(kBubbleRiseSeconds, kBubbleRise),
                      act::parallel(act::moveBy(kBubbleFadeSeconds, kBubbleFadeRise), act::fadeOut(kBubbleFadeSeconds)),
                      act::removeSelf()));
}

void FlyingDolphin::FlyingDolphinSound(int id) {
    KxSound::sPlay(id);
}

void FlyingDolphin::update(float) {
    if (position() == m_ptPrev) return;                                   // paused: it keeps its heading
    // Flying right gives 90 + 0, a quarter turn clockwise; flying up gives 90 - 90, no turn at
    // all.
    setRotation(90 + CalculateAngleBetweenPoints(m_ptPrev, position()));  // the skeleton heads up
    m_ptPrev = position();
}

float FlyingDolphin::CalculateAngleBetweenPoints(engine::Vec2 a, engine::Vec2 b) {
    return -engine::toDegrees((b - a).angle());
}
