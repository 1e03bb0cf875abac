// The state of the special offers: which one-time bundles are on and taken, and when each offer was last put before
// the player. It is the section "iap" of the player record.
#pragma once

#include <cstdint>

#include "Classes/meta/shop/Products.h"

namespace json98 {
class Json;
}
struct stIap;

// The dates of one season bundle around the current time.
struct stIapSeason {
    explicit stIapSeason(const stIap* row);
    void GetEventDay();

    int64_t m_tStart = 0;
    int64_t m_tEnd = 0;
    const stIap* m_pIap;
};

// An offer that can be taken once within its window.
struct stIapOffer {
    bool IsOpen() const { return m_iType != PRODUCT_NONE && !m_bBuy; }
    bool Covers(int64_t time) const { return m_iType != PRODUCT_NONE && m_tStart <= time && time < m_tEnd; }

    int m_iType = PRODUCT_NONE;
    bool m_bBuy = false;
    int64_t m_tStart = 0;
    int64_t m_tEnd = 0;  // excluded
    int64_t m_tShow = 0;
    const stIap* m_pIap = nullptr;
};

class IapManager {
public:
    static inline IapManager* s_pIapManager = nullptr;

    IapManager();
    virtual ~IapManager();
    IapManager(const IapManager&) = delete;
    IapManager& operator=(const IapManager&) = delete;

    // The first run's set-up, in place of LoadDataByJson.
    void SetInit();
    void LoadDataByJson(const json98::Json& json, bool legacy, bool cloud);
    void SaveDataByJson(json98::Json& json) const;

    // Brings the weekend and season windows up to today and rebuilds whatever lists offers.
    void ChangeRefesh();
    void SetWeekendIap();
    void SetSeasonIap();
    void RefeshShopItem();

    // Records a grant; EndBuyIap follows when its animation is over.
    void BuyIap(int type);
    void EndBuyIap(int type);

    bool IsBuyStarter() const { return m_bBuyStarter; }
    bool CanBuyWeekend() const;
    bool CanBuySeason(int type) const;
    // False only for a one-time offer that is taken or outside its window.
    bool CanBuy(int type) const;
    const stIap* GetWeekendIap() const;
    const stIap* GetSeasonIap() const;

    // Whether the offer may pop up now. A yes is recorded and saved.
    bool IsShowHardBunleIap();
    bool IsShowDoNotGiveupPopup();
    bool IsShowWeekendIap();
    bool IsShowSeasonIap();

    bool m_bInit = false;
    bool m_bBuyStarter = false;
    int64_t m_tHardShow = 0;
    int64_t m_tGiveupShow = 0;
    stIapOffer m_stWeekend;
    stIapOffer m_stSeason;
};
