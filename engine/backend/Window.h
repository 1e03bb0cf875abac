// A window, or an offscreen surface, with a GL context and its renderer; and what else a host needs of the desktop.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/GlRenderer.h"
#include "engine/platform/Platform.h"

namespace engine {

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, BackDown, BackUp, Minimized, Restored, Close };

    Kind kind;
    Vec2 point;         // 0 to 1 over the picture, from its bottom left
    float notches = 0;  // of the wheel; positive away from the player
};

class Window {
public:
    struct Options {
        std::string title;
        Size size;  // in screen points; empty: an upright window that suits the screen
        bool offscreen = false;
        SurfaceAttributes surface;
    };

    // Null, with the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    GlRenderer& renderer() { return *renderer_; }
    // Of the surface when it was opened; the picture keeps these proportions when the window is resized.
    Size pixelSize() const { return pixelSize_; }
    void setIcon(const Bitmap& icon);

    // The next event, waiting up to `seconds` for one.
    std::optional<WindowEvent> nextEvent(double seconds = 0);
    // Shows what has been drawn.
    void present();
    void showMessage(const std::string& title, const std::string& text);

private:
    struct Native;

    Window();
    void fitViewport();
    Vec2 pictureAt(int x, int y) const;

    std::unique_ptr<Native> native_;
    std::unique_ptr<GlRenderer> renderer_;
    Size pixelSize_;
    Rect viewport_;
};

// A surface stands for a phone's screen, whatever its real size.
inline float phoneDotsPerInch(Size pixels) {
    constexpr float kPhoneInchesWide = 2.5f;
    return pixels.width / kPhoneInchesWide;
}

// The game's files, which lie beside the running program's folder.
std::string packageFolder();
// Made if need be; empty when that fails.
std::string userDataFolder(const std::string& application);
// Such as "de_DE"; "en" when the desktop does not say.
std::string preferredLocale();
void openInBrowser(const std::string& url);

}  // namespace engine
