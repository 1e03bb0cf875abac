/*
 * Runs the game as a command loop for another program. The command line fills the driver's
 * options, then each line from standard input goes to the driver and its JSON answer is printed
 * before the next is read.
 */
#include <ctime>
#include <iostream>

#include "hosts/options/CommandLine.h"
#include "tools/drive/Protocol.h"

int main(int argc, char** argv) {
    const CommandLine line(argc, argv,
                           "Plays the game by commands on standard input, answering each with a line of JSON.",
                           {{"--data", "DIR", "the writable folder (required)"},
                            {"--overlay", "DIR", "files that hide the package's"},
                            {"--now", "EPOCH", "where the clock starts"},
                            {"--size", "WxH", "the screen in pixels (640x1138)"},
                            {"--language", "CODE", "a device locale, such as en, ko or zh_TW"},
                            {"--draw", "", "draw offscreen, for the shot command"}});
    if (!line.has("--data")) line.refuse("--data is required");

    drive::Options options;
    options.data = line.text("--data");
    options.overlay = line.text("--overlay");
    // The present value is passed as the fallback, so an absent option keeps the default from
    // Options.
    options.now = line.number("--now", options.now);
    options.size = line.size("--size", options.size);
    options.language = line.text("--language", options.language);
    options.draw = line.has("--draw");

    drive::Driver driver(options);
    // The driver is asked before reading, so a command that ends it does not leave the loop
    // waiting for more input.
    for (std::string command; !driver.hasEnded() && std::getline(std::cin, command);) {
        // std::endl flushes, so a caller on a pipe gets each answer at once.
        std::cout << drive::runCommand(driver, command).dump() << std::endl;
    }
}
