// One rank's row in the season list: its number between the premium reward on the left and the free one on the right,
// each with a claim button while it can be claimed.
#pragma once

#include "engine/Engine.h"

class GameUiButton;
class ItemBalloon;
class SeasonData;
class SeasonNode;

class SeasonItem : public engine::Widget {
public:
    // The middles of the two lanes.
    static constexpr float kPremiumX = 80;
    static constexpr float kFreeX = 240;

    // Returns the plate's empty number.
    static engine::Label* sAddRankPlate(engine::Node* parent, engine::Vec2 at);

    static SeasonItem* create(int rank);
    explicit SeasonItem(int rank);

    // The rank has just been cleared: its locks fade and its claim buttons pop in.
    void UnlockSpr();
    // Builds the row again from the current season's table.
    void ChangeSeason();

    void ClickPremium(engine::Ref* sender);
    void ClickFree(engine::Ref* sender);
    void ShowPremiumItemBalloon();
    void ShowFreeItemBalloon();

private:
    using Click = void (SeasonItem::*)(engine::Ref*);

    static float GetBtnLanguageFontSize();

    void SetSeasonItem();
    void ShowPremiumBtn(bool show, bool animate);
    void ShowFreeBtn(bool show, bool animate);
    void ShowClaimBtn(GameUiButton*& button, float x, Click click, bool show, bool animate);
    void ShowBalloon(ItemBalloon*& balloon, bool premium);
    void Claim(engine::Ref* sender, bool free, std::function<void()> done);
    void EndClickPremium();
    void EndClickFree();

    int m_iRank;
    SeasonData* m_pSeasonData = nullptr;
    SeasonNode* m_pPremiumNode = nullptr;
    SeasonNode* m_pFreeNode = nullptr;
    // Made on first need.
    GameUiButton* m_pPremiumBtn = nullptr;
    GameUiButton* m_pFreeBtn = nullptr;
    ItemBalloon* m_pPremiumBalloon = nullptr;
    ItemBalloon* m_pFreeBalloon = nullptr;
};
