#include "Classes/screen/decor/CellOutline.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/ui/Builders.h"

namespace {

// A tile lies on a grid corner, and its number is the sum of the cells around that corner that are inside.
enum Quarter { kUpperLeft = 1, kUpperRight = 2, kLowerLeft = 4, kLowerRight = 8, kAllFour = 15 };

}  // namespace

void AddCellOutline(engine::Node* parent, engine::Vec2 origin, const std::function<bool(int x, int y)>& inside) {
    for (int y = kBoardSize; y >= 0; --y) {
        for (int x = 0; x <= kBoardSize; ++x) {
            const int tile = inside(x - 1, y) * kUpperLeft + inside(x, y) * kUpperRight +
                             inside(x - 1, y - 1) * kLowerLeft + inside(x, y - 1) * kLowerRight;
            if (tile == 0 || tile == kAllFour) continue;
            ui::AddPicture(parent, "tile/tile_" + std::to_string(tile) + ".png",
                           origin + engine::Vec2{x, y} * kCellSize);
        }
    }
}
