/*
 * Places the map's top buttons and page titles by measuring down from the top edge, past the safe
 * inset.
 */
#include "Classes/meta/map/MapLayout.h"

#include "Classes/core/GameConst.h"
#include "Classes/ui/Builders.h"

namespace map_layout {

float TopButtonY() {
    return GameConst::s_WinSize.height - 22 - GameConst::s_iSafeTopY;
}

engine::Sprite* CreateTitlePlate() {
    return engine::create<engine::Sprite>("map_title.png", engine::ImageSource::Sheet);
}

float AddPageTitle(engine::Node* page, engine::Sprite* plate, int textId, float pageHeight) {
    // A page 509 high with no inset gives 509 - 59 - 45 = 405.
    const float bottom = pageHeight - GameConst::s_iSafeTopY - kTopBarHeight - kTitleHeight;
    plate->setAnchor(engine::anchor::kBottomLeft);
    plate->setPosition(0, bottom);
    page->addChild(plate);
    ui::AddText(plate, ui::ShortText(textId), {160, 28}, ui::TitleStyle(18, 240));
    return bottom;
}

}  // namespace map_layout
