// The factory of the piece kinds.
#pragma once

#include <memory>

class PieceDef;

class PieceManager {
public:
    virtual ~PieceManager() = default;

    static std::unique_ptr<PieceDef> sGetPieceDef(int id);  // null for an id that names no kind
};
