/*
 * Builds the title screen once the scene has entered, then starts the intro music. The play button
 * and the back key are the two ways on: one changes to the map, the other asks about quitting.
 * Leaving stops the sound and drops the engine's cached data.
 */
#include "Classes/core/MainScene.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/ui/AniSprite.h"

void MainScene::onEnterFinished() {
    KxScene::onEnterFinished();
    ui::AddPicture(this, "map/bg_map.png", GameConst::s_WinCenter);
    auto* logo = add<AniSprite>(0, "bg/logo.png", /*fromSheet=*/false);
    logo->setPosition(GameConst::s_WinCenter + engine::Vec2{0, 100});
    logo->SetOriScale(2, 2);
    CreateBtn("popup/cs_btn.png", std::bind_front(&MainScene::ClickPlay, this), 160, 140, "Play");
    OpenShadowScene();
    KxSound::s_pKxSound->PlayBGList(MUSIC_INTRO);
}

void MainScene::onExit() {
    // The sound manager may already be gone when the scene exits, so its pointer is tested here.
    if (KxSound* sound = KxSound::s_pKxSound) {
        sound->StopBG();
        sound->StopAllEffects();
    }
    KxScene::onExit();
    engine::runtime().purgeCachedData();
}

bool MainScene::keyBackClicked() {
    // The base class handles the key first; the quit popup opens only when it returns true.
    const bool noPopupOpen = KxScene::keyBackClicked();
    if (noPopupOpen) ShowQuitPopup();
    return noPopupOpen;
}

GameUiButton* MainScene::CreateBtn(const char* image, ui::ClickHandler click, int x, int y, const char* title) {
    constexpr float kTitleSize = 24;
    GameUiButton* button =
        ui::AddButton(this, {image, image, image}, {x, GameConst::s_fUiCenterY + y}, std::move(click));
    if (title) button->CreateTitleLabel(title, kTitleSize);
    return button;
}

void MainScene::ClickPlay(engine::Ref* /*sender*/) {
    ChangeShadowScene(SCENE_MAP, 0);
}
