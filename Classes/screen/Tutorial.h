// The overlay of one tutorial step. It darkens all but the cells or the control to use, explains them, points with
// a finger and lets through only the touch that the step asks for.
#pragma once

#include <vector>

#include "engine/Engine.h"

class GameScene;
class GameUiButton;
class ShadowLayer;
class SpineClear;
struct stTutorial;

// stTutorial's type: what the player is asked to do.
enum eTUTORIAL_TYPE {
    TUTORIAL_SWIPE_UP = 1,
    TUTORIAL_SWIPE_DOWN,
    TUTORIAL_SWIPE_RIGHT,
    TUTORIAL_SWIPE_LEFT,
    TUTORIAL_TAP_ANYWHERE,
    TUTORIAL_TAP_CONTROL,
    TUTORIAL_HAMMER,
    TUTORIAL_CROSS_BOMB,
    TUTORIAL_LIGHTNING
};

// Only TUTORIAL_CLOSE_NEXT leads to a further step.
enum eTUTORIAL_CLOSE { TUTORIAL_CLOSE_CANCEL, TUTORIAL_CLOSE_SKIP, TUTORIAL_CLOSE_NEXT, TUTORIAL_CLOSE_DONE };

class Tutorial : public engine::Node {
public:
    explicit Tutorial(GameScene* scene);

    // Shows the game manager's pending step; false when a step is still open.
    bool OpenTutorial();
    // Closes the open step and tells the game manager which comes next. Ignored while the text slides in.
    void CloseType(int how);
    // Hides the overlay and leaves the pending step as it is.
    void CloseTutorial();
    void OnPlayerMove();

    void ClickSkip(engine::Ref* sender) { ClickClose(sender, TUTORIAL_CLOSE_SKIP); }
    void ClickNext(engine::Ref* sender) { ClickClose(sender, TUTORIAL_CLOSE_NEXT); }
    void ClickDone(engine::Ref* sender) { ClickClose(sender, TUTORIAL_CLOSE_DONE); }

    bool onTouchBegan(const engine::Touch& touch) override;
    bool wouldTakeTouch(engine::Vec2 point) const override;

    static float GetBtnLanguageFontSize();

    bool m_bClosed = true;
    bool m_bBusy = false;                // the text is sliding in
    const stTutorial* m_pRow = nullptr;  // the step shown last
    int m_iTargetCell = -1;              // the only cell that the finger's cell may be swapped with
    engine::Rect m_rcTouch;              // where the step's touch is accepted

private:
    void CreateShade();
    void CreateTextBox();
    GameUiButton* CreateButton(int textId, void (Tutorial::*click)(engine::Ref*));
    void ClickClose(engine::Ref* sender, int how);

    void MoveInText(int slot);
    void MoveOutText();
    void PoseCharacter(int pose);
    void MakeCandyMask();
    void MakeUIMask();
    void MakeCandyEdge();
    void AddStencilBlock(int cell);
    void PointAtControl();
    void PointAtCell(int cell);
    void StartFinger(engine::Vec2 from, engine::Vec2 to);
    void SetSpotlight(engine::Vec2 position, float radius);

    void UseBooster(engine::Vec2 point);

    GameScene* m_pScene;
    engine::Node* m_pStencil = nullptr;
    engine::ClipNode* m_pClip = nullptr;
    ShadowLayer* m_pShadow = nullptr;
    engine::Node* m_pEdge = nullptr;
    int m_iButtons = 0;
    bool m_bTouchRect = false;
    std::vector<int> m_Cells;  // cut out of the dark layer

    engine::Sprite* m_pTextBox = nullptr;
    engine::Label* m_pText = nullptr;
    GameUiButton* m_pSkipBtn = nullptr;
    GameUiButton* m_pNextBtn = nullptr;
    GameUiButton* m_pDoneBtn = nullptr;
    engine::Sprite* m_pFinger = nullptr;
    SpineClear* m_pChar = nullptr;
};
