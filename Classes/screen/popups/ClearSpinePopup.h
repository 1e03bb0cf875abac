#pragma once

#include "engine/Engine.h"

class GameScene;
class SpineClear;

// The heroine's jump for joy when a level is cleared. The board cannot be touched meanwhile.
class ClearSpinePopup : public engine::Node {
public:
    explicit ClearSpinePopup(GameScene* scene);

    void OpenClearSpinePopup();

private:
    GameScene* m_pScene;
    SpineClear* m_pSpineClear;
};
