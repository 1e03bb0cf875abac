#pragma once

#include <functional>

#include "Classes/ui/Popup.h"

// The offer of a free level-start booster for a video, laid over the ready popup. It shows and hides at once.
class FreeBoostersPopup : public ModalLayer {
public:
    explicit FreeBoostersPopup(KxScene* scene);

    // `callback` grants the booster.
    void StartShow(std::function<void()> callback);
    void ClickShowAd(engine::Ref* sender);
    void ClickNo(engine::Ref* sender);
    void OnRewardVideo();

private:
    void Hide();

    KxScene* m_pScene;
    std::function<void()> m_Callback;
};
