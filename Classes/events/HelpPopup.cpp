/*
 * Supplies what the help pages have in common: the panel with its picture, the body text size and
 * the way they appear. A derived class adds its content in its own constructor, on top of the
 * picture placed here.
 */
#include "Classes/events/HelpPopup.h"

#include "Classes/core/KxSound.h"
#include "Classes/core/Languages.h"

HelpPopup::HelpPopup(KxScene* scene, int layer) : Popup(scene, layer, ui::kStandardPanel) {
    ui::AddPicture(this, "popup/popup_season.png", ui::kStandardPanel.center());
}

float HelpPopup::GetContentLanguageFontSize() {
    return ui::FontSize(11, {{10, {LANGUAGE_ENGLISH, LANGUAGE_PORTUGUESE}},
                             {8, {LANGUAGE_FRENCH}},
                             {9,
                              {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_RUSSIAN, LANGUAGE_JAPANESE,
                               LANGUAGE_INDONESIAN, LANGUAGE_THAI, LANGUAGE_MALAY}}});
}

void HelpPopup::StartShow() {
    // When BeginShow refuses, neither the sound nor the slide is started.
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}
