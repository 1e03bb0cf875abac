/*
 * Builds the whole page in its constructor: a title, then three texts with a picture between each
 * two, from top to bottom. StartShow, inherited from HelpPopup, only has to bring it in.
 */
#include "Classes/events/chain/EventLevelInfoPopup.h"

#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"
#include "Classes/meta/map/MapScene.h"

EventLevelInfoPopup::EventLevelInfoPopup(MapScene* scene) : HelpPopup(scene, Z_POPUP) {
    // One size serves all three body texts; the title has its own, as its languages need different
    // steps.
    const float size = GetContentLanguageFontSize();
    AddTitle(ui::ShortText(TEXT_CHAIN_HELP), GetTitleLanguageFontSize());
    // The items share the centre line x = 145 and are placed by hand at y = 230, 180, 140, 84 and
    // 32, so a taller text box or picture means moving its neighbours.
    ui::AddText(this, ui::LongText(LONG_TEXT_CHAIN_HELP_1), {145, 230}, {.size = size, .box = {240, 40}});
    ui::AddPicture(this, "event_level/event_h2.png", {145, 180});
    ui::AddText(this, ui::LongText(LONG_TEXT_CHAIN_HELP_2), {145, 140}, {.size = size, .box = {240, 40}});
    ui::AddPicture(this, "event_level/event_h3.png", {145, 84});
    ui::AddText(this, ui::LongText(LONG_TEXT_CHAIN_HELP_3), {145, 32}, {.size = size, .box = {190, 40}});
    AddCloseButton(Handler(&EventLevelInfoPopup::ClickClose), 22);
}

float EventLevelInfoPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(18, {{13, {LANGUAGE_FRENCH}},
                             {16, {LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_INDONESIAN}},
                             {14, {LANGUAGE_MALAY, LANGUAGE_VIETNAMESE}}});
}
