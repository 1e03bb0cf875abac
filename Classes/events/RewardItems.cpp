#include "Classes/events/RewardItems.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/screen/views/PieceSpr.h"

namespace reward_item {

bool Grant(int item, int count) {
    if (!IsBooster(item)) return false;
    DataMgr::s_pDataMgr->AddBooster(BOOSTER_HAMMER + (item - REWARD_ITEM_HAMMER), count);
    return true;
}

void RefreshCounters() {
    if (KxScene* scene = KxScene::s_pNowScene) {
        scene->UpdateReadyItem(false);
        scene->UpdateUseItem(false);
    }
}

engine::Sprite* GetItemSpr(engine::Node* parent, int item) {
    if (item < REWARD_ITEM_HAMMER || item > REWARD_ITEM_LIGHTNING) return nullptr;
    return parent->add<engine::Sprite>(0, engine::format("item/item_%d.png", item));
}

engine::Node* GetPieceSpr(engine::Node* parent, int item, int z) {
    switch (item) {
        case REWARD_ITEM_LINE: return parent->add<PieceSpr>(z, PIECE_VERTICAL, COLOR_BLUE);
        case REWARD_ITEM_BOMB: return parent->add<PieceSpr>(z, PIECE_BOMB, COLOR_BLUE);
        case REWARD_ITEM_RAINBOW: return parent->add<PieceSpr>(z, PIECE_RAINBOW, COLOR_NONE);
        default: return nullptr;
    }
}

}  // namespace reward_item
