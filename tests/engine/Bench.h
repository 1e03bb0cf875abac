// An engine with an empty running scene of 320 by 480 units and no game, drawn offscreen or not at all.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/backend/Window.h"
#include "tests/support/TempDir.h"

class EngineBench {
public:
    enum class Drawing { Off, On };

    explicit EngineBench(Drawing drawing = Drawing::Off);

    void frames(int count = 1);
    void oneLongFrame(float seconds) { runtime->frame(seconds, false); }
    void tap(engine::Vec2 point);
    // The finger stays down.
    void press(engine::Vec2 from, engine::Vec2 to, int frameCount);

    // Writes a picture into the package, one colour for each pixel or one for all.
    void addPicture(const std::string& name, int width, int height, std::vector<engine::Color> pixels) const;
    void draw();
    // Of the last draw(), at a point in units.
    engine::Color colorAt(engine::Vec2 point) const;
    // The box, in units, around all that is not black.
    engine::Rect inkBox() const;

    TempDir package;
    engine::Files files;
    engine::SteppedClock clock{0};
    engine::Audio audio;
    engine::JavaSide java;
    std::unique_ptr<engine::Window> window;
    std::optional<engine::Runtime> runtime;
    engine::Scene* scene = nullptr;
    engine::Bitmap screen;
};

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
}  // namespace engine
