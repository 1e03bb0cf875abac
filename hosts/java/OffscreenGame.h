// The game as a JVM runs it: drawn offscreen and silent, with its bridge commands going to a Java class. The thread
// that makes it is the engine thread.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/Jni.h"
#include "engine/backend/Window.h"
#include "engine/runtime/Runtime.h"

class OffscreenGame {
public:
    struct Options {
        std::string package;  // the game's files
        std::string data;     // the writable folder
        engine::Size pixels;
        std::string locale;
    };

    // Null, with the reason in `error`, when there is nothing to draw on or the application does not start.
    static std::unique_ptr<OffscreenGame> start(JNIEnv& env, engine::Application& application, const Options& options,
                                                std::string& error);
    // Ends the game, writing what is still to be saved.
    ~OffscreenGame();

    // Delivers Java's calls, then steps and draws.
    void frame(float seconds);
    // In design units from the bottom left.
    void tap(engine::Vec2 point);
    engine::Bitmap screen();
    engine::Runtime& runtime() { return runtime_; }

private:
    OffscreenGame(JNIEnv& env, std::unique_ptr<engine::Window> window, const Options& options);

    std::unique_ptr<engine::Window> window_;
    engine::Files files_;
    engine::SystemClock clock_;
    engine::Audio silence_;
    engine::JniJavaSide java_;
    engine::Runtime runtime_;
};
