/*
 * Turns a step into a facing, and the facing into a skin, a flip and an animation. AniIdle and
 * AniWalk set the facing first, because LookOf then reads it from m_iDir.
 */
#include "Classes/screen/views/IndianSpr.h"

namespace {

constexpr float kSkeletonScale = 1.2f;

struct FacingLook {
    const char* skin;
    const char* idle;
    const char* walk;
};

// By facing, from kFront on.
constexpr FacingLook kLooks[] = {
    {"front", "f_idle", "f_walk"},
    {"back", "b_idle", "b_walk"},
    {"side", "s_idle", "s_walk"},
    {"side", "s_idle", "s_walk"},
};

const FacingLook& LookOf(int facing) {
    // Needs a facing from kFront to kSideMirrored: kFront is 1 and gives row 0, while kNoFacing
    // would point before the table.
    return kLooks[facing - IndianSpr::kFront];
}

}  // namespace

IndianSpr::IndianSpr(int kind, int color) : PieceSpr(kind, color) {
    m_pSkeleton->setScale(kSkeletonScale);
}

void IndianSpr::AniIdle(int dx, int dy) {
    SetIndianDir(dx, dy);
    PlayLoop(kIdleTrack, LookOf(m_iDir).idle);
}

void IndianSpr::AniWalk(int dx, int dy) {
    SetIndianDir(dx, dy);
    PlayLoop(kIdleTrack, LookOf(m_iDir).walk);
}

void IndianSpr::AniClear() {
    SetSkinFilipX(kFront);
    PlayLoop(kIdleTrack, "f_clear");
}

void IndianSpr::SetIndianDir(int dx, int dy) {
    // A sideways step wins over dy. A step of (0, 0) faces the front.
    if (dx != 0) {
        SetSkinFilipX(dx > 0 ? kSide : kSideMirrored);
    } else {
        SetSkinFilipX(dy <= 0 ? kFront : kBack);
    }
}

void IndianSpr::SetSkinFilipX(int dir) {
    if (dir == m_iDir) return;
    m_iDir = dir;
    if (dir < kFront || dir > kSideMirrored) return;
    m_pSkeleton->setSkin(LookOf(dir).skin);
    SetFlipX(dir == kSideMirrored);
    // Brings the slots to the new skin's pictures; the early return above spares an unchanged
    // facing this reset.
    m_pSkeleton->setToSetupPose();
}
