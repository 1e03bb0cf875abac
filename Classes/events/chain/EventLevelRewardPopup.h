// The opening of the chain's final box. It only shows the goods, and closes by itself; the chain's map pays them.
#pragma once

#include <array>
#include <functional>

#include "Classes/core/Boosters.h"
#include "Classes/ui/Popup.h"

class MapScene;

class EventLevelRewardPopup : public ModalLayer {
public:
    explicit EventLevelRewardPopup(MapScene* scene);

    void StartShow(std::function<void()> callback);

private:
    engine::Sprite* AddOnArc(int place, const std::string& picture);
    void OpenItemBox();
    void EndOpenItemBox();
    void StartHide();
    void EndHide();

    MapScene* m_pScene;
    std::function<void()> m_fnCallback;
    engine::Node* m_pContentNode;
    engine::Sprite* m_pBoxSpr;
    engine::Sprite* m_pCoinSpr;
    std::array<engine::Sprite*, BOOSTER_COUNT> m_pItemSpr{};
};
