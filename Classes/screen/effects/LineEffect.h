// The beam of a line piece: two trails that fly apart along the node's rotation. It removes itself.
#pragma once

#include <string>

#include "engine/Engine.h"

class LineEffect : public engine::Node {
public:
    explicit LineEffect(const std::string& image);

private:
    engine::Sprite* AddTrail(const std::string& image, float degrees);
};
