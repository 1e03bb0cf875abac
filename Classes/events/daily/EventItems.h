// Paying and drawing the boosters of eEVENT_ITEM.
#pragma once

#include "Classes/events/daily/EventTypes.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace event_item {

// Adds `count` of one booster to the player, without saving. False when `item` is not a single booster.
bool Grant(int item, int count);
// Has the running scene show the new booster counts.
void RefreshCounters();

// Each adds the picture to `parent`, or returns null for an item it has no picture of. In-game boosters have a
// picture file; level-start boosters are drawn as their pieces.
engine::Sprite* AddInGamePicture(engine::Node* parent, int item);
engine::Node* AddPicture(engine::Node* parent, int item);

}  // namespace event_item
