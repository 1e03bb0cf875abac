// The balloon that shows for a moment what a season box holds.
#pragma once

#include "engine/Engine.h"

struct stSeason_Item;

class ItemBalloon : public engine::Node {
public:
    ItemBalloon(bool premium, const stSeason_Item* lane) : m_bPremium(premium), m_pLane(lane) {}

    void ShowItemBalloon();

private:
    void CreateBalloon();

    bool m_bPremium;
    bool m_bShowing = false;
    const stSeason_Item* m_pLane;
    engine::NineSlice* m_pBalloon = nullptr;
};
