/*
 * Maps reward items to boosters, to pay them out and to draw them. Grant changes only the stored
 * count, so a caller calls RefreshCounters afterwards to update what is on screen.
 */
#include "Classes/events/RewardItems.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/screen/popups/BoosterInfo.h"
#include "Classes/screen/views/PieceSpr.h"

namespace reward_item {
namespace {

constexpr int BoosterOf(int item) {
    // Relies on both enums listing the boosters in the same order. Only valid for items that pass
    // IsBooster.
    return BOOSTER_HAMMER + (item - REWARD_ITEM_HAMMER);
}

}  // namespace

bool Grant(int item, int count) {
    if (!IsBooster(item)) return false;
    DataMgr::s_pDataMgr->AddBooster(BoosterOf(item), count);
    return true;
}

void RefreshCounters() {
    if (KxScene* scene = KxScene::s_pNowScene) {
        scene->UpdateReadyItem(false);
        scene->UpdateUseItem(false);
    }
}

engine::Sprite* GetItemSpr(engine::Node* parent, int item) {
    // The item's own number is part of the file name, so renumbering the enum means renaming the
    // pictures.
    if (item < REWARD_ITEM_HAMMER || item > REWARD_ITEM_LIGHTNING) return nullptr;
    return parent->add<engine::Sprite>(0, engine::format("item/item_%d.png", item));
}

engine::Node* GetPieceSpr(engine::Node* parent, int item, int z) {
    // The range test also guards the table index below.
    if (item < REWARD_ITEM_LINE || item > REWARD_ITEM_RAINBOW) return nullptr;
    const BoosterInfo& info = kBoosterInfo[BoosterOf(item)];
    return parent->add<PieceSpr>(z, info.piece, info.colour);
}

}  // namespace reward_item
