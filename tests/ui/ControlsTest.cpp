/*
 * Feeds touches, back keys and stretches of game time to buttons, switches, tabs and the message
 * popup, then checks the clicks, scales, texts and open popups. The waits belong to the tests:
 * many checks fall in the middle of an animation, so a changed duration also moves the moment
 * being looked at. The tab tests share a fixture that builds a strip of three tabs and gathers its
 * callbacks in one list, which makes their order count too.
 */
#include "Classes/ui/AniSprite.h"
#include "Classes/ui/MenuButtons.h"
#include "Classes/ui/MessagePopup.h"
#include "Classes/ui/TabLayer.h"
#include "Classes/ui/ToggleButton.h"
#include "tests/ui/UiTest.h"

namespace {

using Controls = UiTest;
using Reports = std::vector<std::pair<int, bool>>;

constexpr engine::Vec2 kButton{160, 200};
constexpr engine::Vec2 kElsewhere{160, 400};

TEST_F(Controls, OnlyAButtonThatFollowsTheFingerClicksAfterItSlidOffAndBack) {
    for (const bool follows : {false, true}) {
        int clicks = 0;
        // The two scales differ so that a press effect returning to 1, or to one common scale,
        // would show up.
        GameUiButton* button = ui::AddButton(&sheet(), ui::kMainButton, kButton, [&](engine::Ref*) { ++clicks; },
                                             {.scale = {0.9f, 0.5f}, .followsFinger = follows});
        stroke({kButton, kElsewhere, kButton});
        game.seconds(0.5f);
        EXPECT_EQ(clicks, follows ? 1 : 0);
        EXPECT_TRUE(near({button->scaleX(), button->scaleY()}, {0.9f, 0.5f}, 0.001f));
        // The next round puts its button in the same place, so this one must not be there to take
        // the touch.
        button->removeFromParent();
    }
}

// The pop-in is still running after 0.5 s and over after 0.7 s. The first tap is dropped, not kept
// for later, or the count would be 2.
TEST_F(Controls, AButtonTakesNoClickUntilItHasPoppedIn) {
    int clicks = 0;
    GameUiButton* button = ui::AddButton(&sheet(), ui::kMainButton, kButton, [&](engine::Ref*) { ++clicks; });
    button->ShowBtnScaleAction();
    game.seconds(0.5f);
    stroke({kButton});
    EXPECT_EQ(clicks, 0);
    game.seconds(0.2f);
    stroke({kButton});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(near(button->position(), kButton));
}

TEST_F(Controls, LightButtonsSquashOnceAndStayColoured) {
    int clicks = 0;
    auto* item = sheet().add<ScaleBtn>(
        0, "Go", ui::kMainButton.normal, [&](engine::Ref*) { ++clicks; }, true, 12);
    item->setPosition(kButton);
    stroke({kButton});
    game.seconds(0.5f);
    stroke({kButton});
    // A squash would be visible 0.1 s after the tap, as the action button's is further down. A
    // scale of 1 here means that the second tap clicked without one.
    game.seconds(0.1f);
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(item->scaleX(), 1);

    EXPECT_FALSE(ScaleBtn2::create("", ui::kMainButton.normal, {}, false, 12)->normalSprite()->isGrey());
}

// Each axis swells up to 6 % above the base, the height a quarter of a breath ahead of the width.
TEST_F(Controls, ABreathingSpriteSwellsAboveItsBaseScale) {
    auto* logo = sheet().add<AniSprite>(0, "bg/logo.png", /*fromSheet=*/false);
    logo->SetOriScale(2, 3);
    // The figures fit 1.03 + 0.03 sin 4t for the width, and the same with a cosine for the height.
    // At t = 1/60 s this gives 1.032 and 1.06.
    game.frames(1);
    EXPECT_TRUE(near({logo->scaleX(), logo->scaleY()}, {2 * 1.032f, 3 * 1.06f}, 0.005f));
    game.frames(24);  // 4 x 25/60 radians: the width near its widest, the height half way down
    EXPECT_TRUE(near({logo->scaleX(), logo->scaleY()}, {2 * 1.06f, 3 * 1.027f}, 0.005f));
}

TEST_F(Controls, AnActionButtonFadesInBeforeItClicksAndDoesNotSquashWhileItPulses) {
    int clicks = 0;
    auto* item = sheet().add<ActionBtn>(
        0, "Go", ui::kMainButton.normal, [&](engine::Ref*) { ++clicks; }, false, 12);
    item->setPosition(kButton);
    item->StartShow();
    // This tap comes before the fade-in has run and must not count. The one after 0.35 s does,
    // which leaves one click in all.
    stroke({kButton});
    game.seconds(0.35f);
    item->ReadyAction();
    stroke({kButton});
    game.seconds(0.2f);
    EXPECT_EQ(clicks, 1);
    // Equal scales on both axes are the pulse alone; the squash checked below makes the button
    // narrower and taller, 0.9 by 1.1.
    EXPECT_TRUE(near({item->scaleX(), item->scaleY()}, {1.2f, 1.2f}, 0.01f));

    item->StopReadyAction();
    stroke({kButton});
    game.seconds(0.1f);
    EXPECT_TRUE(near({item->scaleX(), item->scaleY()}, {0.9f, 1.1f}, 0.01f));
}

TEST_F(Controls, ASwitchFlipsBeforeItTellsItsOwner) {
    auto* toggle = sheet().add<ToggleButton>(0, "item/music_on.png", "item/music_off.png");
    toggle->setPosition(kButton);
    std::vector<int> heard;
    // The listener asks the switch for its index instead of being told, so it hears the new state
    // only if the flip comes first.
    toggle->addClickEventListener([&](engine::Ref*) { heard.push_back(toggle->getSelectedIndex()); });
    // Two pictures make 0 and 1 the usual indices. From 2 the next tap leads to 0, and the one
    // after that to 1.
    toggle->setSelectedIndex(2);
    stroke({kButton});
    stroke({kButton});
    EXPECT_EQ(heard, (std::vector{0, 1}));
}

TEST_F(Controls, APopupIgnoresRequestsWhileItSlidesAndBlocksTheScreenUntilItHasGone) {
    scene().ShowMessagePopup(MESSAGE_CLOUD_SAVE_FAILED);
    // The second request and the back key both arrive within the first 0.3 s, while the popup
    // slides in. The first message must survive both.
    scene().ShowMessagePopup(MESSAGE_CLOUD_SAVED);
    game.seconds(0.3f);
    game.back();
    game.seconds(1);
    EXPECT_TRUE(shows(ui::LongText(LONG_TEXT_CLOUD_SAVE_FAILED)));
    EXPECT_EQ(game.buttons().size(), 2u);

    ASSERT_TRUE(game.tapButton("OK"));
    game.seconds(0.2f);
    // At 0.2 s the popup is still on its way out and keeps the map's button out of reach; 0.4 s
    // later the same tap gets through.
    EXPECT_FALSE(game.tapButton("btn_play"));
    game.seconds(0.4f);
    EXPECT_TRUE(game.popups().empty());
    EXPECT_TRUE(game.tapButton("btn_play"));
}

TEST_F(Controls, TheChainMessageLeadsToItsMapThroughOKOrTheBackKeyButNotThroughClose) {
    const std::pair<const char*, bool> waysAndMap[] = {{"clossed", false}, {"back", true}, {"OK", true}};
    for (const auto& [way, opensMap] : waysAndMap) {
        SCOPED_TRACE(way);
        scene().ShowMessagePopup(MESSAGE_EVENT_LEVEL_OPENED);
        game.seconds(1);
        EXPECT_TRUE(shows(ui::LongText(LONG_TEXT_CHAIN_OPENED)));
        if (std::string_view(way) == "back") {
            game.back();
        } else {
            ASSERT_TRUE(game.tapButton(way));
        }
        game.seconds(1);
        EXPECT_EQ(game.popups(), opensMap ? std::vector<std::string>{"EventLevelMap"} : std::vector<std::string>{});
        // Closes the map that two of the ways open, so that the next round starts from the same
        // screen.
        ASSERT_TRUE(game.reachMap());
    }
}

TEST_F(Controls, AMessageWithoutATextKeepsTheLastOne) {
    scene().ShowMessagePopup(MESSAGE_NONE);
    game.seconds(1);
    EXPECT_TRUE(shows("", *scene().m_pMessagePopup));
    game.back();
    game.seconds(1);
    scene().ShowMessagePopup(MESSAGE_CLOUD_LOAD_FAILED);
    game.seconds(1);
    game.back();
    game.seconds(1);
    // Comes after a message that had a text, so that the old text is there to be kept.
    scene().ShowMessagePopup(5);
    game.seconds(1);
    EXPECT_TRUE(shows(ui::LongText(LONG_TEXT_CLOUD_LOAD_FAILED)));
}

TEST_F(Controls, CountdownsSwitchToDaysAndNeverGoNegative) {
    EXPECT_EQ(ui::CountdownText(-5), "00:00:00");
    // The last second before the change to days. In the case below the five seconds beyond three
    // days are dropped.
    EXPECT_EQ(ui::CountdownText(86399), "23:59:59");
    EXPECT_EQ(ui::CountdownText(3 * 86400 + 5), "3 days");
}

class Tabs : public UiTest {
protected:
    // Three tabs, with 2 items, with none, and locked.
    TabLayer* addStrip(bool toggle) {
        auto* strip = sheet().add<TabLayer>(0, &sheet(), engine::Size{320, 50}, toggle);
        for (int i = 0; i < 3; ++i) {
            tabs[i] = engine::create<TabButton>(
                "item/bg_item.png", "", i, [this](int index, bool selected) { reports.emplace_back(index, selected); },
                engine::Size{48, 42}, false);
            tabs[i]->setPosition(at(i));
            strip->AddTab(tabs[i]);
        }
        tabs[0]->SetItemCount(2);
        tabs[2]->SetLock();
        return strip;
    }
    // The centres are 62 apart and a tab is 48 wide, so a touch at one centre cannot fall on a
    // neighbour.
    static engine::Vec2 at(int tab) { return {40 + 62 * tab, 21}; }

