#pragma once

#include "Classes/ui/Popup.h"

// A popup about one level: the standard frame, the level's number as its title, and the look of a hard level.
class LevelPopup : public Popup {
protected:
    explicit LevelPopup(KxScene* scene);

    void SetLevel(int level);
    // Leaves the level for the map.
    void GoToMap(bool openReadyPopup = false);

    int m_iLevel = 0;

private:
    engine::Sprite* m_pFrameSpr;
    engine::Sprite* m_pSkullSpr;
    engine::Label* m_pTitleLabel;
};
