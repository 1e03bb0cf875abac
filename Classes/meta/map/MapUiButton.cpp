/*
 * Dresses a level's button once, while it is being built: the difficulty picks the frames, and the
 * saved result decides between locked, next to play and cleared. Nothing refreshes it later, so
 * new progress shows only on a newly made button. A click asks the current scene for the level's
 * ready popup.
 */
#include "Classes/meta/map/MapUiButton.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

struct Frames {
    const char* open;
    const char* locked;
    const char* blink;
};

// Every difficulty but normal shares the second set; the hard icon in SetButton is what sets hard
// apart.
constexpr Frames FramesOf(int difficulty) {
    if (difficulty == DIFFICULTY_NORMAL) return {"map1_on.png", "map1_off.png", "map1_on_2.png"};
    return {"map2_on.png", "map2_off.png", "map2_on_2.png"};
}

constexpr std::array<engine::Vec2, kMaxStars> kStarPlaces{{{16, 21}, {28, 18}, {40, 21}}};
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

MapUiButton* MapUiButton::create(int level) {
    return engine::create<MapUiButton>(level, DataMgr::s_pDataMgr->GetBtnDifficulty(level));
}

MapUiButton::MapUiButton(int level, int difficulty)
    : Button(FramesOf(difficulty).open, "", FramesOf(difficulty).locked, engine::ImageSource::Sheet) {
    SetButton(level, difficulty);
}

void MapUiButton::SetButton(int level, int difficulty) {
    m_iLevel = level;
    int score = 0;
    int stars = 0;
    if (DataMgr::s_pDataMgr->GetLevelScoreStar(level, score, stars)) {
        // Only a level with a result to read gets a listener, so tapping a locked one opens
        // nothing.
        setClickListener(std::bind_front(&MapUiButton::ClickLevelBtn, this));
        // The newest unlocked level blinks instead of showing stars.
        if (level == DataMgr::s_pDataMgr->m_iUnlockLevel) {
            AddBlink(FramesOf(difficulty).blink);
        } else {
            SetStarCount(stars);
        }
    } else {
        setBright(false);
    }

    engine::Label* title = GameConst::sCreateLevelLabel(std::to_string(level), 16);
    title->setTextColor(GameConst::COLOR_TITLE);
    ui::SetEdge(title, ui::Edge::Outline);
    setTitleLabel(title);
    title->setPosition(28, 32);
    if (difficulty == DIFFICULTY_HARD)
        add<engine::Sprite>(0, "hard_icon.png", engine::ImageSource::Sheet)->setPosition(28, 52);
}

void MapUiButton::AddBlink(const char* frame) {
    auto* mark = normalSprite()->add<engine::Sprite>(0, frame, engine::ImageSource::Sheet);
    mark->setPosition(mark->contentSize().center());
    // One second a round, half of it shown and half hidden.
    mark->runAction(
        act::forever(act::sequence(act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds))));
}

void MapUiButton::SetStarCount(int stars) {
    // The cap keeps the index inside kStarPlaces: 5 stars would draw 3, and 0 draws none.
    for (int i = 0; i < std::min(stars, kMaxStars); ++i) {
        normalSprite()->add<engine::Sprite>(0, "map_star.png", engine::ImageSource::Sheet)->setPosition(kStarPlaces[i]);
    }
}

void MapUiButton::ClickLevelBtn(engine::Ref* sender) {
    ui::PlayClick(sender);
    KxScene::s_pNowScene->ShowReadyPopup(m_iLevel);
}

void MapUiButton::showPressed() {
    Button::showPressed();
    // The squash starts on the press, so it plays even if the touch then turns into a drag and
    // never clicks.
    ClickAction();
}

void MapUiButton::ClickAction() {
    runAction(ui::Squash());
}
