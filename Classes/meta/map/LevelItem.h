// The page of an episode's level buttons, five to a row.
#pragma once

#include "engine/Engine.h"

class LevelItem : public engine::ImageView {
public:
    static constexpr engine::Size s_SizeLevelItem{320, 240};

    static LevelItem* create();
    LevelItem();

    // The buttons come a frame later, which keeps the frame that opens the row short.
    void AddLevelBution(int firstLevel);

private:
    void AddButtons(int firstLevel);
};
