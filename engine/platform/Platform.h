// What a host gives the engine, and the hooks through which the engine runs the application.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/JavaSide.h"

namespace engine {

class Renderer;

// All of it outlives the Runtime.
struct Platform {
    Files* files = nullptr;
    Clock* clock = nullptr;
    Audio* audio = nullptr;
    JavaSide* java = nullptr;
    Renderer* renderer = nullptr;  // none: the game runs undrawn
    Size windowPixels{640, 1138};
    float dotsPerInch = 320;
    std::string locale = "en";
    std::function<void(const std::string& url)> openUrl;
};

enum class Language {
    English = 0,
    ChineseSimplified = 2,
    ChineseTraditional,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    Belarusian,
    Indonesian,
    Thai,
    Malay,
    Vietnamese = 26,
    Hindi,
};

// "ko", "zh_TW", "de_DE.UTF-8"; English for a locale that is not listed.
Language languageOfLocale(std::string_view locale);

// Bits per pixel of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked before the surface is made; no Runtime exists yet.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    virtual bool onStart() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    // Called once when the engine ends, before it drops the running scene.
    virtual void onRelease(int /*reason*/) {}
};

}  // namespace engine
