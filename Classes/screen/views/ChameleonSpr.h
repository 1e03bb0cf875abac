// The chameleon's view. It remembers the colour that the piece turns to next.
#pragma once

#include "Classes/screen/views/PieceSpr.h"

class ChameleonSpr : public PieceSpr {
public:
    ChameleonSpr(int kind, int color) : PieceSpr(kind, color) {}

    void SetNextColor(int color) override { m_iNextColor = color; }
    int GetNextColor() const override { return m_iNextColor; }

    void ChangeColor(int color) {
        m_iColor = color;
        SetChameleonSkin();
    }

private:
    int m_iNextColor = 0;
};
