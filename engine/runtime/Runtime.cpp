/*
 * Drives the engine one frame at a time: the Java side, the scheduler's steps and queue, then
 * scene changes, layout, drawing and the end-of-frame releases. A requested scene is only noted,
 * and takes over between stepping and drawing, so that callbacks do not lose their scene in
 * mid-step. A request to end likewise waits until the frame is over, and then shutDown() lets go
 * of the game, its scene and the caches.
 */
#include "engine/runtime/Runtime.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace engine {
namespace {

constexpr int kReleaseReasonEnd = 1;

}  // namespace

float randomBetween(float low, float high) {
    return runtime().random.between(low, high);
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    scale_ = {pixels_.width / design.width, pixels_.height / design.height};
    size_ = design;
    // A 1080 x 1920 window with a design width of 320 gets a scale of 3.375 on both axes and a
    // height of 568.9, rounded up to 569.
    if (policy == ResolutionPolicy::FixedWidth) {
        scale_.y = scale_.x;
        size_.height = std::ceil(pixels_.height * design.width / pixels_.width);
    }
}

Runtime::Runtime(Platform hostPlatform)
    : platform(std::move(hostPlatform)), view(platform.windowPixels, platform.dotsPerInch) {
    instance_ = this;
    clearReports();
}

Runtime::~Runtime() {
    shutDown();
    // Cleared last, because what shutDown() calls may still go through runtime().
    instance_ = nullptr;
}

bool Runtime::start(Application& application) {
    application_ = &application;
    return application.onStart();
}

void Runtime::frame(float realSeconds, bool draw) {
    if (ended_) return;
    // The first step after a stop lasts one frame interval at most, so the time spent stopped is
    // not made up for: with the default interval, 5 s become 1/60 s.
    if (animating_ && std::exchange(resuming_, false)) realSeconds = std::min(realSeconds, frameInterval_);

    platform.java->update(realSeconds);
    if (animating_) scheduler.step(realSeconds);
    scheduler.runQueued();
    if (animating_) {
        while (nextScene_) changeScene();
        Layout::layoutRequested();
        Label::fitChanged();
        if (draw) drawScene();
    }
    Ref::endFrame();
    if (endRequested_) shutDown();
}

void Runtime::drawScene() {
    Renderer* renderer = platform.renderer;
    if (!renderer) return;
    Layout::layoutRequested();
    // Not view.size(): squeezing its rounded-up height into the surface would take pictures and text off the pixel
    // grid.
    const Size shown{view.pixelSize().width / view.scaleX(), view.pixelSize().height / view.scaleY()};
    renderer->beginFrame(shown, {view.scaleX(), view.scaleY()});
    if (scene_) scene_->visit(*renderer, {});
    renderer->endFrame();
}

void Runtime::enterBackground() {
    input.touchCancelled();
    if (!ended_) application_->onBackground();
}

void Runtime::enterForeground() {
    if (!ended_) application_->onForeground();
}

void Runtime::rendererRecreated() {
    // Purged before the event, so that nothing its listeners prepare anew is thrown away.
    if (platform.renderer) platform.renderer->purge();
    input.dispatchEvent(kEventRendererRecreated);
}

void Runtime::startAnimation() {
    // Only a real restart sets the flag, and the |= keeps one that no frame has used yet.
    resuming_ |= !std::exchange(animating_, true);
}

void Runtime::purgeCachedData() {
    // Frames hold references to their textures, so they go first; a texture may become unused only
    // through that.
    spriteFrames.purgeUnused();
    textures.purgeUnused();
    Label::purgeImages();
    if (platform.renderer) platform.renderer->purge();
}

void Runtime::openUrl(const std::string& url) const {
    if (platform.openUrl && !url.empty()) platform.openUrl(url);
}

void Runtime::changeScene() {
    // Taken out before the hooks run, so that a scene they ask for stays in nextScene_ for another
    // round of the loop in frame().
    const RefPtr<Scene> next = std::move(nextScene_);
    dropScene();
    scene_ = next;
    next->onEnter();
    next->onEnterFinished();
}

void Runtime::dropScene() {
    // Must come before onExit(), since Input skips nodes that no longer run and they would miss
    // the cancellation.
    input.touchCancelled();
    if (!scene_) return;
    scene_->onExit();
    scene_->cleanup();
    scene_.reset();
}

void Runtime::shutDown() {
    // The destructor also leads here after an end(), and must then do nothing.
    if (std::exchange(ended_, true)) return;
    // Nothing of the game may be left waiting in the engine once the game has freed its services.
    auto letGo = [this] {
        scheduler.dropQueued();
        Layout::layoutRequested();
        Label::fitChanged();
        Ref::endFrame();
    };
    input.touchCancelled();
    letGo();
    if (application_) application_->onRelease(kReleaseReasonEnd);
    dropScene();
    nextScene_.reset();
    // The release hook and the departing scene may have left new work waiting.
    letGo();
    animations.clear();
    spriteFrames.clear();
    textures.clear();
    Label::purgeImages();
}

}  // namespace engine
