#pragma once

#include <array>

#include "Classes/core/Boosters.h"
#include "Classes/screen/popups/CheckButton.h"
#include "engine/Engine.h"

class KxScene;

// The row of the three level-start booster boxes that the ready, fail and chain popups share, with the countdown
// of the boosters that are unlimited for a while. It lies at its popup's origin.
class BoosterBoxes : public engine::Node {
public:
    static constexpr int kCount = READY_ITEM_COUNT;
    static constexpr int kRainbowBox = READY_ITEM_RAINBOW;

    BoosterBoxes(KxScene* scene, float y);

    // Clears the choice and reads the player's counts and unlimited windows. A tutorial level locks every box.
    void Reset(bool tutorialLevel);
    void UpdateReadyItem();
    // Ticks a box for good; its booster costs nothing.
    void GiveFree(int index);
    // Tells the game manager which boosters the next level starts with.
    void StoreChoice() const;

    // Forgets the windows that are not open now and counts the others down once a second.
    void StartScheduleReady();
    void EndScheduleReady();

private:
    void SetCheckBox(int index, bool selected);
    void RemainTimeReady();

    KxScene* m_pScene;
    bool m_bTutorialLevel = false;
    bool m_bScheduleReady = false;
    int m_iTimeCount = 0;  // Boxes whose countdown still runs.
    std::array<CheckButton*, kCount> m_pCheckButton{};
    std::array<int, kCount> m_iRemainTime{};
};
