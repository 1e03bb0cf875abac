// Makes the view that suits a panel kind.
#pragma once

#include "Classes/screen/views/PanelSpr.h"

class PanelSprManager {
public:
    PanelSprManager() = delete;

    static engine::RefPtr<PanelSpr> sGetPanelSpr(int kind, int strength, int dropDir);
};
