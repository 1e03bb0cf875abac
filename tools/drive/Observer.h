// What can be seen of the running game from outside: its popups, its buttons, and whether it waits for the player.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class GameStage;

namespace drive {

struct ButtonInfo {
    engine::Vec2 position;
    std::string picture;
    std::string title;
};

enum class Readiness {
    Busy,       // a touch now would be lost
    Finishing,  // touches get through, but a popup is still playing an animation that has an end
    Waiting,
};

Readiness readiness();
std::vector<std::string> showingPopups();
// Lowest first.
std::vector<ButtonInfo> reachableButtons();
// Null outside a level.
GameStage* stageInView();
// Whether the goals of the running level's last stage are met.
bool isLevelWon();

}  // namespace drive
