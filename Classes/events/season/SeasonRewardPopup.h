// The season's full-screen animations: the claim of one reward lane, and the lock that opens when a rank is cleared.
// It grants nothing; the callback of a claim does.
#pragma once

#include <functional>

#include "Classes/events/season/SeasonData.h"
#include "Classes/ui/Popup.h"

class SeasonRewardPopup : public ModalLayer {
public:
    explicit SeasonRewardPopup(KxScene* scene);

    // Without `data`, the unlock animation.
    void StartShow(bool free, const SeasonData* data, std::function<void()> done);
    // The season is over: nothing will be claimed, so the callback is dropped and coins already shown are taken back.
    void Cancel();

private:
    void StartShowSpineUnLock();
    void EndSpineUnlock();

    void StartShowRewardItem(bool free, const SeasonData* data);
    void SetItemSprite(int kind, int amount, int minutes);
    void StartItemBox();
    void OpenItemBox();
    void EndOpenItemBox();
    void SetItemBoxSprite(int index, int kind, int amount, int minutes);
    float GetRadian(int index) const;
    engine::Node* AddIcon(int kind, int amount, int minutes, engine::Vec2 at);
    engine::Vec2 GetBoxHome() const;
    engine::ActionPtr FlyAway();
    void EndMoveRewardItem();
    void EndRewardItem();
    void Finish();

    KxScene* m_pScene;
    std::function<void()> m_fnDone;
    const stSeason_Item* m_pLane = nullptr;
    int m_iCoin = 0;  // coins in the lane
    bool m_bCoinRolling = false;
    int m_iCount = 0;  // entries still in flight
    float m_fBoxY;
    engine::Sprite* m_pBox;
    engine::Node* m_pItemHolder;
    engine::SkeletonNode* m_pSpine = nullptr;
};
