// The scrolling list of the season screen, on its backdrop and rope. It bounces only a little past either end.
#pragma once

#include <limits>
#include <string>

#include "engine/Engine.h"

class Season;

class SeasonInnerContainer : public engine::Layout {
public:
    static SeasonInnerContainer* create() { return engine::create<SeasonInnerContainer>(); }

    void SetScrollMinY(float viewHeight);
    // Keeps y whole, so that the rows stay sharp, and within the bounce limits.
    using Layout::setPosition;
    void setPosition(engine::Vec2 position) override;

private:
    float m_fScrollMinY = -std::numeric_limits<float>::infinity();
    int m_iPosY = 0;
};

class SeasonListView : public engine::ListView {
public:
    static SeasonListView* create(Season* season, float height);
    SeasonListView(Season* season, float height);

    // Call once the content has its height.
    void SetScrollMinY();
    // The list stands still while a rank is being cleared.
    bool onTouchBegan(const engine::Touch& touch) override;
    void interceptTouch(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch) override;

private:
    engine::Sprite* AddBehindItems(const std::string& picture);

    Season* m_pSeason;
};
