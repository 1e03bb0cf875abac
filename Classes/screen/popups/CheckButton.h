#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

// The selectable box of one level-start booster, with its count. It can be locked for a tutorial level (which wins over
// everything), given free (it ignores touches) or unlimited for a while (it shows a countdown and cannot be toggled).
class CheckButton : public engine::Sprite {
public:
    using Callback = std::function<void(int index, bool selected)>;

    // `caption` may be empty.
    CheckButton(Callback callback, int index, const std::string& picture, const std::string& caption, float captionSize,
                const std::string& checkPicture);

    void SetPieceSpr(int kind, int colour);
    void SetTutorialLockSpr(const std::string& file);
    void SetFreeLockSpr(const std::string& file);

    void SetCheck(bool selected, bool notify);
    void SetTutorialLock(bool on);
    void SetFreeLock(bool on);
    void SetItemCount(int count);
    void SetTimeItem(bool on);
    void SetRemainTime(int seconds);
    void SetClicked(bool pressed);
    void ShowLockMessage();

    bool IsChecked() const { return m_bChecked; }
    bool IsFree() const { return m_bFreeLock; }
    bool IsTimed() const { return m_bTimeItem; }
    engine::Sprite* GetFreeLockSpr() const { return m_pFreeLockSpr; }

    bool wouldTakeTouch(engine::Vec2 world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { SetClicked(Contains(touch.location)); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { SetClicked(false); }

private:
    bool Contains(engine::Vec2 world) const { return m_TouchRect.contains(toLocal(world)); }
    void ShowCountBadge(bool show);

    bool m_bPressed = false;
    bool m_bChecked = false;
    bool m_bTutorialLock = false;
    bool m_bFreeLock = false;
    bool m_bTimeItem = false;
    int m_iIndex;
    engine::Rect m_TouchRect;
    engine::Sprite* m_pCheckSpr;
    Callback m_Callback;
    engine::Sprite* m_pFreeLockSpr = nullptr;
    engine::Sprite* m_pTutorialLockSpr = nullptr;
    engine::Label* m_pLabel = nullptr;
    engine::Sprite* m_pCountBg = nullptr;
    engine::Sprite* m_pPlusSpr = nullptr;
    engine::Sprite* m_pPlusSmallSpr = nullptr;
    engine::Label* m_pCountLabel = nullptr;
    engine::Sprite* m_pTimeBg = nullptr;
    engine::Label* m_pTimeLabel = nullptr;
    int m_iItemCount = 0;
};
