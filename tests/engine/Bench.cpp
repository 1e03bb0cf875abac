/*
 * Sets up the engine for a test, steps it by a fixed tick, feeds it touches and reads back what it
 * drew. The surface is 640 by 960 pixels for a view of 320 by 480 units, so tests think in units
 * and the bench converts. draw() copies the picture into the bitmap that colorAt() and inkBox()
 * look at, and it needs a bench made with drawing on.
 */
#include "tests/engine/Bench.h"

#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr Size kPixels{640, 960};
constexpr float kPixelsPerUnit = 2;

}  // namespace

EngineBench::EngineBench(Drawing drawing) : files({package.path(), packageFolder()}, package.path()) {
    if (drawing == Drawing::On) {
        std::string error;
        window = Window::open({"test", kPixels, true, {}}, error);
        EXPECT_TRUE(window) << error;
    }
    // The runtime gets pointers to the bench's own members. They are declared before it, so they
    // are destroyed after it.
    runtime.emplace(Platform{&files, &clock, &audio, &java, window ? &window->renderer() : nullptr, kPixels});
    view().setDesignResolution(kPixels * (1 / kPixelsPerUnit), ResolutionPolicy::FixedWidth);
    scene = create<Scene>();
    runtime->runScene(scene);
    frames();
}

void EngineBench::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code that reads it during the frame sees the same step as the
        // one passed in.
        clock.tick();
        runtime->frame(1.f / SteppedClock::kTicksPerSecond, false);
    }
}

void EngineBench::tap(Vec2 point) {
    input().touchBegan(point);
    input().touchEnded(point);
}

void EngineBench::press(Vec2 from, Vec2 to, int frameCount) {
    input().touchBegan(from);
    // Each move follows a frame and the last lands exactly on the end point, so the distance over
    // the frame count sets the finger's speed.
    for (int i = 1; i <= frameCount; ++i) {
        frames();
        input().touchMoved(from.lerp(to, static_cast<float>(i) / frameCount));
    }
}

void EngineBench::addPicture(const std::string& name, int width, int height, std::vector<Color> pixels) const {
    // Needs at least one colour. A single one fills the whole picture, and a full list stays as it
    // is.
    pixels.resize(static_cast<std::size_t>(width) * height, Color(pixels.front()));
    savePng({width, height, pixels}, package / name);
}

void EngineBench::draw() {
    runtime->drawScene();
    screen = window->renderer().readPixels();
}

Color EngineBench::colorAt(Vec2 point) const {
    // Units count from the bottom, rows of the bitmap from the top: a height of 0 is row 959.
    return screen.at(static_cast<int>(point.x * kPixelsPerUnit),
                     screen.height - 1 - static_cast<int>(point.y * kPixelsPerUnit));
}

Rect EngineBench::inkBox() const {
    // The box starts inside out, and right and bottom lie one past the last inked pixel. If
    // nothing is inked, left stays beyond right and the result is empty.
    int left = screen.width, right = 0, top = screen.height, bottom = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.at(x, y) == kBlack) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    return {Vec2{left, screen.height - bottom} / kPixelsPerUnit,
            Size{right - left, bottom - top} * (1 / kPixelsPerUnit)};
}

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(Color c, std::ostream* out) {
    *out << format("#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
}
