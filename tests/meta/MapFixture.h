// The real game on the map, in a data folder of its own and on GMT.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/meta/map/MapScene.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

// Noon of that day.
inline int64_t Date(int year, int month, int day) {
    std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    return timegm(&date);
}

// No season bundle is on during either.
inline const int64_t kWednesday = Date(2026, 1, 7);
inline const int64_t kSaturday = Date(2026, 1, 10);

class MapFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;
    using Calls = std::vector<std::vector<engine::JavaArgument>>;

    MapFixture() {
        setenv("TZ", "GMT0", 1);
        tzset();
        options.data = folder.path();
        options.now = kWednesday;
    }

    // Starts or restarts the game and waits for the map's first popup, if any.
    void Launch() {
        game.reset();
        game.emplace(options);
        if (!options.services) game->send(CALLBACK_READY, 0);
        for (int frame = 0; frame < 600 && game->scene() != SCENE_MAP; ++frame) game->frames(1);
        ASSERT_TRUE(game->settle());
    }

    // The same, on to the bare map.
    void Start() {
        Launch();
        ASSERT_TRUE(game->reachMap());
        game->sent();
    }

    void StartOn(int64_t now) {
        game.reset();
        options.now = now;
        Start();
    }

    // A new arrival, which shows what the test has changed in the record.
    void Arrive(int param = MAP_PARAM_NONE) {
        KxScene::s_pNowScene->ChangeShadowScene(SCENE_MAP, param);
        ASSERT_TRUE(game->settle());
    }

    void StartAtLevel(int unlocked) {
        Start();
        Data().m_iUnlockLevel = unlocked;
        Arrive();
        ASSERT_TRUE(game->reachMap());
    }

    void Tap(const std::string& pictureOrTitle) {
        ASSERT_TRUE(game->tapButton(pictureOrTitle)) << pictureOrTitle;
        Wait();
    }

    // The first button that reads exactly so.
    void TapTitle(const std::string& title) {
        const std::vector<drive::ButtonInfo> buttons = game->buttons();
        const auto button = std::ranges::find(buttons, title, &drive::ButtonInfo::title);
        ASSERT_NE(button, buttons.end()) << title;
        game->tap(button->position);
        Wait();
    }

    void Back() {
        game->back();
        Wait();
    }

    // Long enough for a slide or a page turn, and for the game to settle after it.
    void Wait() {
        game->seconds(0.7f);
        if (options.services) {
            ASSERT_TRUE(game->settle());
        }
    }

    bool HasButton(const std::string& picture) const {
        return std::ranges::any_of(game->buttons(), [&](const auto& button) { return button.picture == picture; });
    }

    // The arguments of each such command since the bridge's calls were last looked at.
    Calls Sent(int command) {
        Calls calls;
        for (const drive::BridgeCall& call : game->sent()) {
            if (call.id == command) calls.push_back(call.arguments);
        }
        return calls;
    }

    static bool HasText(const engine::Node* node, const std::string& text) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (label && label->text() == text) return true;
        return std::ranges::any_of(node->children(), [&](const auto& child) { return HasText(child.get(), text); });
    }

    static DataMgr& Data() { return *DataMgr::s_pDataMgr; }
    static MapScene& Map() { return dynamic_cast<MapScene&>(*KxScene::s_pNowScene); }
    static int Locks() { return KxScene::s_iInputUnableCount; }

    TempDir folder;
    drive::Options options;
    std::optional<drive::Driver> game;
};
