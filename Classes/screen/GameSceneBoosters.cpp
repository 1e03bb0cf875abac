// The bar at the bottom of the game screen, and the way from a tap on a booster to its use.
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/ZOrder.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/UseItem.h"
#include "Classes/screen/skeletons/SpineHammer.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/TabLayer.h"

namespace act = engine::act;

namespace {

constexpr engine::Size kBarSize{320, 50};
constexpr engine::Size kTabSize{48, 42};
// Tab centres follow from these two values: 39, 101, 163 and so on. Tabs are 48 wide, which leaves
// 14 between neighbours.
constexpr engine::Vec2 kFirstTab{39, 21};
constexpr engine::Vec2 kTabStep{62, 0};
constexpr engine::Vec2 kPauseButton{284, 23};
constexpr engine::Vec2 kTabSpotlight{25, 25};
constexpr int kTabSpotlightRadius = 30;

engine::Vec2 BarOrigin() {
    return {0, GameConst::s_fUiCenterY / 2};
}

// Guards the arrays that are indexed by booster, as callers may pass a number that is none.
bool IsBooster(int index) {
    return index >= 0 && index < USE_ITEM_COUNT;
}

// A locked or unlimited booster shows a mark in place of its stock.
bool ShowsStock(int index) {
    return DataMgr::s_pDataMgr->IsUseItemUnlocked(index) && !DataMgr::s_pDataMgr->IsUseItemInfinity(index);
}

}  // namespace

// May be called again, for instance to change to the hard look. The old bar goes first, and each
// slot of m_pItemTabBtn is then refilled, so none keeps a tab of the removed bar.
void GameScene::CreateItemTab(bool hard) {
    if (m_pItemTab) removeChild(m_pItemTab);
    m_pItemTab = add<TabLayer>(kControlLayer, this, kBarSize, /*toggle=*/true);
    m_pItemTab->setPosition(BarOrigin());
    for (int index = 0; index < USE_ITEM_COUNT; ++index) {
        m_pItemTabBtn[index] = CreateItemTabButton(index, hard);
        m_pItemTab->AddTab(m_pItemTabBtn[index]);
    }

    if (m_pPauseBtn) removeChild(m_pPauseBtn);
    if (m_pPauseBtnTop) removeChild(m_pPauseBtnTop);
    m_pPauseBtn = CreatePauseButton(hard, kControlLayer);
    // Both pause buttons lie on the same spot and differ only in layer. This one stays hidden
    // until the pause popup covers the other.
    m_pPauseBtnTop = CreatePauseButton(hard, kPauseButtonLayer);
    m_pPauseBtnTop->setVisible(false);
}

TabButton* GameScene::CreateItemTabButton(int index, bool hard) {
    const DataMgr& data = *DataMgr::s_pDataMgr;
    auto* tab = engine::create<TabButton>(hard ? "item/bg_item_hard.png" : "item/bg_item.png", "", index,
                                          std::bind_front(&GameScene::ClickTab, this), kTabSize, /*fromSheet=*/false);
    tab->setPosition(kFirstTab + kTabStep * static_cast<float>(index));
    // Picture names count from 1: booster 0 uses item_1.png.
    tab->AddItem("item/item_" + std::to_string(index + 1) + ".png");
    // The lock is tested first, so a booster that is both locked and unlimited shows the lock.
    if (!data.IsUseItemUnlocked(index)) {
        tab->SetLock();
    } else if (data.IsUseItemInfinity(index)) {
        tab->SetInfinity();
    } else {
        tab->SetItemCount(data.m_iItem[index]);
    }
    return tab;
}

GameUiButton* GameScene::CreatePauseButton(bool hard, int z) {
    const char* picture = hard ? "item/pause_hard.png" : "item/pause.png";
    return ui::AddButton(this, {picture, picture}, BarOrigin() + kPauseButton,
                         std::bind_front(&GameScene::ClickPause, this), {.z = z});
}

