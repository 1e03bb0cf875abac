/*
 * Lays out a fixed help page from the constructor alone: four pairs of picture and text run from
 * top to bottom, with one repeated picture in each gap between them. Nothing is updated later.
 */
#include "Classes/events/season/SeasonInfoPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/events/season/Season.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/ui/BgBlack.h"

SeasonInfoPopup::SeasonInfoPopup(MapScene* scene) : HelpPopup(scene, Z_OFFER) {
    const float size = GetContentLanguageFontSize();
    AddTitle(ui::ShortText(TEXT_SEASON_HELP), GetTitleLanguageFontSize());
    for (const float y : {184, 130, 76}) ui::AddPicture(this, "popup/s_down.png", {145, y});

    ui::AddPicture(this, "popup/s_des_1.png", {82, 216});
    ui::AddText(this, ui::LongText(LONG_TEXT_SEASON_HELP_WIN_STARS), {190, 216}, {.size = 11, .box = {150, 30}});
    ui::AddPicture(this, "popup/s_des_2.png", {208, 159});
    ui::AddText(this, ui::LongText(LONG_TEXT_SEASON_HELP_RAISE_RANK), {88, 159}, {.size = size, .box = {120, 34}});
    ui::AddPicture(this, "popup/p_season_icon.png", {90, 104}, 0.5f);
    ui::AddText(this, ui::LongText(LONG_TEXT_SEASON_HELP_OPEN_REWARDS), {194, 108}, {.size = 11, .box = {120, 30}});
    // Asks the season screen for the ticket, so the page shows the same localized picture as the
    // premium lane.
    ui::AddPicture(this, Season::GetTicketPicture(false), {220, 50}, 0.8f);
    ui::AddText(this, ui::LongText(LONG_TEXT_SEASON_HELP_PREMIUM), {108, 50},
                {.size = size, .color = GameConst::COLOR_PREMIUM, .edge = ui::Edge::Shadow, .box = {160, 30}});
    AddCloseButton(Handler(&SeasonInfoPopup::ClickClose));
}

// The size is 22 unless the language is listed; French, for example, drops to 13.
float SeasonInfoPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(22, {{13, {LANGUAGE_FRENCH}},
                             {14, {LANGUAGE_MALAY}},
                             {15, {LANGUAGE_TURKISH}},
                             {16, {LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_INDONESIAN}},
                             {18, {LANGUAGE_GERMAN, LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE}}});
}

void SeasonInfoPopup::Remove() {
    // The backdrop goes first: removing the popup can free it, and m_pBgBlack could then no longer
    // be read.
    m_pBgBlack->removeFromParent();
    removeFromParent();
}
