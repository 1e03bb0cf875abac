// The end of a won chain level: making it records the win and plays the theme's clear animation. The step's reward is
// paid later, on the chain's map.
#pragma once

#include "Classes/ui/Popup.h"

class GameScene;

class ResultEventLevelPopup : public Popup {
public:
    static float GetTitleLanguageFontSize();

    explicit ResultEventLevelPopup(GameScene* scene);

    void StartShow();
    void EndShow() override;
    void StartClose() override;

    // Both return to the map; Next asks it to go on with the next step.
    void ClickNext(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

private:
    static void RecordWin();
    static void SpineAnimation(engine::SkeletonNode* stone, float delay);

    void ClearActionLamp();
    void ClearActionStone();
    void ClearActionBottle();
    void SetShowBtn(bool show);

    GameUiButton* m_pNextBtn;
    GameUiButton* m_pCloseBtn;
};
