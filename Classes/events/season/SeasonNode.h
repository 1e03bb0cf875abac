// One reward of a season row: its tile, the reward or its box, and a lock or a check mark.
#pragma once

#include "engine/Engine.h"

class GameUiButton;
class SeasonData;
struct stSeason_Item;

// The picture on the tile: a single reward with its amount, or the box that holds several.
class SeasonNodeItem : public engine::Node {
public:
    explicit SeasonNodeItem(const stSeason_Item* lane);

    bool IsBox() const { return m_bBox; }

private:
    void SetSeasonNodeItem();
    void SetItemBox();

    bool m_bBox = false;
    const stSeason_Item* m_pLane;
};

// A child of its SeasonItem.
class SeasonNode : public engine::Widget {
public:
    SeasonNode(bool premium, const SeasonData* data);

    void ClickNode(engine::Ref* sender);
    void ShowCheckSpr();
    // Fades the lock out; true when the reward can then be claimed.
    bool UnlockSpr();

private:
    void SetSeasonNode();
    engine::Sprite* AddCornerMark(const char* picture);
    bool IsCleared() const;
    bool IsClaimed() const;

    bool m_bPremium;
    const SeasonData* m_pSeasonData;
    const stSeason_Item* m_pLane;
    GameUiButton* m_pBgBtn = nullptr;
    SeasonNodeItem* m_pNodeItem = nullptr;
    engine::Sprite* m_pLock = nullptr;
    engine::Sprite* m_pCheck = nullptr;
};
