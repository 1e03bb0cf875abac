/*
 * Starts the desktop game: reads the options, claims the data folder, opens the window and hands
 * the parts to a runtime that Player drives until the game ends. The parts are locals of main that
 * point at one another, so each is declared after what it needs and destroyed before it.
 */
#include <cstdio>

#include "Classes/core/AppDelegate.h"
#include "engine/backend/MixerAudio.h"
#include "engine/render/Image.h"
#include "hosts/desktop/DataFolder.h"
#include "hosts/desktop/Player.h"
#include "hosts/options/CommandLine.h"
#include "hosts/services/DesktopServices.h"

namespace {

constexpr const char* kTitle = "Corvalinth";
constexpr const char* kIconFile = "icon.png";

// Hands back the exit code instead of exiting, so that returning from main still runs the
// destructors of what was already made.
int fail(const std::string& reason) {
    std::fprintf(stderr, "corvalinth: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(argc, argv,
                           "A treasure hunt through a sunken temple. The mouse is your finger; Escape goes back.",
                           {{"--data", "DIR", "where progress is kept (~/.local/share/corvalinth)"},
                            {"--language", "CODE", "such as en, de, ko or zh_TW (from the locale)"},
                            {"--size", "WxH", "the window's size (to suit the screen)"}});
    // Read before anything is opened, because a malformed size exits on the spot without unwinding
    // main.
    const engine::Size size = line.size("--size", {});

    const std::string data = line.has("--data") ? line.text("--data") : engine::userDataFolder("corvalinth");
    if (data.empty()) return fail("there is no writable data folder; name one with --data");
    // Taken before the files and services are given the folder, and released after the runtime is
    // gone, so it also covers what is written during the shutdown.
    const DataFolder claim(data);
    if (!claim.problem().empty()) return fail(claim.problem());

    const std::string package = engine::packageFolder();
    engine::Files files({package}, data);
    if (!files.exists(kIconFile)) return fail("the game's files are not in " + package + "; run ./play to build them");

    // Comes before the window, which is opened with the surface attributes the application asks
    // for.
    AppDelegate application;
    std::string error;
    const auto window = engine::Window::open({kTitle, size, false, application.surfaceAttributes()}, error);
    if (!window) return fail(error);
    window->setIcon(engine::decodeImage(files.read(kIconFile).value_or("")));

    engine::SystemClock clock;
    const auto audio = engine::openAudio(files);
    // The bound call keeps a bare pointer to the window, so the window has to outlive the
    // services.
    DesktopServices services(data, std::bind_front(&engine::Window::showMessage, window.get()));
    engine::Runtime runtime({.files = &files,
                             .clock = &clock,
                             .audio = audio.get(),
                             .java = &services,
                             .renderer = &window->renderer(),
                             .windowPixels = window->pixelSize(),
                             .dotsPerInch = engine::phoneDotsPerInch(window->pixelSize()),
                             .locale = line.text("--language", engine::preferredLocale()),
                             .openUrl = engine::openInBrowser});
    if (!runtime.start(application)) return fail("the game could not start");
    Player(*window, runtime).run();
}
