// The running game on the map, in a chosen time zone and at a chosen local time.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/formats/TableFile.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/SeasonManager.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

inline constexpr LocalTime kFriday{2026, 1, 9};
inline constexpr LocalTime kMonday{2026, 1, 12};

class EventsFixture : public testing::Test {
protected:
    static constexpr int kEverythingUnlocked = 42;  // and a level without a lesson

    ~EventsFixture() override;

    // Starts, or restarts, the game. A new player gets `unlockLevel`, without an arrival at the map.
    void Start(LocalTime now, int unlockLevel = kEverythingUnlocked);
    // Comes to the map anew and stops at the first popup.
    void Arrive();
    // Sets the clock and lets the events page's timer see it.
    void SetClock(LocalTime now);
    // Taps the button and waits for all that follows.
    void Tap(const std::string& pictureOrTitle);
    bool Shows(const std::string& popup) const;
    // Replaces a table of the package from the next start on.
    template <class Row>
    void OverlayTable(const std::string& name, const std::vector<Row>& rows) const {
        overlay.write(name, EncodeTableFile({reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(Row)}));
    }

    // Makes that level one that is won by a single swap of three red pieces; the other plays it.
    void OverlayEasyLevel(int level) const;
    void WinEasyLevel();

    static int CountBoosters();
    static DataMgr& Data() { return *DataMgr::s_pDataMgr; }
    static KxScene& Scene() { return *KxScene::s_pNowScene; }
    static EventMgr& Events() { return *EventMgr::s_pEventMgr; }
    static EventLevelManager& Chain() { return *EventLevelManager::s_pEventLevelManager; }
    static SeasonManager& Pass() { return *SeasonManager::s_pSeasonManager; }

    TempDir data;
    TempDir overlay;
    std::optional<drive::Driver> game;
};
