/*
 * Picks the view class for a piece kind and returns a new view through a counted base pointer; a
 * kind without a case gets a plain PieceSpr. Time bombs made here join their stage's list of
 * bombs.
 */
#include "Classes/screen/views/PieceSprManager.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/screen/views/ChameleonSpr.h"
#include "Classes/screen/views/FrogSpr.h"
#include "Classes/screen/views/IndianSpr.h"
#include "Classes/screen/views/TimeBombSpr.h"

engine::RefPtr<PieceSpr> PieceSprManager::sGetPieceSpr(GameStage* stage, int kind, int color) {
    switch (kind) {
        case PIECE_TIME_BOMB: return engine::makeRef<TimeBombSpr>(stage, kind, color, /*listed=*/true);
        case PIECE_CHAMELEON: return engine::makeRef<ChameleonSpr>(kind, color);
        case PIECE_FROG: return engine::makeRef<FrogSpr>(stage, kind, color);
        case PIECE_INDIAN: return engine::makeRef<IndianSpr>(kind, color);
        default: return engine::makeRef<PieceSpr>(kind, color);
    }
}