void GameScene::UpdateUseItem(bool animate) {
    KxScene::UpdateUseItem(animate);
    if (!m_pItemTab) return;
    for (int index = 0; index < USE_ITEM_COUNT; ++index) {
        // Tabs with a lock or an unlimited mark are passed over, since a number would take the
        // mark's place.
        if (ShowsStock(index)) m_pItemTabBtn[index]->SetItemCount(DataMgr::s_pDataMgr->m_iItem[index]);
    }
}

void GameScene::ShowTabButtonHalo(bool on) {
    if (!m_pItemTab) return;
    for (TabButton* tab : m_pItemTabBtn) tab->ShowHalo(on);
}

// Selecting a tab opens the cell chooser. Any other report closes it and, if the booster is
// unlocked, limited and down to 0, offers more of it for sale.
void GameScene::ClickTab(int index, bool selected) {
    if (selected) {
        ShowUseItem(nullptr, nullptr, index);
        return;
    }
    if (m_pUseItem) m_pUseItem->CloseUseItem(true);
    if (ShowsStock(index) && DataMgr::s_pDataMgr->m_iItem[index] == 0) ShowItemBuyPopup(index);
}

void GameScene::ShowUseItem(GameStage*, Board* cell, int index) {
    MakeOnce(this, m_pUseItem, Z_OFFER)->OpenUseItem(cell, index);
}

// The stage doubles as the sign that the booster was used: it stays null unless the game is
// waiting for the player, and then nothing is spent. The chooser is closed either way.
void GameScene::ExecuteUseItem(int index, Board* cell) {
    if (!IsBooster(index)) return;
    const GameManager* game = GameManager::s_pGM;
    GameStage* stage = game && game->IsWaitingForPlayer() ? game->m_pCurStage : nullptr;
    if (stage) stage->UseBooster(index, cell);
    HideUseItem();

    DataMgr& data = *DataMgr::s_pDataMgr;
    if (!stage || data.IsUseItemInfinity(index)) return;
    // A stock of 3 becomes 2, is saved, and is then shown on the tab.
    --data.m_iItem[index];
    data.SaveDataJsonFile_Thread();
    UpdateUseItem(true);
}

// Selecting the selected tab deselects it, and ClickTab then closes the overlay.
void GameScene::CancelUseItem(int index) {
    if (IsBooster(index)) m_pItemTab->SetSelect(m_pItemTabBtn[index], true);
}

// Without a chooser there was no selection to clear. Otherwise the overlay is closed first and the
// bar is then left with no tab selected.
void GameScene::HideUseItem() {
    if (!m_pUseItem) return;
    m_pUseItem->CloseUseItem(true);
    m_pItemTab->SetSelect(nullptr, false);
}

void GameScene::HammerAni(engine::Vec2 position) {
    if (!m_pSpineHammer) m_pSpineHammer = add<SpineHammer>(kControlLayer);
    m_pSpineHammer->setPosition(position);
    m_pSpineHammer->IdleMotion();
    // The hammer is mirrored on the right half of the screen: at x 200 it is, at 160 it is not.
    m_pSpineHammer->SetFlipX(position.x > kBarSize.width / 2);
}

// The picture shrinks from five times its size while it becomes opaque, then fades. It removes
// itself after 0.4 seconds, so repeated uses leave nothing behind.
void GameScene::UseItemAni(engine::Vec2 position, const std::string& image) {
    engine::Sprite* picture = ui::AddPicture(this, image, position, /*scale=*/5, kControlLayer);
    picture->setOpacity(100);
    picture->runAction(act::sequence(act::parallel(act::fadeIn(0.3f), act::scaleTo(0.3f, 1.f)), act::fadeOut(0.1f),
                                     act::removeSelf()));
}

void GameScene::GetUITutorialPostion(int target, engine::Vec2& position, int& radius) {
    // Tutorial targets must follow the order of the boosters, starting with the hammer. A target
    // before the hammer gives a negative index and is turned away below.
    const int index = target - TUTORIAL_TARGET_HAMMER;
    if (!IsBooster(index) || !m_pItemTab) return;
    // The offset is counted from the tab's own origin, not from its centre.
    position = m_pItemTabBtn[index]->toWorld({}) + kTabSpotlight;
    radius = kTabSpotlightRadius;
}
