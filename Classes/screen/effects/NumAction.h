// The "+100" that wobbles up from collected gold and removes itself.
#pragma once

#include "engine/Engine.h"

class NumAction : public engine::Sprite {
public:
    NumAction();
};
