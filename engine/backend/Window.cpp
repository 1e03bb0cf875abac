/*
 * Opens an SDL window with an OpenGL ES 2 context, turns SDL's event queue into WindowEvents and
 * answers a few questions about the desktop. Opening runs in a fixed order: hints, video
 * subsystem, GL attributes, window, context, renderer. The pixel size measured then fixes the
 * shape of the picture. fitViewport places that shape in the current drawable area, and pictureAt
 * uses the resulting viewport to turn mouse positions into fractions of the picture.
 */
#include "engine/backend/Window.h"

#include <SDL.h>

#include <filesystem>

#include "engine/backend/SdlSurface.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kUprightAspect = 9.f / 16;
constexpr float kShareOfScreen = 0.92f;
constexpr Size kSmallestWindow{180, 320};

// Takes ownership of text that SDL allocated. The temporary owner lives until the returned string
// has copied the characters, then frees them; null gives an empty string.
std::string takeString(char* text) {
    return text ? Owned<char, SDL_free>(text).get() : "";
}

Size sizeForScreen() {
    // These bounds stand if the query fails and leaves the rectangle untouched.
    SDL_Rect screen{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The tighter of the two screen sides decides. A usable area of 1920 by 1040 gives min(1040,
    // 3413) * 0.92 = 956.8, so the window is 538 by 957.
    const float height = std::min<float>(screen.h, screen.w / kUprightAspect) * kShareOfScreen;
    return {std::round(height * kUprightAspect), std::round(height)};
}

// Has to run before SDL_CreateWindow, because SDL reads these attributes when it creates the
// window and the context.
void requestSurface(const SurfaceAttributes& surface, bool offscreen) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, surface.red},
        {SDL_GL_GREEN_SIZE, surface.green},
        {SDL_GL_BLUE_SIZE, surface.blue},
        // With an alpha channel a compositing desktop might show through the window.
        {SDL_GL_ALPHA_SIZE, offscreen ? surface.alpha : 0},
        {SDL_GL_DEPTH_SIZE, surface.depth},
        {SDL_GL_STENCIL_SIZE, surface.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, surface.multisampling},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace

struct Window::Native {
    // The order matters: the context goes before its window, and both before the video subsystem.
    // Left to the members' own destructors, they would be released only after this body had
    // already quit the subsystem.
    ~Native() {
        context.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window() : native_(std::make_unique<Native>()) {}

// Defined here because destroying native_ needs the complete Native type, which the header only
// declares.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    // Copies SDL's error text while it is still current, before an early return destroys the
    // half-built window and calls SDL again.
    auto fail = [&error](const char* what) {
        error = format("%s (%s)", what, SDL_GetError());
        return nullptr;
    };
    if (options.offscreen) {
        // The override priority makes this choice survive the plain SDL_SetHint for the same
        // driver hint further down.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that gives the window focus also arrives as a button press, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL would quietly fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("there is no display to open a window on");
    // Created only once the video subsystem has started, since Native's destructor quits it. From
    // here on, any early return undoes what has been set up.
    std::unique_ptr<Window> result(new Window);

    requestSurface(options.surface, options.offscreen);
    const Size size = options.size == Size{} ? sizeForScreen() : options.size;
    Native& native = *result->native_;
    native.window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(size.width), static_cast<int>(size.height),
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!native.window) return fail("the window cannot be opened");
    native.context.reset(SDL_GL_CreateContext(native.window.get()));
    if (!native.context) return fail("OpenGL ES 2 is not available");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(native.window.get(), static_cast<int>(kSmallestWindow.width),
                                 static_cast<int>(kSmallestWindow.height));
        // Makes buffer swaps wait for the display's vertical refresh.
        SDL_GL_SetSwapInterval(1);
    }

    int width = 0, height = 0;
    // Measured rather than taken from the requested size, because on a high-density display the
    // drawable has more pixels than the window has points.
    SDL_GL_GetDrawableSize(native.window.get(), &width, &height);
    result->pixelSize_ = {width, height};
    // SDL_GL_CreateContext has left the new context current, so GL calls can be made from here on.
    // fitViewport comes last because it needs both pixelSize_ and renderer_.
    result->renderer_ = GlRenderer::create();
    result->fitViewport();
    return result;
}

void Window::setIcon(const Bitmap& icon) {
    if (const SdlSurface surface = surfaceOver(icon)) SDL_SetWindowIcon(native_->window.get(), surface.get());
}

// Centres the largest picture of the original proportions in the drawable area, leaving bars on
// two sides. For a picture opened at 540 by 960 and a drawable of 1080 by 1200, the scale is
// min(2, 1.25) = 1.25, the picture 675 by 1200 and its left edge floor(202.5) = 202.
void Window::fitViewport() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native_->window.get(), &width, &height);
    // The lower bound keeps the scale above zero when the drawable has no area; pictureAt later
    // divides by the viewport's size.
    const float scale = std::max(0.01f, std::min(width / pixelSize_.width, height / pixelSize_.height));
    const Size picture{std::round(pixelSize_.width * scale), std::round(pixelSize_.height * scale)};
    viewport_ = {{std::floor((width - picture.width) / 2), std::floor((height - picture.height) / 2)}, picture};
    renderer_->setViewport(viewport_);
}

