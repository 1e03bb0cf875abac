/*
 * Runs one real game for the event tests and moves it along by clock, taps and swaps. `game` is
 * replaced on each Start while the two folders stay, so a second Start is a relaunch on the same
 * files. Start comes first, as the steps that touch the game need the one it creates.
 */
#include "tests/events/EventsFixture.h"

#include <numeric>

#include "Classes/board/GameLevel.h"
#include "Classes/core/formats/Cipher.h"
#include "tests/support/LevelPicture.h"

EventsFixture::~EventsFixture() {
    // Members are destroyed only after this body, so the explicit reset is what ends the game
    // before the zone changes under it.
    game.reset();
    SetZone(kPlainZone);
}

void EventsFixture::Start(LocalTime now, int unlockLevel) {
    // Read before the reset, which would make a restart look like a new player.
    const bool newPlayer = !game;
    game.reset();
    game.emplace(drive::Options{.data = data.path(), .overlay = overlay.path(), .now = now.Epoch()});
    ASSERT_TRUE(game->settle());
    if (!newPlayer) return;
    ASSERT_TRUE(game->reachMap());
    Data().m_iUnlockLevel = unlockLevel;
    Events().ChangeDayRefesh(true, false, false);
}

void EventsFixture::Arrive() {
    Scene().ChangeShadowScene(SCENE_MAP, 0);
    ASSERT_TRUE(game->settle());
}

void EventsFixture::SetClock(LocalTime now) {
    game->setClock(now.Epoch());
    game->seconds(1.1f);
}

void EventsFixture::Tap(const std::string& pictureOrTitle) {
    constexpr float kLongestAnimation = 10;
    ASSERT_TRUE(game->tapButton(pictureOrTitle)) << "no button " << pictureOrTitle;
    game->seconds(kLongestAnimation);
}

void EventsFixture::OverlayEasyLevel(int level) const {
    // Swapping the first two cells of the last row puts three reds side by side, which meets the
    // goal of 3.
    const LevelPicture picture{.cells = R"(. . . .
                                           . . . .
                                           r . r r)",
                               .goals = {{GOAL_COLOR, 3, COLOR_RED}},
                               .moves = 2,
                               .refill = true};
    overlay.write(GameLevel::sGetFileName(level, 0), kJsonCipher.Encipher(picture.ToJson().dump()));
}

void EventsFixture::WinEasyLevel() {
    ASSERT_TRUE(game->settle());
    ASSERT_TRUE(game->swap(0, 1));
    game->seconds(30);
}

bool EventsFixture::Shows(const std::string& popup) const {
    return std::ranges::count(game->popups(), popup) > 0;
}

int EventsFixture::CountBoosters() {
    return std::reduce(Data().m_iItem.begin(), Data().m_iItem.end()) +
           std::reduce(Data().m_iReadyItem.begin(), Data().m_iReadyItem.end());
}
