// The skeletons of the chain's stone and bottle themes, as its map and its result popup show them.
#pragma once

#include "engine/Engine.h"

namespace chain_theme {

// The stone changes with every step won.
engine::SkeletonNode* AddStone(engine::Node* parent, engine::Vec2 at);
void ShowStone(engine::SkeletonNode* stone, int stepsWon);
void QueueStoneClear(engine::SkeletonNode* stone, int step, float delay);

// Each step has a bottle of its own.
engine::SkeletonNode* AddBottle(engine::Node* parent, engine::Vec2 at);
void ShowBottle(engine::SkeletonNode* bottle, bool open, bool loop = true);
void QueueBottleOpen(engine::SkeletonNode* bottle, float delay);

// The sound of a cleared step. A lamp plays its own.
void PlayClearSound(int theme);

}  // namespace chain_theme
