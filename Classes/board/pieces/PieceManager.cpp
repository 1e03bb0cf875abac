/*
 * Turns a kind's id into a new object of the class that holds its behaviour, so that other code
 * can work through PieceDef without naming the concrete classes.
 */
#include "Classes/board/pieces/PieceManager.h"

#include "Classes/board/pieces/BombPiece.h"
#include "Classes/board/pieces/CrossPiece.h"
#include "Classes/board/pieces/DolphinPiece.h"
#include "Classes/board/pieces/FrogPiece.h"
#include "Classes/board/pieces/GhostPiece.h"
#include "Classes/board/pieces/LinePieces.h"
#include "Classes/board/pieces/MysteryPiece.h"
#include "Classes/board/pieces/NormalPiece.h"
#include "Classes/board/pieces/ObstaclePieces.h"
#include "Classes/board/pieces/RainbowPieces.h"
#include "Classes/board/pieces/RoadPieces.h"
#include "Classes/board/pieces/TreasurePiece.h"

// Nothing is cached: each call builds another object and the caller owns it. The id goes on to the
// constructor, which uses it to look up scores and flags. A new kind therefore needs a case here
// and a row in kKinds; with the case alone it would get the values of kUnlisted.
std::unique_ptr<PieceDef> PieceManager::sGetPieceDef(int id) {
    switch (id) {
        // These two have ids of their own beside PIECE_BOMB and PIECE_CROSS, and so their own
        // table rows: 0 to create and 20 to destroy, against 100 and 10.
        case PIECE_RAINBOW_BOMB: return std::make_unique<RainbowBombPiece>(id);
        case PIECE_RAINBOW_CROSS: return std::make_unique<RainbowCrossPiece>(id);
        case PIECE_NORMAL: return std::make_unique<NormalPiece>(id);
        case PIECE_HORIZONTAL: return std::make_unique<HorizontalPiece>(id);
        case PIECE_VERTICAL: return std::make_unique<VerticalPiece>(id);
        case PIECE_BOMB: return std::make_unique<BombPiece>(id);
        case PIECE_CROSS: return std::make_unique<CrossPiece>(id);
        case PIECE_RAINBOW: return std::make_unique<RainbowPiece>(id);
        case PIECE_TIME_BOMB: return std::make_unique<TimeBombPiece>(id);
        case PIECE_SPIRAL: return std::make_unique<SpiralPiece>(id);
        case PIECE_MONKEY: return std::make_unique<MonkeyPiece>(id);
        case PIECE_MYSTERY: return std::make_unique<MysteryPiece>(id);
        case PIECE_CHAMELEON: return std::make_unique<ChameleonPiece>(id);
        case PIECE_FROG: return std::make_unique<FrogPiece>(id);
        case PIECE_GHOST: return std::make_unique<GhostPiece>(id);
        case PIECE_COOKIE: return std::make_unique<CookiePiece>(id);
        case PIECE_TREASURE_1: return std::make_unique<TreasurePiece1>(id);
        case PIECE_TREASURE_2: return std::make_unique<TreasurePiece2>(id);
        case PIECE_TREASURE_3: return std::make_unique<TreasurePiece3>(id);
        case PIECE_TREASURE_4: return std::make_unique<TreasurePiece4>(id);
        case PIECE_BOTTLE: return std::make_unique<BottlePiece>(id);
        case PIECE_DOLPHIN: return std::make_unique<DolphinPiece>(id);
        case PIECE_KEY: return std::make_unique<KeyPiece>(id);
        case PIECE_AXE: return std::make_unique<AxePiece>(id);
        case PIECE_WOOD: return std::make_unique<WoodPiece>(id);
        case PIECE_INDIAN: return std::make_unique<IndianPiece>(id);
        case PIECE_GOAL: return std::make_unique<GoalPiece>(id);
        // An id without a case, PIECE_NONE among them, ends here, so the result has to be tested
        // before use.
        default: return nullptr;
    }
}
