// The view of the explorer who walks the road. A step (dx, dy) points at the neighbouring cell that he faces.
#pragma once

#include "Classes/screen/views/PieceSpr.h"

class IndianSpr : public PieceSpr {
public:
    enum Facing { kNoFacing, kFront, kBack, kSide, kSideMirrored };

    IndianSpr(int kind, int color);

    void AniIdle(int dx, int dy);
    void AniWalk(int dx, int dy);
    void AniClear();
    void SetIndianDir(int dx, int dy);
    void SetSkinFilipX(int dir);

    int m_iDir = kNoFacing;
};
