// The seven-day login reward: a grid of boxes with a marker on today's. It cannot be dismissed before today's box has
// been opened.
#pragma once

#include <array>

#include "Classes/events/daily/EventPopup.h"

class DailyRewardPopup : public EventPopup {
public:
    explicit DailyRewardPopup(KxScene* scene);

    void StartShow();
    void EndClose() override;
    void ClickOpen(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

private:
    static constexpr int kDays = 7;

    static float GetTitleLanguageFontSize();
    static engine::Vec2 GetDayPosition(int day);

    bool IsBlocked() const override { return m_bBusy || m_bOpening; }
    void AddDay(int day);
    engine::Node* GetReward(int day, engine::Vec2 at, bool withCheck, int z = 0);
    void SetEventData();
    void SetSelectDay(int day, bool taken);
    void SetBox(int day);

    // Paying the day, once the reward popup has gone.
    void HideEventRewardPopup();
    void StartBezierCoin(engine::Vec2 from);
    void EndBezierCoin();

    bool m_bOpening = false;
    GameUiButton* m_pOpenBtn = nullptr;
    std::array<engine::Label*, kDays> m_pDayLabel{};
    std::array<engine::Sprite*, kDays> m_pBlack{};
    std::array<engine::Node*, kDays> m_pReward{};
    std::array<engine::Sprite*, kDays> m_pBox{};
    engine::Sprite* m_pSelect = nullptr;
    engine::Label* m_pSelectLabel = nullptr;
    int m_iSelectDay = 0;

    // Laid over the box being opened.
    engine::Node* m_pRewardNode = nullptr;
    engine::Node* m_pRewardBlack = nullptr;
    engine::Node* m_pRewardCheck = nullptr;
    int m_iRewardDay = 0;
};
