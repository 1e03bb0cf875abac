/*
 * Drives scroll views, their bars and paged menus with simulated fingers and checks where the
 * content comes to rest. The views are 200 high over a container of 400, which puts their far end
 * at an offset of 400. Motion needs frames to pass, so the tests step the game before they read a
 * resting place.
 */
#include "Classes/ui/KxScrollBar.h"
#include "Classes/ui/KxScrollView.h"
#include "Classes/ui/KxSliding.h"
#include "tests/ui/UiTest.h"

namespace {

class Scrolling : public UiTest {
protected:
    KxScrollView* addView(float containerHeight) {
        auto* view = sheet().add<KxScrollView>(0, false);
        view->setDirection(SCROLL_VERTICAL);
        view->Init({200, 200}, {200, containerHeight});
        return view;
    }
    KxScrollBar* addBar(KxScrollView* view) {
        KxScrollBar* bar = KxScrollBar::createKxScrollBar(view, 2, "theme/page.png", "theme/page.png");
        sheet().addChild(bar);
        return bar;
    }
};

// Bouncing lets the offset pass its end at 400 by 200 / 10 = 20, hence 420; without it 400 is the
// limit. Both finish at 400.
TEST_F(Scrolling, AFlickOvershootsByATenthOfTheViewAndSpringsBack) {
    for (const bool bounce : {true, false}) {
        KxScrollView* view = addView(400);
        view->m_bBounce = bounce;
        stroke({{100, 50}, {120, 90}, {140, 130}});
        float farthest = 0;
        // The overshoot is over before the wait is, so the peak is gathered frame by frame.
        for (int frame = 0; frame < 120; ++frame) {
            game.frames(1);
            farthest = std::max(farthest, view->getContentOffset().y);
        }
        EXPECT_FLOAT_EQ(farthest, bounce ? 420 : 400);
        EXPECT_TRUE(near(view->getContentOffset(), {0, 400}));
    }
}

TEST_F(Scrolling, TheBarFollowsTheViewAndHidesWhenAllFits) {
    KxScrollView* view = addView(400);
    const engine::NineSlice* bar = addBar(view)->getBarV();
    // The bar's length is the visible share of the view: 200 * 200 / 400 = 100.
    EXPECT_FLOAT_EQ(bar->contentSize().height, 100);
    EXPECT_FLOAT_EQ(bar->position().y, 145);
    view->setContentOffset(view->maxContainerOffset(), false);
    EXPECT_FLOAT_EQ(bar->position().y, 55);
    // Now everything fits, so the bar is hidden and keeps its last place.
    view->setContainerSize({200, 200});
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->position().y, 55);
}

// With the finger down the view glides on while the bar stands still. Once the glide has ended the
// bar is at 55, though the finger has not lifted yet.
TEST_F(Scrolling, AGlideGoesOnUnderAFingerWhileItsBarWaitsForTheEnd) {
    KxScrollView* view = addView(400);
    const engine::NineSlice* bar = addBar(view)->getBarV();
    view->setContentOffset(view->maxContainerOffset(), true);
    game.frames(2);
    engine::input().touchBegan({100, 50});
    game.frames(1);
    const float barUnderFinger = bar->position().y;
    const float containerUnderFinger = view->getContentOffset().y;
    game.frames(2);
    EXPECT_FLOAT_EQ(bar->position().y, barUnderFinger);
    EXPECT_GT(view->getContentOffset().y, containerUnderFinger);
    game.seconds(0.2f);
    EXPECT_TRUE(near(view->getContentOffset(), {0, 400}));
    EXPECT_FLOAT_EQ(bar->position().y, 55);
    engine::input().touchCancelled();
}

// The view is left 20 past its end at 400 and is still there a second later: a cancelled touch
// starts no spring back.
TEST_F(Scrolling, ACancelledDragStaysWhereTheFingerLeftIt) {
    KxScrollView* view = addView(400);
    view->setContentOffset(view->maxContainerOffset(), false);
    engine::input().touchBegan({100, 50});
    for (const float y : {60, 70, 80}) {
        game.frames(1);
        engine::input().touchMoved({100, y});
    }
    engine::input().touchCancelled();
    game.seconds(1);
    EXPECT_TRUE(near(view->getContentOffset(), {0, 420}));
}

TEST_F(Scrolling, APagedMenuTurnsOnlyPastItsDeadZoneAndWithinItsPages) {
    KxSliding::Items items;
    for (int i = 0; i < 3; ++i) items.push_back(engine::makeRef<engine::Node>());
    KxSliding* menu = KxSliding::create(&sheet(), items, {}, 0, false, {200, 100}, nullptr);
    sheet().addChild(menu);

    // Each drag starts from the page the last one left: -5 is too short to turn, the first 20
    // finds no page before page 1, and the third -20 none after page 3.
    for (const auto& [drag, page] : {std::pair{-5, 1}, {20, 1}, {-20, 2}, {-20, 3}, {-20, 3}, {20, 2}}) {
        stroke({{100, 50}, {100 + drag / 2, 50}, {100 + drag, 50}});
        game.seconds(0.4f);
        EXPECT_TRUE(shows(std::to_string(page) + " / 3", *menu)) << drag;
        EXPECT_TRUE(near(items[page - 1]->worldPosition(), {100, 50})) << drag;
    }
    menu->gotoPage(9, true);
    EXPECT_EQ(menu->GetPage(), 3);
}

TEST_F(Scrolling, AVerticalMenuTurnsOnlyOnVerticalSwipes) {
    const KxSliding::Items items{engine::makeRef<engine::Node>(), engine::makeRef<engine::Node>()};
    KxSliding* menu = KxSliding::create(&sheet(), items, {}, 0, true, {200, 100}, nullptr);
    sheet().addChild(menu);

    stroke({{100, 50}, {80, 50}, {60, 50}});
    game.seconds(0.4f);
    EXPECT_EQ(menu->GetPage(), 1);
    stroke({{100, 50}, {100, 30}, {100, 10}});
    game.seconds(0.4f);
    EXPECT_EQ(menu->GetPage(), 2);
    EXPECT_TRUE(near(items[1]->worldPosition(), {0, 0}));
}

}  // namespace
