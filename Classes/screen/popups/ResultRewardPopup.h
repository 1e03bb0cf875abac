#pragma once

#include <functional>

#include "Classes/ui/Popup.h"

class GameScene;

// The reward of a full level-group gauge: a chest bounces, opens and pays coins, twice as many for a video.
class ResultRewardPopup : public ModalLayer {
public:
    explicit ResultRewardPopup(GameScene* scene);

    void StartShow(std::function<void()> onClose);
    void ClickGet(engine::Ref* sender);
    void ClickShowAd(engine::Ref* sender);
    void OnRewardVideo();

private:
    static float GetBtnLanguageFontSize();

    void AddButtons();
    void ShowButtons(bool show);
    void OpenCoinBox();
    void EndOpenCoinBox();
    void ShowCoin();
    void StartBezierCoin(int amount);
    void EndBezierCoin();
    void StartHide();
    void EndHide();

    GameScene* m_pScene;
    std::function<void()> m_OnClose;
    bool m_bBusy = false;
    engine::Node* m_pContent;
    engine::Sprite* m_pBoxSpr;
    engine::Sprite* m_pCoinSpr;
    engine::Label* m_pCountLabel;
    GameUiButton* m_pVideoBtn;
    GameUiButton* m_pGetBtn;
};
