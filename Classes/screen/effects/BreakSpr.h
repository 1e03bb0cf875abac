// One of the four fragments of something broken. It flies off along a path from the flight tables and removes itself.
#pragma once

#include "engine/Engine.h"

struct stBezierData;

// What breaks. Where strengths or colours have fragments of their own, the kinds count up from the one named here.
enum eBREAK_KIND {
    BREAK_METAL = 0,  // lock, cage, changer
    BREAK_CAKE = 1,
    BREAK_FROST = 2,
    BREAK_COOKIE = 3,
    BREAK_WAFFLE = 4,
    BREAK_SHADE = 9,
    BREAK_HIDDEN_SHADE = 12,
    BREAK_CHOCOLATE = 15,
    BREAK_SPIRAL = 16,
    BREAK_COLOR_FRAME = 17,
    BREAK_LOCKBOX = 23,
    BREAK_KEY = 29,
    BREAK_GATE = 35,
    BREAK_LAMP = 36,
    BREAK_POPCORN = 37,
    BREAK_CURTAIN = 42,
    BREAK_GOLD = 100,
    BREAK_BOTTLE = 201,
    BREAK_BOTTLE_LAST = 206
};

class BreakSpr : public engine::Sprite {
public:
    static constexpr int kFragments = 4;

    BreakSpr(int kind, int index);
    void StartMove();

private:
    const stBezierData* m_pBezier;  // null when the table lacks the row
};
