// In every language, each text is found and fits its place at a readable size.
#include <gmock/gmock.h>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxDataBase.h"
#include "Classes/match/GameManager.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/ui/MessagePopup.h"
#include "tests/journeys/Journey.h"

namespace {

// Device locales, in the order of kLanguages.
constexpr const char* kLocales[] = {"en", "ko", "ja",    "zh_CN", "id", "ru", "th", "ar", "fr",
                                    "de", "es", "zh_TW", "ms",    "pt", "it", "tr", "vi", "hi"};
// Only the number of locales is checked here. Their order is checked when the tests run, by the
// suffix comparison in FitsEveryScreen.
static_assert(std::size(kLocales) == kLanguages.size());

constexpr LocalTime kFriday{2026, 1, 9};

using Language = testing::TestWithParam<size_t>;

TEST_P(Language, FitsEveryScreen) {
    Journey journey(kPlainZone, kFriday, kLocales[GetParam()]);
    // Stops before the tour if this device locale does not select the language at the same index,
    // since the script would then be played in the wrong language.
    ASSERT_STREQ(DataMgr::s_pDataMgr->GetLanguageSuffix(), kLanguages[GetParam()].suffix);
    journey.play(JOURNEY_SCRIPTS "/languages/tour.journey");
}

// What a tour would take too long to meet is put on the screen directly.
TEST_P(Language, FitsEveryLessonAndRareMessage) {
    // Declared before the driver, so that it is destroyed after it and outlives the running game.
    const TempDir folder;
    drive::Driver game({.data = folder.path(), .language = kLocales[GetParam()]});
    ASSERT_TRUE(game.reachMap());
    const auto show = [&] { game.seconds(1); };
    // The cast is to a reference, so it throws if another scene is up. The reference serves for
    // the map only, as the level started below has its own scene.
    auto& map = dynamic_cast<MapScene&>(*KxScene::s_pNowScene);
    map.ShowSeasonInfoPopup();
    map.ShowSeasonErrorMessage(/*needsPremium=*/false);
    show();

    game.level(1);
    ASSERT_TRUE(game.settle());
    auto& scene = dynamic_cast<GameScene&>(*KxScene::s_pNowScene);

    for (const stTutorial* step : DataMgr::s_pDataMgr->m_pTutorialData->GetRows<stTutorial>()) {
        // The running step is closed before the next is set, because OpenTutorial takes no
        // argument and is steered by m_pTutorialStep alone.
        scene.m_pTutorial->CloseTutorial();
        GameManager::s_pGM->m_pTutorialStep = step;
        ASSERT_TRUE(scene.m_pTutorial->OpenTutorial()) << step->id;
        show();
    }
    for (const int kind :
         {MESSAGE_CLOUD_SAVED, MESSAGE_CLOUD_SAVE_FAILED, MESSAGE_CLOUD_LOADED, MESSAGE_CLOUD_LOAD_FAILED}) {
        scene.ShowMessagePopup(kind);
        show();
    }
    for (const int reason : {FAIL_NO_POSSIBLE_MOVE, FAIL_TIME_BOMB, FAIL_MONKEY_ESCAPED}) {
        scene.ShowContinuePopup(reason);
        show();
    }
    for (int booster = 0; booster < BOOSTER_COUNT; ++booster) {
        scene.ShowItemBuyPopup(booster);
        show();
    }
    // Asked once, after the last popup, so that one run lists all the texts to shorten in this
    // language.
    EXPECT_THAT(engine::overflowingTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, Language, testing::Range<size_t>(0, kLanguages.size()),
                         [](const auto& language) { return kLocales[language.param]; });

}  // namespace
