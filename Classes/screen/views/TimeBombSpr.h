// The time bomb's view. It holds the moves left and shows them in a label, which lies in the stage's piece layer
// so that covers do not hide it.
#pragma once

#include "Classes/screen/views/PieceSpr.h"

class GameStage;

class TimeBombSpr : public PieceSpr {
public:
    // A listed view is in the stage's list of time bombs while it lives; an unlisted one is only a picture.
    TimeBombSpr(GameStage* stage, int kind, int color, bool listed);
    ~TimeBombSpr() override;

    void SetTimeBombTime(int moves) override;
    void OnPlayerMove();

    void onEnter() override;
    using PieceSpr::setPosition;
    void setPosition(engine::Vec2 position) override;

    engine::RefPtr<engine::Label> m_pTimeLabel;

private:
    bool m_bListed;
    GameStage* m_pStage;
};
