// Runs the real game on a stepped clock and plays it through real touches. corvalinth-drive puts a line protocol on
// this class; tests use it directly. One exists at a time; making another on the same data folder is a restart.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "tools/drive/Observer.h"

namespace drive {

struct Options {
    std::string data;               // the writable folder
    std::string overlay;            // its files hide the package's; optional
    std::int64_t now = 1767787200;  // Wednesday 7 January 2026, noon GMT
    engine::Size size{640, 1138};
    std::string language = "en";
    bool draw = false;
    bool services = true;            // false: nothing answers the bridge but send()
    engine::Audio* audio = nullptr;  // none: silence
};

struct BridgeCall {
    int id = 0;
    std::vector<engine::JavaArgument> arguments;
};

class Driver {
public:
    // Starts the application; the first frame brings the intro scene.
    explicit Driver(Options options);
    // Quits, waiting for pending saves.
    ~Driver();

    void frames(int count);
    void seconds(float seconds);
    // Steps until the game waits for the player. False when it does not within 300 s of game time.
    bool settle();

    // Design units from the bottom left.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Taps the topmost reachable button whose picture or title contains the text; false when there is none.
    bool tapButton(const std::string& pictureOrTitle);
    void back();
    void background();
    void foreground();

    // Closes popups with the back key until the map is bare. False when that cannot be reached.
    bool reachMap();
    // Sets the level to play and starts the change to the game scene.
    void level(int number);
    // Cells are y * 9 + x of the stage in view. False outside a level or for cells that are no neighbours.
    bool swap(int cellA, int cellB);
    engine::Vec2 cellCenter(int cell) const;
    // Settles, makes one move as the bot would (or answers the open tutorial step) and settles again. False when the
    // level does not wait for a move, or the game does not settle.
    bool bot();

    void setClock(std::int64_t epoch);
    // The bridge commands since the last call.
    std::vector<BridgeCall> sent();
    void send(int id, int a);
    void send(int id, int a, int b);
    void send(int id, const std::string& text);

    // The running scene's type; 0 before the first frame and after the end.
    int scene() const;
    // Class names of the popups that are showing, lowest first.
    std::vector<std::string> popups() const;
    // The buttons that a tap at their centre would reach.
    std::vector<ButtonInfo> buttons() const;

    // Both need Options::draw.
    engine::Bitmap screen();
    bool shot(const std::string& pngFile);

    // Quits as the quit popup does.
    void quit();
    bool hasEnded() const;

private:
    struct Host;
    std::unique_ptr<Host> host_;
};

}  // namespace drive
