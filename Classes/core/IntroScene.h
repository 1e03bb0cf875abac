// The first screen: logos and a loading picture while the sounds preload. It leaves for the map once the Java side has
// answered the start command, and waits for that without a time-out.
#pragma once

#include "Classes/core/KxScene.h"

class IntroScene : public KxScene {
public:
    using KxScene::KxScene;

    void onEnterFinished() override;
    void onExit() override;
    bool keyBackClicked() override { return false; }

    void PreLoadSonund();
    // The check whether the intro may leave, and the leaving itself.
    void updateScene(float seconds);
    void GoChangeScene();

    static void sReadyPlugin();
    // Gives up, after a while, on an app-open advertisement that nobody has ruled out.
    static void sAppOpnnAdSkipAction();

    static inline bool s_bReadyPlugin = false;    // the Java side has answered
    static inline bool s_bSkipAppOpenAd = false;  // no app-open advertisement will be shown

private:
    void AddLogos();
};
