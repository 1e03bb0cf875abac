// For the pictures that a cell or a panel points to but a layer of the stage owns.
#pragma once

#include <utility>

// Takes the picture, if there is one, out of its layer and forgets it.
template <typename Picture>
void RemoveSprite(Picture*& picture) {
    if (picture) std::exchange(picture, nullptr)->removeFromParent();
}
