#pragma once

#include "engine/Engine.h"

class GameScene;
class Mission;

// The banner that crosses the screen with the level's goals before play starts. A tap cuts its stay short.
class MissionPopup : public engine::Sprite {
public:
    explicit MissionPopup(GameScene* scene);

    void OpenReady(const Mission* mission);
    void SkipAction();

    engine::Node* m_pIconNode;  // Holds the goal pictures; the scene empties it when the banner has gone.

private:
    void InAction();
    engine::ActionPtr LeaveAfter(float seconds);

    bool m_bSkip = false;
    bool m_bSkippable = false;
    GameScene* m_pScene;
};
