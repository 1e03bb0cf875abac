// The running game on its map, with an empty sheet on top for the controls under test.
#pragma once

#include <gtest/gtest.h>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/ui/Builders.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

class UiTest : public testing::Test {
protected:
    UiTest() { EXPECT_TRUE(game.reachMap()); }

    static KxScene& scene() { return *KxScene::s_pNowScene; }
    static DataMgr& data() { return *DataMgr::s_pDataMgr; }

    engine::Node& sheet() {
        if (!sheet_) {
            sheet_ = scene().add<engine::Node>(Z_LOADING);
            ui::SwallowTouches(sheet_);
        }
        return *sheet_;
    }

    // A finger that visits the points, a frame apart, and is lifted at the last.
    void stroke(std::initializer_list<engine::Vec2> points) {
        engine::input().touchBegan(*points.begin());
        for (engine::Vec2 point : std::span(points).subspan(1)) {
            game.frames(1);
            engine::input().touchMoved(point);
        }
        engine::input().touchEnded(std::data(points)[points.size() - 1]);
    }

    // Whether a visible label below `node` reads exactly so.
    static bool shows(const std::string& text, const engine::Node& node = scene()) {
        if (!node.isVisible()) return false;
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        return (label && label->text() == text) ||
               std::ranges::any_of(node.children(), [&](const auto& child) { return shows(text, *child); });
    }

    static testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.05f) {
        if (actual.distance(expected) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "at " << actual.x << ", " << actual.y;
    }

    TempDir saves;
    TempDir overlay;
    drive::Driver game{{.data = saves.path(), .overlay = overlay.path()}};

private:
    engine::Node* sheet_ = nullptr;
};
