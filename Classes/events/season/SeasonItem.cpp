/*
 * Builds one row of the season list and runs its claims. SetSeasonItem fetches the rank's data
 * from the manager, makes one node for each lane and sets the claim buttons. A click goes through
 * Claim to the reward popup, whose callback hides the button, puts the check on the node and has
 * the manager record and pay the reward. The nodes and balloons point into the SeasonData, so they
 * have to be rebuilt whenever the manager loads another table.
 */
#include "Classes/events/season/SeasonItem.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/Languages.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/season/ItemBalloon.h"
#include "Classes/events/season/Season.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/events/season/SeasonNode.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr engine::Vec2 kMiddle = GameConst::SIZE_SEASON_ITEM.center();
constexpr ui::ButtonLook kClaimButton{"map/btn_season_get.png", "map/btn_season_get_on.png", "map/btn_season_get.png"};

enum Layer { LAYER_REWARD, LAYER_BUTTON, LAYER_BALLOON };

SeasonManager& Pass() {
    return *SeasonManager::s_pSeasonManager;
}

}  // namespace

SeasonItem* SeasonItem::create(int rank) {
    return engine::create<SeasonItem>(rank);
}

engine::Label* SeasonItem::sAddRankPlate(engine::Node* parent, engine::Vec2 at) {
    ui::AddPicture(parent, "map/season_rank.png", at);
    return ui::AddNumber(parent, "", at, {.size = 13, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline});
}

SeasonItem::SeasonItem(int rank) : m_iRank(rank) {
    setContentSize(GameConst::SIZE_SEASON_ITEM);
    sAddRankPlate(this, kMiddle)->setText(std::to_string(rank));
    SetSeasonItem();
}

float SeasonItem::GetBtnLanguageFontSize() {
    return ui::FontSize(14, {{11, {LANGUAGE_INDONESIAN}}});
}

void SeasonItem::SetSeasonItem() {
    // The nodes are made only when no data is held, which is how ChangeSeason forces a rebuild;
    // the buttons are brought up to date on each call.
    if (!m_pSeasonData) {
        m_pSeasonData = Pass().GetSeasonData(m_iRank);
        m_pPremiumNode = add<SeasonNode>(LAYER_REWARD, true, m_pSeasonData);
        m_pPremiumNode->setPosition(kPremiumX, kMiddle.y);
        m_pFreeNode = add<SeasonNode>(LAYER_REWARD, false, m_pSeasonData);
        m_pFreeNode->setPosition(kFreeX, kMiddle.y);
    }
    ShowPremiumBtn(Pass().IsShowPremiumBtn(m_iRank), false);
    ShowFreeBtn(Pass().IsShowFreeBtn(m_iRank), false);
}

// Drops everything that points into the old season's data before fetching the new. The two buttons
// stay, because they hold no season data and SetSeasonItem shows or hides them again.
void SeasonItem::ChangeSeason() {
    RemoveNode(m_pPremiumNode);
    RemoveNode(m_pFreeNode);
    RemoveNode(m_pPremiumBalloon);
    RemoveNode(m_pFreeBalloon);
    m_pSeasonData = nullptr;
    SetSeasonItem();
}

// Shows the buttons without asking the manager whether the rank can be claimed, so it fits only a
// rank that was cleared a moment ago.
void SeasonItem::UnlockSpr() {
    if (m_pPremiumNode->UnlockSpr()) ShowPremiumBtn(true, true);
    if (m_pFreeNode->UnlockSpr()) ShowFreeBtn(true, true);
}

void SeasonItem::ShowPremiumBtn(bool show, bool animate) {
    ShowClaimBtn(m_pPremiumBtn, kPremiumX, &SeasonItem::ClickPremium, show, animate);
}

void SeasonItem::ShowFreeBtn(bool show, bool animate) {
    ShowClaimBtn(m_pFreeBtn, kFreeX, &SeasonItem::ClickFree, show, animate);
}

// Serves both lanes: the button comes in by reference, so the one made here is stored in the
// caller's member and reused from then on.
void SeasonItem::ShowClaimBtn(GameUiButton*& button, float x, Click click, bool show, bool animate) {
    // A row with nothing to claim never creates a button.
    if (!button && !show) return;
    if (!button) {
        button = ui::AddButton(this, kClaimButton, {x, 16}, std::bind_front(click, this),
                               {.halo = true, .plainShrink = true, .followsFinger = false, .z = LAYER_BUTTON});
        button->CreateTitleLabel(ui::ShortText(TEXT_GET), GetBtnLanguageFontSize());
    }
    button->setVisible(show);
    if (show && animate) button->ShowBtnScaleAction();
}

void SeasonItem::ClickPremium(engine::Ref* sender) {
    Claim(sender, false, [this] { EndClickPremium(); });
}

void SeasonItem::ClickFree(engine::Ref* sender) {
    Claim(sender, true, [this] { EndClickFree(); });
}

void SeasonItem::Claim(engine::Ref* sender, bool free, std::function<void()> done) {
    // No claim may start while a rank clear is playing. The row relies on the season screen being
    // there, since s_pSeason is used without a null check.
    if (Season::s_pSeason->IsBusy()) return;
    ui::PlayClick(sender);
    KxScene::s_pNowScene->ShowSeasonRewardPopup(free, m_pSeasonData, std::move(done));
}

void SeasonItem::EndClickPremium() {
    ShowPremiumBtn(false, false);
    // The node looks up the claimed state only when it is built, so the check has to be added by
    // hand here.
    m_pPremiumNode->ShowCheckSpr();
    Pass().SetRewardedItem(m_pSeasonData, false);
}

void SeasonItem::EndClickFree() {
    ShowFreeBtn(false, false);
    m_pFreeNode->ShowCheckSpr();
    Pass().SetRewardedItem(m_pSeasonData, true);
}

void SeasonItem::ShowPremiumItemBalloon() {
    ShowBalloon(m_pPremiumBalloon, true);
}

void SeasonItem::ShowFreeItemBalloon() {
    ShowBalloon(m_pFreeBalloon, false);
}

void SeasonItem::ShowBalloon(ItemBalloon*& balloon, bool premium) {
    if (!balloon) {
        const stSeason_Item& lane = m_pSeasonData->GetLane(!premium);
        // A wider balloon moves toward the middle to stay on the screen.
        const float fromEdge = 68 + 8 * lane.count;
        balloon = add<ItemBalloon>(LAYER_BALLOON, premium, &lane);
        balloon->setPosition(premium ? fromEdge : contentSize().width - fromEdge, 86);
    }
    balloon->ShowItemBalloon();
}
