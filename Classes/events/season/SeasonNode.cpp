/*
 * Draws one lane of a row: a tile that can be clicked, the reward on it, and a corner mark for its
 * state. The state is read from the manager when the node is built; later changes come from the
 * owning row through UnlockSpr and ShowCheckSpr. Lane and data are plain pointers into the
 * manager's table, so the node must go before that table is replaced.
 */
#include "Classes/events/season/SeasonNode.h"

#include "Classes/core/Boosters.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/events/season/SeasonItem.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/ui/Builders.h"

SeasonNodeItem::SeasonNodeItem(const stSeason_Item* lane) : m_pLane(lane) {
    SetSeasonNodeItem();
}

void SeasonNodeItem::SetSeasonNodeItem() {
    m_bBox = m_pLane->count > 1;
    if (m_bBox) {
        SetItemBox();
        // The shift down by 8 cancels the 8 up in SetItemBox, so the picture sits in the middle of
        // the tile.
        setPosition(0, -8);
        return;
    }
    engine::Node* icon = GameConst::sGetSeasonItem(m_pLane->kind[0], m_pLane->amount[0], m_pLane->minutes[0]);
    if (m_pLane->kind[0] == SEASON_ITEM_COIN_AND_BANK) icon->setPosition(0, 2);
    addChild(icon);
}

void SeasonNodeItem::SetItemBox() {
    // Only logs: a lane of three entries with box 0 still appears, with the first box's picture.
    if (!m_pLane->HasBoxPicture()) engine::log(" SeasonNodeItem::SetItemBox error: %d", m_pLane->box);
    ui::AddPicture(this, m_pLane->GetBoxPicture(false), {0, 8});
}

SeasonNode::SeasonNode(bool premium, const SeasonData* data)
    : m_bPremium(premium), m_pSeasonData(data), m_pLane(&data->GetLane(!premium)) {
    SetSeasonNode();
}

void SeasonNode::SetSeasonNode() {
    const char* tile = m_bPremium ? "map/bg_premium.png" : "map/bg_free.png";
    m_pBgBtn = ui::AddButton(this, {tile, tile, tile}, {}, std::bind_front(&SeasonNode::ClickNode, this),
                             {.followsFinger = false});
    m_pBgBtn->m_bNoPressAction = true;
    m_pNodeItem = add<SeasonNodeItem>(0, m_pLane);

    // A cleared rank whose reward still waits gets neither mark; the row's claim button shows that
    // state.
    if (!IsCleared()) {
        m_pLock = AddCornerMark("map/season_lock.png");
    } else if (IsClaimed()) {
        ShowCheckSpr();
    }
}

engine::Sprite* SeasonNode::AddCornerMark(const char* picture) {
    constexpr float kCorner = 34;
    // The mark sits in the upper outer corner: left on the premium tile, right on the free one.
    return ui::AddPicture(this, picture, {m_bPremium ? -kCorner : kCorner, kCorner});
}

bool SeasonNode::IsCleared() const {
    return SeasonManager::s_pSeasonManager->GetClearRank() >= m_pSeasonData->GetRank();
}

bool SeasonNode::IsClaimed() const {
    const SeasonManager& pass = *SeasonManager::s_pSeasonManager;
    const int rank = m_pSeasonData->GetRank();
    return m_bPremium ? pass.IsPremiumRewardGet(rank) : pass.IsFreeRewardGet(rank);
}

void SeasonNode::ClickNode(engine::Ref* /*sender*/) {
    // The cast holds because SeasonItem adds its nodes directly to itself; a node under another
    // parent would break it.
    auto* row = static_cast<SeasonItem*>(parent());
    if (!m_pNodeItem->IsBox()) {
        // A single reward has no contents to list, so a click answers only while the rank is
        // locked. A box opens its balloon whether locked or not.
        if (!IsCleared()) KxScene::s_pNowScene->ShowSeasonErrorMessage(false);
    } else if (m_bPremium) {
        row->ShowPremiumItemBalloon();
    } else {
        row->ShowFreeItemBalloon();
    }
}

void SeasonNode::ShowCheckSpr() {
    if (!m_pCheck) m_pCheck = AddCornerMark("map/season_check.png");
}

bool SeasonNode::UnlockSpr() {
    // The lock fades for a second but stays a child. The call does not wait for it, so the row's
    // buttons pop in during the fade.
    if (m_pLock) m_pLock->runAction(engine::act::fadeOut(1));
    return true;
}
