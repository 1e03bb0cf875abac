/*
 * Joins a runtime to an offscreen window, silent audio and a Java class, and feeds it the calls
 * waiting in the Inbox at each frame. The Inbox closes when the game ends or this object goes,
 * whichever is first.
 */
#include "hosts/java/OffscreenGame.h"

#include "hosts/java/Inbox.h"

namespace {

constexpr const char* kBridgeClass = "com/corvalinth/CallJava";

}  // namespace

std::unique_ptr<OffscreenGame> OffscreenGame::start(JNIEnv& env, engine::Application& application,
                                                    const Options& options, std::string& error) {
    auto window = engine::Window::open(
        {.size = options.pixels, .offscreen = true, .surface = application.surfaceAttributes()}, error);
    if (!window) return nullptr;
    std::unique_ptr<OffscreenGame> game(new OffscreenGame(env, std::move(window), options));
    // On a failed start the unique_ptr destroys the game, which also closes the Inbox for good.
    if (game->runtime_.start(application)) return game;
    error = "the game could not start";
    return nullptr;
}

// The runtime is the last member because it takes pointers to the others; it is therefore also the
// first destroyed.
OffscreenGame::OffscreenGame(JNIEnv& env, std::unique_ptr<engine::Window> window, const Options& options)
    : window_(std::move(window)),
      files_({options.package}, options.data),
      java_(env, kBridgeClass),
      runtime_({.files = &files_,
                .clock = &clock_,
                .audio = &silence_,
                .java = &java_,
                .renderer = &window_->renderer(),
                .windowPixels = window_->pixelSize(),
                .dotsPerInch = engine::phoneDotsPerInch(window_->pixelSize()),
                .locale = options.locale}) {}

OffscreenGame::~OffscreenGame() {
    Inbox::get().close();
}

void OffscreenGame::frame(float seconds) {
    // Delivered before the step, so that what Java sent shows in this same frame.
    Inbox::get().deliver();
    runtime_.frame(seconds);
    if (runtime_.hasEnded()) Inbox::get().close();
}

void OffscreenGame::tap(engine::Vec2 point) {
    // No frame is stepped between press and release.
    runtime_.input.touchBegan(point);
    runtime_.input.touchEnded(point);
}

engine::Bitmap OffscreenGame::screen() {
    runtime_.drawScene();
    return window_->renderer().readPixels();
}
