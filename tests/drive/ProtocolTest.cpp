// corvalinth-drive as outside scripts see it: a process, lines in and JSON out.
#include <gmock/gmock.h>

#include <sstream>

#include "Classes/board/GameLevel.h"
#include "Classes/core/Bridge.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/formats/Cipher.h"
#include "engine/render/Image.h"
#include "tests/support/LevelPicture.h"
#include "tests/support/Program.h"

namespace {

using json98::Json;
using Texts = std::vector<std::string>;

// Levels 1378 and 1379 are these: "swap 0 9" wins the first, and the second refills and is not soon won.
constexpr const char* kBoard = R"(
    g b r g b r
    b r g b r g
    r g b r g b
    y b r g b r
    g y y b r g)";

// Each run starts the drive program on its own empty data folder, with the levels written by the
// constructor laid over the game's files. run() checks the form of the replies, after() also their
// success.
class Protocol : public testing::Test {
protected:
    Protocol() {
        addLevel(1378, {.cells = kBoard, .goals = {{GOAL_COLOR, 3, COLOR_YELLOW}}});
        LevelPicture endless{.cells = kBoard, .goals = {{GOAL_COLOR, 500, COLOR_RED}}};
        endless.refill = true;
        addLevel(1379, endless);
    }

    // One reply for each line that was answered. Every run is a new player's.
    std::vector<Json> run(const std::string& script, Texts options = {}) {
        // Declared before the program, so the folder is still there when the program is destroyed.
        const TempDir data;
        options.insert(options.end(), {"--data", data / "new", "--overlay", folder.path()});
        Program program({.file = DRIVE_PROGRAM, .arguments = options, .input = script});
        EXPECT_EQ(program.wait(), 0) << program.errors();
        std::vector<Json> replies;
        std::istringstream lines(program.output());
        for (std::string line; std::getline(lines, line);) {
            replies.push_back(Json::parse(line));
            // Each output line has to be a JSON object with a boolean "ok", whether the command
            // worked or not.
            EXPECT_TRUE(replies.back()["ok"].is_bool()) << line;
        }
        return replies;
    }

    // The last reply to a script of which every line must succeed.
    Json after(const std::string& script) {
        const std::vector<Json> replies = run(script);
        // The script must not end in a line break: "map\nstate" holds one break and two lines, so
        // two replies are due.
        EXPECT_EQ(std::ssize(replies), std::ranges::count(script, '\n') + 1);
        for (const Json& reply : replies) EXPECT_TRUE(reply["ok"].bool_value()) << reply.dump();
        // An empty list has no last element, so a null value is returned and the caller's own
        // checks fail in the usual way.
        return replies.empty() ? Json() : replies.back();
    }

    TempDir folder;

private:
    // The level is enciphered and named as the game's own levels are, so the program reads it by
    // its normal path.
    void addLevel(int number, const LevelPicture& level) const {
        folder.write(GameLevel::sGetFileName(number, 0), kJsonCipher.Encipher(level.ToJson().dump()));
    }
};

TEST_F(Protocol, RefusesWrongOptionsWithOneLine) {
    // In turn: no options, an option without its value, a time that is no number, a size without a
    // height, and an unknown option. The complaint goes to the error stream alone, leaving the
    // output empty for scripts that parse it.
    for (const Texts& options : std::vector<Texts>{{},
                                                   {"--data"},
                                                   {"--data", "d", "--now", "soon"},
                                                   {"--data", "d", "--size", "640"},
                                                   {"--data", "d", "--fast"}}) {
        Program program({.file = DRIVE_PROGRAM, .arguments = options});
        EXPECT_EQ(program.wait(), 2);
        EXPECT_THAT(program.errors(), testing::MatchesRegex("corvalinth-drive: [^\n]*\n"));
        EXPECT_EQ(program.output(), "");
    }
}

TEST_F(Protocol, AnswersABadLineWithAnErrorAndGoesOn) {
    // The empty line is among them: it gets an error reply as well, so replies stay in step with
    // lines.
    const Texts bad = {"dance",           "",    "frames", "frames -1",  "frames 3x",    "tap 1",      "tap 1 2 3",
                       "swap 0 1",        "bot", "send",   "send 1 yes", "send 2 1 2 3", "clock noon", "press nothing",
                       "shot undrawn.png"};
    std::string script;
    for (const std::string& line : bad) script += line + '\n';
    // The good line after the bad ones ends in a carriage return and a line feed, and must still
    // be understood.
    const std::vector<Json> replies = run(script + "frames 1\r\n");
    // An assertion that ends the test, since the loop below indexes the replies by the bad lines.
    ASSERT_EQ(replies.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(replies[i]["ok"].bool_value()) << bad[i];
        EXPECT_NE(replies[i]["error"].string_value(), "") << bad[i];
    }
    EXPECT_TRUE(replies.back()["ok"].bool_value());
}

