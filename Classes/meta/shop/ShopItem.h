// One entry of the shop: the daily free gift, a bundle or a coin pack, with the button that grants it.
#pragma once

#include "engine/Engine.h"

class GameUiButton;
struct stIap;

class ShopItem : public engine::ImageView {
public:
    static ShopItem* create();

    // The product must have a row. `source` says which of the two shops holds the entry.
    void SetShopItem(int product, int source);
    int GetProduct() const { return m_iProduct; }
    void ClickBuy(engine::Ref* sender);

    // The file of a picture that a product row names.
    static std::string sGetPictureFile(const char* name);
    const char* GetPackageBgFileName() const;
    static float GetPackTitleLanguageFontSize();
    static float GetDailyFreeLanguageFontSize();
    static float GetAdLanguageFontSize();

private:
    void SetDailyFreeShopItem();
    void SetPackageShopItem();
    void SetCoinShopItem();
    void AddBadge();
    void AddBoosterCounts(float x, int count);
    void AddCoinAmount(engine::Vec2 at);
    void AddBuyBtn(engine::Vec2 at, engine::Vec2 scale);
    void AddPriceTitle(engine::Vec2 scale);

    int m_iProduct = 0;
    int m_iSource = 0;
    const stIap* m_pIap = nullptr;
    GameUiButton* m_pBuyBtn = nullptr;
};
