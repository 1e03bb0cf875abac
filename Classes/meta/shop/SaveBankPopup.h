// The banner after a first clear on which the level's coins drop into the coin bank. It crosses the screen from right
// to left by itself and then lets the level's end go on.
#pragma once

#include "engine/Engine.h"

class BgBlack;
class GameScene;

class SaveBankPopup : public engine::Sprite {
public:
    explicit SaveBankPopup(GameScene* scene);

    // Puts the coins into the bank, without saving, and shows it.
    void StartShow(int amount);
    void SatartAction();
    void EndBezierCoinMove(int count);
    void EndBezierCoin();
    void StartClose();
    void EndClose();

    // The box's shake under a landing coin.
    void StartCoinAction();
    void EndCoinAction();

    // The box's slot, in world coordinates.
    engine::Vec2 GetRewardPos() const;

private:
    void SetAmount(int amount);

    bool m_bShake = false;
    int m_iAmount = 0;  // still on the counter
    GameScene* m_pScene;
    BgBlack* m_pBgBlack;
    engine::Sprite* m_pBox;
    engine::Sprite* m_pTotalBoard;
    engine::Label* m_pTotalLabel;
    engine::Sprite* m_pCoinIcon;
    engine::Label* m_pCounterLabel;
};
