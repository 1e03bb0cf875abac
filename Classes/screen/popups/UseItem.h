#pragma once

#include "engine/Engine.h"

class Board;
class GameScene;
class ShadowLayer;

// The overlay that waits for the player to pick a cell, for a booster or for a frog's jump. It darkens everything but
// the board and the booster's tab, and explains itself in a panel at the top.
class UseItem : public engine::Node {
public:
    explicit UseItem(GameScene* scene);

    // With a `frogBoard` the player picks the frog's target and `item` means nothing.
    void OpenUseItem(Board* frogBoard, int item);
    void CloseUseItem(bool byPlayer);
    bool IsClosed() const { return m_bClosed; }

    bool wouldTakeTouch(engine::Vec2) const override { return isVisible(); }
    bool onTouchBegan(const engine::Touch& touch) override { return wouldTakeTouch(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void AddStencilChild();
    void SetSpotlight(engine::Vec2 centre, float radius);
    void ShowTexts(int title, int description);
    void PickFrogTarget(Board* cell);

    GameScene* m_pScene;
    bool m_bClosed = true;
    Board* m_pFrogBoard = nullptr;
    engine::Node* m_pStencil;
    engine::ClipNode* m_pClip;
    ShadowLayer* m_pShadow;
    engine::Rect m_TouchRect;
    int m_iItem = 0;
    engine::Sprite* m_pInfoBg;
    engine::Label* m_pTitleLabel;
    engine::Label* m_pDescLabel;
};