    TabButton* tabs[3];
    Reports reports;
};

// Taps on tab 0 select, deselect and select it again. The locked tab 2 reports nothing and leaves
// the selection alone. The empty tab 1 reports itself as not selected and also ends the selection
// of tab 0, for which no report of its own comes.
TEST_F(Tabs, AToggleStripDeselectsAndRefusesEmptyTabs) {
    const TabLayer* strip = addStrip(true);
    for (int tab : {0, 0, 0, 2, 1}) stroke({at(tab)});
    EXPECT_EQ(reports, (Reports{{0, true}, {0, false}, {0, true}, {1, false}}));
    EXPECT_EQ(strip->m_pSelectTab, nullptr);
    EXPECT_FALSE(tabs[0]->IsSelected());
}

// A second tap on the selected tab is silent, and so is a touch that starts on tab 1 and ends off
// the strip. The last stroke starts on tab 0 but selects tab 1, which has no items: unlike the
// toggle strip, this one accepts an empty tab.
TEST_F(Tabs, ARadioStripSelectsWhereTheFingerIsLifted) {
    addStrip(false);
    stroke({at(0)});
    stroke({at(0)});
    stroke({at(1), kElsewhere});
    stroke({at(0), at(1)});
    EXPECT_EQ(reports, (Reports{{0, true}, {1, true}}));
}

TEST_F(Tabs, ACancelledTouchClearsThePressedLook) {
    addStrip(true);
    // Goes to the input directly, because a whole stroke would end in a lift and not in a cancel.
    engine::input().touchBegan(at(0));
    EXPECT_TRUE(tabs[0]->IsClicked());
    engine::input().touchCancelled();
    EXPECT_FALSE(tabs[0]->IsClicked());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
