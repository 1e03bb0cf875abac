/*
 * Builds a panel with a rating request and two ways out, which share one closing slide. The answer
 * travels as a flag from the click handler through the callback of SlideOut, so the store page
 * opens after the popup has finished closing, not while it still moves.
 */
#include "Classes/screen/popups/RatePopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/ZOrder.h"
#include "Classes/meta/BuildSettings.h"

RatePopup::RatePopup(KxScene* scene) : PopupBase(scene, Z_OFFER, ui::kStandardPanel) {
    AddFrame("popup/popup_free.png");
    AddTitle(ui::ShortText(TEXT_RATE_TITLE), GetTitleLanguageFontSize());
    ui::AddPicture(this, "popup/rate_ch.png", {145, 192});
    ui::AddText(this, ui::LongText(LONG_TEXT_RATE_REQUEST), {145, 100}, {.size = 14, .box = {230, 54}});
    ui::AddButton(this, ui::kMainButton, {145, 48}, Handler(&RatePopup::ClickRate),
                  {.halo = true, .scale = {0.9f, 0.9f}})
        ->CreateTitleLabel(ui::ShortText(TEXT_RATE), GetBtnLanguageFontSize());
    AddCloseButton(Handler(&RatePopup::ClickClose));
}

float RatePopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{18, {LANGUAGE_FRENCH, LANGUAGE_GERMAN, LANGUAGE_INDONESIAN, LANGUAGE_MALAY}},
                             {16, {LANGUAGE_SPANISH}},
                             {14, {LANGUAGE_TURKISH}}});
}

float RatePopup::GetBtnLanguageFontSize() {
    // Turkish gets 16 and Japanese 14; the first number, 18, serves the languages in neither list.
    return ui::FontSize(18, {{16, {LANGUAGE_TURKISH}}, {14, {LANGUAGE_JAPANESE}}});
}

void RatePopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}

void RatePopup::ClickRate(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose(true);
}

void RatePopup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose(false);
}

void RatePopup::StartClose(bool rated) {
    SlideOut([this, rated] { EndClose(rated); });
}

void RatePopup::EndClose(bool rated) {
    FinishClose();
    if (!rated) return;
    // The flag is set before the save is asked for, so that the save can include it. Once it is
    // set, ResultPopup no longer offers this popup.
    DataMgr::s_pDataMgr->m_bRate = true;
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    BuildSettings::OpenStorePage();
}
