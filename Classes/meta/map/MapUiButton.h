// A level's button in the episode list: dimmed while locked, blinking when it is the next to play, and with its best
// stars once cleared.
#pragma once

#include "engine/Engine.h"

class MapUiButton : public engine::Button {
public:
    static MapUiButton* create(int level);
    MapUiButton(int level, int difficulty);

    void ClickLevelBtn(engine::Ref* sender);
    void ClickAction();

protected:
    void showPressed() override;
    // Once the list has taken the drag, the release must not be a click.
    bool regainsHighlight() const override { return false; }

private:
    void SetButton(int level, int difficulty);
    void SetStarCount(int stars);
    void AddBlink(const char* frame);

    int m_iLevel = 0;
};
