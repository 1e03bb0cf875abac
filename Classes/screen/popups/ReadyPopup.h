#pragma once

#include <array>

#include "Classes/screen/popups/LevelPopup.h"

class BoosterBoxes;
class GoalRow;

// The popup before a level: its best stars so far, its first stage's goals, and the boosters to start with.
class ReadyPopup : public LevelPopup {
public:
    explicit ReadyPopup(KxScene* scene);

    void StartShow(int level);
    void EndClose() override;

    void ClickPlay(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

    void UpdateReadyItem();
    void SetFreeBoosterItem();

private:
    std::array<engine::Sprite*, 3> m_pStarSpr{};
    GoalRow* m_pGoals;
    BoosterBoxes* m_pBoosters;
};
