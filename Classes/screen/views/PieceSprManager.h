// Makes the view that suits a piece kind.
#pragma once

#include "Classes/screen/views/PieceSpr.h"

class GameStage;

class PieceSprManager {
public:
    PieceSprManager() = delete;

    static engine::RefPtr<PieceSpr> sGetPieceSpr(GameStage* stage, int kind, int color);
};
