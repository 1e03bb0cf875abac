// One of the four fragments of something broken. It flies off along a path from the flight tables and removes itself.
#pragma once

#include "engine/Engine.h"

struct stBezierData;

class BreakSpr : public engine::Sprite {
public:
    static constexpr int kFragments = 4;

    // `kind` is an eBREAK_KIND.
    BreakSpr(int kind, int index);
    void StartMove();

private:
    const stBezierData* m_pBezier;  // null when the table lacks the row
};
