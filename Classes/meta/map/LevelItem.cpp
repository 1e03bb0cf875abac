/*
 * Creates the framed page of an open episode row and, in a posted task, fills it with the
 * episode's 20 level buttons.
 */
#include "Classes/meta/map/LevelItem.h"

#include "Classes/meta/map/Episode.h"
#include "Classes/meta/map/MapUiButton.h"

namespace {

constexpr int kButtonsPerRow = 5;

}  // namespace

LevelItem* LevelItem::create() {
    return engine::create<LevelItem>();
}

LevelItem::LevelItem() : ImageView("episode_node.png", engine::ImageSource::Sheet) {
    setContentSize(s_SizeLevelItem);
    setAnchor(engine::anchor::kTopLeft);
}

void LevelItem::AddLevelBution(int firstLevel) {
    // The queue holds the page, whose scene may have left by then.
    engine::scheduler().post([page = engine::RefPtr(this), firstLevel] {
        if (page->isRunning()) page->AddButtons(firstLevel);
    });
}

void LevelItem::AddButtons(int firstLevel) {
    for (int i = 0; i < kLevelsPerEpisode; ++i) {
        MapUiButton* button = MapUiButton::create(firstLevel + i);
        // Fills each row from the left and the rows from the top: i = 7 is column 2 of row 1, at x
        // 162 and y 160.
        button->setPosition({50 + 56 * (i % kButtonsPerRow), 218 - 58 * (i / kButtonsPerRow)});
        addChild(button);
    }
}
