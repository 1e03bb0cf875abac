// The title screen: the logo and a play button that leads to the map. The game as shipped goes from the intro straight
// to the map.
#pragma once

#include "Classes/core/KxScene.h"
#include "Classes/ui/Builders.h"

class MainScene : public KxScene {
public:
    using KxScene::KxScene;

    void onEnterFinished() override;
    void onExit() override;
    bool keyBackClicked() override;

    // `y` counts from the bottom of the design block; the title may be null.
    GameUiButton* CreateBtn(const char* image, ui::ClickHandler click, int x, int y, const char* title);
    void ClickPlay(engine::Ref* sender);
};
