// Plays a player's journey, written as a script for the driver. Each file in scripts/ is one test. It starts as a new
// player on Wednesday 7 January 2026 and stops at the first line that fails. "#" starts a comment.
// The scripts in scripts/weekends/ start on a Friday instead, and are played once for each of kOddWeekends.
// Those in scripts/languages/ start on a Friday too, and are played in each language; a TEXT that is a whole short
// text in English stands for its translation.
//
// A line is a command of corvalinth-drive, which must succeed (press, tap, drag, back and level then settle), or:
//
//   given NAME VALUE          changes and saves the record: coins, bank, unlocked, boosters [all six]
//   given level N easy|lost   replaces the level by one that "swap 2 11" wins with 19 moves left, or that is
//                             lost with its only move
//   day N [HH:MM]             sets the clock, also for later restarts, to that time (or noon) N days after the first
//   restart [elsewhere]       quits and starts again; elsewhere: on a new device with the same cloud copy
//   play                      the bot plays until a popup asks for an answer
//   touch [N] TEXT            taps the topmost (or Nth) picture or text of that name, button or not, and settles
//   expect NAME VALUE         JSON. NAME is as for given, or settings [music, effects, notification], or a path into
//                             the driver's state or record: scene, popups, level.moves, record.iap.start
//   expect [no] text TEXT     a label reads exactly so
//   expect sent ID [ARGS]     that bridge command went out after the one last expected; ARGS is a JSON list
//   expect ended              the application has quit
//   look NAME                 saves the screen when JOURNEY_SHOTS names a folder; JOURNEY_HEIGHT is its pixel height
#pragma once

#include <deque>
#include <optional>
#include <sstream>
#include <string>

#include "Classes/core/formats/Json.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

class Journey {
public:
    explicit Journey(const char* zone = kPlainZone, LocalTime firstDay = {2026, 1, 7}, const char* locale = "en");

    // Fails the running test, naming the script's line.
    void play(const std::filesystem::path& script);

private:
    using Words = std::istringstream;

    void step(const std::string& line);
    json98::Json command(const std::string& line);
    void settle();
    void given(Words& words);
    void givenLevel(Words& words);
    void setDay(Words& words);
    void restart(bool elsewhere);
    void expectNothingAmiss();
    void playLevel();
    void touch(Words& words);
    void expect(Words& words);
    void expectSent(Words& words);
    void look(const std::string& name);
    json98::Json observe(const std::string& name);

    LocalTime firstDay_;
    TempDir folder_;
    drive::Options options_;
    std::optional<drive::Driver> game_;
    std::deque<json98::Json> sent_;  // bridge commands not yet passed by an expectation
};
