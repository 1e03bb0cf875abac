// The full-screen reward of the two daily events. For the login reward it opens the day's box and leaves the paying
// to its caller; for a free video it shows the coins and the booster and pays them itself.
#pragma once

#include <array>
#include <functional>

#include "Classes/ui/Popup.h"

class EventData;

class EventRewardPopup : public ModalLayer {
public:
    explicit EventRewardPopup(KxScene* scene);

    // Shows the step that the event's count points at; `done` runs when the popup has gone.
    void StartShow(EventData* event, std::function<void()> done);
    void ClickGet(engine::Ref* sender);

private:
    static constexpr std::array<engine::Vec2, 4> s_ptReward{{{80, 320}, {160, 320}, {240, 320}, {120, 320}}};

    // The login box. Whatever it holds flies to the next free slot, one after another; then the get button appears.
    void StartShowDailyReward();
    void OpenItemBox();
    void EndOpenItemBox();
    void SetItem();
    void SetLastItem();
    void ShowGetBtn();
    void FlyToSlot(engine::Node* reward, float scale);
    engine::Vec2 GetIndexPosition(int slot) const;
    std::function<void()> GetIndexCallFunc(int slot);
    bool IsGrandBox() const;

    // The free video.
    void StartShowDailyFree();
    void EndShowDailyFree();
    void StartFreeReward();
    void EndFreeReward();

    void StartHide();
    void EndHide();
    engine::Node* GetItem(int kind);

    bool m_bBusy = false;
    KxScene* m_pScene;
    EventData* m_pEventData = nullptr;
    std::function<void()> m_fnDone;
    engine::Node* m_pContent;
    GameUiButton* m_pGetBtn;
    engine::Sprite* m_pCoinSpr;
    engine::Label* m_pCoinLabel;
    engine::Sprite* m_pBoxSpr;
    engine::Node* m_pItemSpr = nullptr;
    engine::Node* m_pLastItemSpr = nullptr;
    int m_iRewardIndex = 0;
    int m_iRewardCount = 0;  // how many of coins, item and extra item the box holds
    int m_iNextSlot = 0;
    int m_iShowCoin = 0;
    int m_iShowItem = 0;
    int m_iShowLastItem = 0;
};