// Mouse positions come in window points from the top left, while the viewport is in pixels from
// the bottom left, so y is flipped before scaling. With a window 600 points high, 1200 pixels high
// and the viewport at x 202, 675 wide, the point (270, 150) becomes pixel (540, 900) and then
// about (0.5, 0.75). Positions over the bars fall outside 0 to 1.
Vec2 Window::pictureAt(int x, int y) const {
    int points = 1, pixels = 1;
    SDL_GetWindowSize(native_->window.get(), nullptr, &points);
    SDL_GL_GetDrawableSize(native_->window.get(), nullptr, &pixels);
    const Vec2 pixel = Vec2{x, points - y} * (static_cast<float>(pixels) / points) - viewport_.origin();
    return {pixel.x / viewport_.width, pixel.y / viewport_.height};
}

std::optional<WindowEvent> Window::nextEvent(double seconds) {
    using Kind = WindowEvent::Kind;
    SDL_Event event;
    // An event that the game has no use for, such as a hovering mouse, does not shorten the wait.
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    // Capping the clock at the deadline keeps the unsigned difference from wrapping. Once it
    // reaches 0 the wait becomes a poll, so events already queued are still delivered, even with
    // `seconds` at 0.
    auto millisecondsLeft = [deadline] { return static_cast<int>(deadline - std::min(SDL_GetTicks64(), deadline)); };
    while (SDL_WaitEventTimeout(&event, millisecondsLeft())) {
        switch (event.type) {
            case SDL_QUIT: return WindowEvent{Kind::Close};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // This break leaves only the switch; the loop goes on waiting for whatever time
                // remains.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                   pictureAt(event.button.x, event.button.y)};
            case SDL_MOUSEMOTION:
                if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
                return WindowEvent{Kind::PointerMove, pictureAt(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL:
                return WindowEvent{Kind::Wheel, pictureAt(event.wheel.mouseX, event.wheel.mouseY),
                                   event.wheel.preciseY};
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so holding Escape down gives a single BackDown.
                if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) break;
                return WindowEvent{event.key.state == SDL_PRESSED ? Kind::BackDown : Kind::BackUp};
            case SDL_WINDOWEVENT:
                // Runs for every window event, so the viewport is already up to date when the next
                // pointer position is converted.
                fitViewport();
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent{Kind::Minimized};
                if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    return WindowEvent{Kind::Restored};
                }
                break;
            default: break;
        }
    }
    return std::nullopt;
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

void Window::showMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), native_->window.get());
}

std::string packageFolder() {
    // SDL's base path ends in a separator, so "/opt/game/bin/" becomes "/opt/game/package/". The
    // path is tidied as text only, without looking at the disk.
    return std::filesystem::path(takeString(SDL_GetBasePath()) + "../package/").lexically_normal();
}

std::string userDataFolder(const std::string& application) {
    return takeString(SDL_GetPrefPath("", application.c_str()));
}

std::string preferredLocale() {
    // LC_ALL takes precedence over LC_MESSAGES, and a variable set to nothing counts as unset. The
    // value is returned whole, so it may carry an encoding, as in "de_DE.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        if (const char* value = SDL_getenv(variable); value && *value) return value;
    }
    // SDL returns the list in order of preference as one allocation, so a single free covers its
    // strings too. Only the first entry is used.
    const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language) return "en";
    return locale->country ? format("%s_%s", locale->language, locale->country) : locale->language;
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace engine
