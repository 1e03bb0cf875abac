/*
 * Turns a piece's kind and colour into a skeleton, a skin and an idle motion. The table in
 * sFindLook holds the choice of skin and idle, and both InitSpinePiece, for a new view, and
 * SetColor, for a change in place, read it. A kind without a row keeps its skin and starts no
 * idle. Glinting kinds also get a light sprite, made on the first glint and then kept.
 */
#include "Classes/screen/views/PieceSpr.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/skeletons/SkinNames.h"
#include "Classes/screen/skeletons/SpineMgr.h"

namespace act = engine::act;

namespace {

// The light lies below the skeleton, so it glows from behind the piece.
constexpr int kLightDepth = 0;
constexpr int kSkeletonDepth = 1;
constexpr const char* kSandSlot = "sand";

constexpr float kLongestGlintDelay = 2.f;
constexpr float kGlintRestSeconds = 3.f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowTurnSeconds = 1.f;
constexpr float kFadedGlowScale = 0.8f;

// All kinds but two share one skeleton, which is why SetColor can turn one into another by skin
// alone.
int SkeletonKindOf(int pieceKind) {
    switch (pieceKind) {
        case PIECE_INDIAN: return SKELETON_INDIAN;
        case PIECE_GOAL: return SKELETON_FLAG;
        default: return SKELETON_PIECE;
    }
}

}  // namespace

// How a kind looks: one skin or one for each colour, and what it does while it waits.
struct PieceSpr::Look {
    using Step = void (PieceSpr::*)();

    int kind;
    // When this is null, setColorSkin must be set, since SetColor calls it unchecked.
    const char* skin;
    Step setColorSkin;
    // Null for a kind that starts no motion here; FrogSpr, for one, starts its own in its
    // constructor.
    Step idle;
};

const PieceSpr::Look* PieceSpr::sFindLook(int kind) {
    using S = PieceSpr;
    // Each row fills either the skin or the skin setter. The table is static, so the pointer
    // handed out stays valid.
    static constexpr Look kLooks[] = {
        {PIECE_RAINBOW_BOMB, "rb", nullptr, &S::FireMotion},
        {PIECE_RAINBOW_CROSS, "rx", nullptr, nullptr},
        {PIECE_NORMAL, nullptr, &S::SetNormalSkin, nullptr},
        {PIECE_HORIZONTAL, nullptr, &S::SetHorizontalSkin, &S::HMotion},
        {PIECE_VERTICAL, nullptr, &S::SetVerticalSkin, &S::VMotion},
        {PIECE_BOMB, nullptr, &S::SetBombSkin, &S::FireMotion},
        {PIECE_CROSS, nullptr, &S::SetXSkin, &S::XMotion},
        {PIECE_RAINBOW, "rainbow", nullptr, &S::SpecialMotion},
        {PIECE_TIME_BOMB, nullptr, &S::SetTimeBombSkin, &S::FireMotion},
        {PIECE_SPIRAL, "spiral", nullptr, nullptr},
        {PIECE_MONKEY, nullptr, &S::SetSkeletonSkin, nullptr},
        {PIECE_MYSTERY, nullptr, &S::SetMysterySkin, nullptr},
        {PIECE_CHAMELEON, nullptr, &S::SetChameleonSkin, &S::CMotion},
        {PIECE_FROG, nullptr, &S::SetFrogSkin, nullptr},
        {PIECE_GHOST, "ghost", nullptr, &S::GMotion},
        {PIECE_COOKIE, "cookie", nullptr, nullptr},
        {PIECE_TREASURE_1, "treasure_1", nullptr, &S::DelayCollectMotion},
        {PIECE_TREASURE_2, "treasure_2", nullptr, &S::DelayCollectMotion},
        {PIECE_TREASURE_3, "treasure_3", nullptr, &S::DelayCollectMotion},
        {PIECE_TREASURE_4, "treasure_4", nullptr, &S::DelayCollectMotion},
        {PIECE_BOTTLE, nullptr, &S::SetBottleSkin, &S::DelayCollectMotion},
        {PIECE_DOLPHIN, nullptr, &S::SetDolphinSkin, nullptr},
        {PIECE_KEY, nullptr, &S::SetKeyPieceSkin, nullptr},
        {PIECE_AXE, "axe", nullptr, nullptr},
        {PIECE_WOOD, "wood", nullptr, nullptr},
        {PIECE_GOAL, "goal", nullptr, &S::FlagMotion},
    };
    const Look* look = std::ranges::find(kLooks, kind, &Look::kind);
    return look != std::end(kLooks) ? look : nullptr;
}

