// Paying and drawing the boosters (eREWARD_ITEM) that the timed events and the weekend chain give.
#pragma once

#include "Classes/core/Boosters.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace reward_item {

constexpr bool IsBooster(int item) {
    return item >= REWARD_ITEM_HAMMER && item <= REWARD_ITEM_RAINBOW;
}

// Adds `count` of one booster to the player, without saving. False when `item` is not a single booster.
bool Grant(int item, int count);
// Has the running scene show the new booster counts.
void RefreshCounters();

// Each adds a picture to `parent`, or returns null for an item it has none of. The in-game boosters have picture
// files; the level-start boosters are drawn as their pieces.
engine::Sprite* GetItemSpr(engine::Node* parent, int item);
engine::Node* GetPieceSpr(engine::Node* parent, int item, int z = 0);

}  // namespace reward_item
