// The running engine. A host makes one, starts the application on it and calls frame() until it has ended.
// The game reaches its parts through the functions at the end of this file.
#pragma once

#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Caches.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TaskPool.h"
#include "engine/runtime/View.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(Platform platform);
    // Ends the engine if that has not happened.
    ~Runtime();

    static bool exists() { return instance_ != nullptr; }
    static Runtime& get() { return *instance_; }

    // ---- For the host

    bool start(Application& application);
    // Actions, per-frame callbacks, timers, queued functions, scene replacement, drawing, frame-end releases.
    // While the animation is stopped only the queued functions run.
    void frame(float realSeconds, bool draw = true);
    // Draws the running scene without stepping anything.
    void drawScene();
    void enterBackground();
    void enterForeground();
    // The drawing context was lost and made anew.
    void rendererRecreated();
    bool hasEnded() const { return ended_; }

    // ---- For the game

    // Both take effect in the frame's scene step; the engine keeps a reference of its own.
    void runScene(Scene* scene) { nextScene_ = scene; }
    void replaceScene(Scene* scene) { nextScene_ = scene; }
    Scene* runningScene() const { return scene_.get(); }

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Frees the pictures and frames that nothing uses.
    void purgeCachedData();
    // Ends the engine when the present frame is over: the release hook runs, then the scene is dropped.
    void end() { endRequested_ = true; }

    Language language() const { return languageOfLocale(platform.locale); }
    void openUrl(const std::string& url) const;

    const Platform platform;
    View view;
    Scheduler scheduler;
    Input input;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    AnimationCache animations;
    Random random;
    TaskPool tasks{scheduler};

private:
    void changeScene();
    void dropScene();
    void shutDown();

    static inline Runtime* instance_ = nullptr;
    Application* application_ = nullptr;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    bool resuming_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

inline Runtime& runtime() {
    return Runtime::get();
}
inline View& view() {
    return runtime().view;
}
inline Scheduler& scheduler() {
    return runtime().scheduler;
}
inline Input& input() {
    return runtime().input;
}
inline TaskPool& tasks() {
    return runtime().tasks;
}
inline TextureCache& textures() {
    return runtime().textures;
}
inline SpriteFrameCache& spriteFrames() {
    return runtime().spriteFrames;
}
inline AnimationCache& animations() {
    return runtime().animations;
}
inline Files& files() {
    return *runtime().platform.files;
}
inline Clock& deviceClock() {
    return *runtime().platform.clock;
}
inline Audio& audio() {
    return *runtime().platform.audio;
}
inline JavaSide& java() {
    return *runtime().platform.java;
}

}  // namespace engine