PieceSpr::PieceSpr(int kind, int color) : m_iKind(kind), m_iColor(color) {
    InitSpinePiece();
}

void PieceSpr::InitSpinePiece() {
    // The skeleton must come first, as the skin, the idle and the listener all act on it.
    ResetSkeleton(SkeletonKindOf(m_iKind), kSkeletonDepth);
    SetColor(m_iKind, m_iColor);
    if (const Look* look = sFindLook(m_iKind); look && look->idle) (this->*look->idle)();
    AnimationEndListener();
}

void PieceSpr::SetColor(int kind, int color) {
    m_iKind = kind;
    m_iColor = color;
    const Look* look = sFindLook(kind);
    if (!look) return;
    if (look->skin) {
        m_pSkeleton->setSkin(look->skin);
    } else {
        (this->*look->setColorSkin)();
    }
}

void PieceSpr::SetColorSkin(std::string_view prefix) {
    // Reads m_iColor, so SetColor stores the colour before it comes here. The prefix "n_" with
    // colour 3 gives "n_green"; a colour outside 1 to 6 leaves the skin as it was.
    if (const auto skin = ColorSkinName(prefix, m_iColor)) m_pSkeleton->setSkin(*skin);
}

void PieceSpr::SetDolphinSkin() {
    SetColorSkin("d_");
    // Applies the remembered state again, so a change of colour keeps the sand as it was.
    ShowDolphinSand(m_bSand);
}

void PieceSpr::ShowDolphinSand(bool show) {
    m_bSand = show;
    // The slot is made transparent, not emptied, so its picture is still there when the sand
    // returns.
    if (m_pSkeleton->hasSlot(kSandSlot)) {
        m_pSkeleton->setSlotColor(kSandSlot, show ? engine::kWhite : engine::kTransparent);
    }
}

void PieceSpr::SetSpineColor(engine::Color tint) {
    m_pSkeleton->setColor(tint);
}

void PieceSpr::ClearTracks() {
    m_pSkeleton->clearTracks();
}

void PieceSpr::DelayElectMotion(float delay) {
    runAfter(delay, [this] { ElectMotion(); });
}

void PieceSpr::DelayCollectMotion() {
    // Drawn once for each call, so a piece keeps its own steady pace. A share of 0.5 gives a delay
    // of 1 second: the first glint comes after 1 second, and the next ones 5 seconds apart, from a
    // rest of 1 + 3 and the delay of the next round.
    const float delay = kLongestGlintDelay * effects::RandomShare();
    const auto glint = act::call([this] {
        CollectMotion();
        CollectAction();
    });
    runAction(act::forever(act::sequence(act::delay(delay), glint, act::delay(delay + kGlintRestSeconds))));
}

void PieceSpr::CollectAction() {
    if (!m_pLight) {
        m_pLight = add<engine::Sprite>(kLightDepth, "piece/light.png");
        // Starts unseen, so that the first fade in has something to do. The rotation never stops,
        // even while the light is invisible.
        m_pLight->setOpacity(0);
        m_pLight->runAction(act::forever(act::rotateBy(kGlowTurnSeconds, 360)));
    }
    // A glow lasts 1 second, half in and half out, and so ends well before the next glint of the
    // loop. It leaves the light at 0.8 of its size, from which the following glow grows back to
    // full.
    m_pLight->runAction(
        act::sequence(act::parallel(act::fadeIn(kGlowSeconds), act::scaleTo(kGlowSeconds, 1.f)),
                      act::parallel(act::fadeOut(kGlowSeconds), act::scaleTo(kGlowSeconds, kFadedGlowScale))));
}