TEST_F(Protocol, TheStateDescribesALevelFromItsStartToItsWin) {
    EXPECT_TRUE(after("map\nstate")["level"].is_null());

    const Json start = after("map\nlevel 1378\nsettle\nstate");
    // Three values read as one string: scene 4, no locks, and an empty list of popups.
    EXPECT_EQ(start["scene"].dump() + start["locks"].dump() + start["popups"].dump(), "40[]");
    EXPECT_THAT(start["buttons"].dump(), testing::HasSubstr("item/pause.png"));
    Json level = start["level"];
    ASSERT_EQ(level["cells"].array_items().size(), 81u);
    // Cells are counted from the bottom left in rows of nine, so 9 is the first cell of the second
    // row from below, the "y" of "y b r g b r".
    EXPECT_EQ(level["cells"].array_items()[9],
              Json::parse(engine::format(R"({"panel": 0, "strength": 0, "piece": 2, "colour": %d, "shade": 0})",
                                         COLOR_YELLOW)));
    // The last cell is the top right corner, outside the five rows of six in the picture, and
    // holds no piece.
    EXPECT_EQ(level["cells"].array_items()[80]["piece"], Json(-1));
    // The cells were checked above. With null in their place the rest can be compared as a whole,
    // so an added or missing field shows up too.
    level["cells"] = Json();
    EXPECT_EQ(level,
              Json::parse(engine::format(R"({"turn": 21, "play": 1, "stage": 0, "moves": 20, "score": 0, "won": false,
        "goals": [{"kind": 0, "sub": %d, "left": 3}], "cells": null})",
                                         COLOR_YELLOW)));

    // The swap trades the "g" in the corner for the "y" above it, which makes the bottom row begin
    // with three yellows, exactly the goal.
    const Json end = after("map\nlevel 1378\nsettle\nswap 0 9\nsettle\nstate");
    EXPECT_EQ(end["level"]["won"], Json(true));
    EXPECT_EQ(end["popups"].dump(), R"(["ResultPopup"])");
}

TEST_F(Protocol, ALevelStartsFromAnywhere) {
    // The starting points are the very first frame, some way into the start, a level that is just
    // being left, and the scene after leaving has settled.
    for (const std::string before :
         {"frames 0", "frames 40", "map\nlevel 1378\nsettle\nback", "map\nlevel 1378\nsettle\nback\nsettle"}) {
        const Json state = after(before + "\nlevel 1379\nsettle\nstate");
        // Only level 1379 has a goal of 500, so this also shows that nothing of level 1378 is
        // left.
        EXPECT_EQ(state["level"]["goals"][0]["left"], Json(500)) << before;
        EXPECT_EQ(state["popups"].dump() + state["locks"].dump(), "[]0") << before;
    }
}

TEST_F(Protocol, TheButtonsAreThoseInReach) {
    const std::string buttons = after("map\npress Play\nsettle\nstate")["buttons"].dump();
    EXPECT_THAT(buttons, testing::HasSubstr("bg_item_box.png"));
    EXPECT_THAT(buttons, testing::Not(testing::HasSubstr("btn_option.png"))) << "it lies under the backdrop";
}

TEST_F(Protocol, TheBridgeIsHeardAndAnswered) {
    // "sent" hands over the calls gathered so far and empties the list, which is why the second
    // one in a row has none. The last one holds what the game called after the message of "send".
    const std::vector<Json> replies = run("settle\nsent\nsent\nsend 21 0\nframes 2\nsent\n");
    ASSERT_EQ(replies.size(), 6u);
    EXPECT_THAT(replies[1]["calls"].array_items(), testing::Contains(Json::parse(R"({"id": 0, "args": ["", 1, 1]})")));
    EXPECT_EQ(replies[2]["calls"].dump(), "[]");
    EXPECT_EQ(replies[5]["calls"][0]["id"], Json(int{COMMAND_FETCH_ACHIEVEMENTS}));
}

TEST_F(Protocol, NothingIsAnsweredAfterTheEnd) {
    // The reply to "quit" is the only one; "state" gets none.
    EXPECT_EQ(run("quit\nstate\n").size(), 1u);
    // Six lines and five replies: the game ends during the forty frames, which are still answered,
    // and "state" is not.
    EXPECT_EQ(run("map\nback\nsettle\npress Quit\nframes 40\nstate\n").size(), 5u);
}

// The same script runs with and without drawing, at a fixed size and time, and the replies must
// agree to the letter. It plays level 1379 because that one outlasts six moves.
TEST_F(Protocol, DrawnAndUndrawnItIsTheSameGame) {
    const std::string picture = folder / "shot.png";
    std::string script = "map\ndrag 280 200 40 200\nsettle\nstate\nlevel 1379\nsettle\n";
    for (int move = 0; move < 6; ++move) script += "bot\nshot " + picture + "\nframes 100\nstate\n";
    script += "record\nsent\n";
    auto game = [&](Texts options) {
        options.insert(options.end(), {"--size", "320x600", "--now", "1800000000"});
        std::vector<Json> replies = run(script, options);
        // Replies that carry nothing but "ok" go, and so do failed ones. "shot" fails without
        // drawing and succeeds with it, so its replies would differ between the runs.
        std::erase_if(replies,
                      [](const Json& reply) { return reply.object_items().size() == 1 || !reply["ok"].bool_value(); });
        return Json(replies).dump();
    };
    const std::string undrawn = game({});
    // Six moves off the 20 at the start leave 14, which proves that the bot really moved each
    // time.
    EXPECT_THAT(undrawn, testing::ContainsRegex("\"moves\": ?14"));
    EXPECT_EQ(game({"--draw"}), undrawn);
    // Each shot overwrites the one before, and only the drawn run can have written the file.
    EXPECT_EQ(engine::imagePixelSize(folder.read("shot.png")), engine::Size(320, 600));
}

}  // namespace
