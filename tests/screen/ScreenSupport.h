// What the game screen's tests have in common.
#pragma once

#include <gmock/gmock.h>

#include "Classes/screen/GameScene.h"
#include "Classes/screen/views/PieceSpr.h"
#include "tests/support/PictureGame.h"

// Its one possible move swaps cells 3 and 2, that is (3, 0) and (2, 0).
inline constexpr char kQuietBoard[] = R"(. . . . .
                                         . . . . .
                                         r r . r .)";

inline GameScene& SceneOf(PictureGame& game) {
    return *game.Manager().m_pGameScene;
}

inline engine::Vec2 CenterOf(PictureGame& game, PT cell) {
    return game.Stage().WorldPositionForBoard(&cell);
}

template <class View = PieceSpr>
View& ViewAt(PictureGame& game, PT cell) {
    return dynamic_cast<View&>(*game.At(cell).GetPiece()->m_pPieceSpr);
}

template <class T>
std::vector<T*> ChildrenOfType(const engine::Node& parent) {
    std::vector<T*> found;
    for (const auto& child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    }
    return found;
}

// The pictures of the sprites directly below the node, in drawing order.
inline std::vector<std::string> PicturesIn(const engine::Node& parent) {
    std::vector<std::string> names;
    for (const auto* sprite : ChildrenOfType<engine::Sprite>(parent)) names.push_back(sprite->imageName());
    return names;
}
