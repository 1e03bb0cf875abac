/*
 * Turns one line of text into work on the driver and a JSON reply. The first word picks an entry
 * of kCommands, and that entry gets the rest of the line as a stream. Most entries are made by
 * taking(), which checks the arguments before anything runs; the others read the line themselves
 * or ignore it. Replies carry an "ok" field, joined by results or by an error text. A command that
 * sets the game quitting is followed by a full quit before its reply is returned.
 */
#include "tools/drive/Protocol.h"

#include <sstream>

#include "Classes/board/Board.h"
#include "Classes/core/Bridge.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/Mission.h"
#include "Classes/match/StageMission.h"
#include "tools/drive/Bot.h"

namespace drive {
namespace {

using json98::Json;
using Words = std::istringstream;

Json success(Json::object fields = {}) {
    // Set last, so it holds even if the given fields already contain an "ok".
    fields["ok"] = true;
    return fields;
}

Json failure(const std::string& error) {
    return Json::object{{"ok", false}, {"error", error}};
}

Json outcome(bool ok, const char* error) {
    return ok ? success() : failure(error);
}

bool isAtEnd(Words& words) {
    // Reading the last number may already have set eof, so that is asked before blanks are
    // skipped; "5" and "5  " both leave the stream at its end.
    return words.eof() || (words >> std::ws).eof();
}

std::string restOf(Words& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    // Drops the carriage return of a line that ended in CRLF. Blanks inside the text stay, so a
    // button's title may have several words.
    return rest.ends_with('\r') ? rest.substr(0, rest.size() - 1) : rest;
}

template <class Range, class Convert = std::identity>
Json listOf(const Range& range, Convert convert = {}) {
    Json::array list;
    for (const auto& item : range) list.emplace_back(convert(item));
    return list;
}

Json describeCall(const BridgeCall& call) {
    auto argument = [](const engine::JavaArgument& any) {
        return std::visit([](const auto& value) { return Json(value); }, any);
    };
    return Json::object{{"id", call.id}, {"args", listOf(call.arguments, argument)}};
}

Json describeButton(const ButtonInfo& button) {
    return Json::object{{"x", static_cast<int>(std::lround(button.position.x))},
                        {"y", static_cast<int>(std::lround(button.position.y))},
                        {"picture", button.picture},
                        {"title", button.title}};
}

Json describeCell(const Board* cell) {
    // The colour is read only where a piece exists; a cell without one reports COLOR_NONE.
    return Json::object{{"panel", cell->GetPndType()},
                        {"strength", cell->GetPanel()->m_iStrength},
                        {"piece", cell->GetPDType()},
                        {"colour", cell->IsPieceExist() ? cell->GetColorIndex() : COLOR_NONE},
                        {"shade", cell->GetShade()}};
}

Json describeLevel() {
    const GameStage* stage = stageInView();
    if (!stage) return {};
    // stageInView() returns null without a level, so past the test above this pointer can be
    // followed.
    const GameManager& level = *GameManager::s_pGM;
    Json::array goals;
    for (int slot = 0; slot < level.m_pMission->m_iCount; ++slot) {
        // A goal that was overshot is reported as met: a remainder of -2 gives 0 left.
        goals.emplace_back(Json::object{{"kind", level.m_pMission->m_iKind[slot]},
                                        {"sub", level.m_pMission->m_iSub[slot]},
                                        {"left", std::max(0, level.m_pMission->m_iRemain[slot])}});
    }
    return Json::object{{"turn", level.m_iStateId},
                        {"play", level.GetPlayState()},
                        {"stage", level.m_iCurStageIndex},
                        {"moves", level.GetRemainMove()},
                        {"score", level.m_iScore},
                        {"won", isLevelWon()},
                        {"goals", goals},
                        {"cells", listOf(stage->Cells(), describeCell)}};
}

Json state(Driver& driver, Words&) {
    return success({{"scene", driver.scene()},
                    {"locks", KxScene::s_iInputUnableCount},
                    {"popups", listOf(driver.popups())},
                    {"buttons", listOf(driver.buttons(), describeButton)},
                    {"missing", listOf(engine::missingNames())},
                    {"overflowing", listOf(engine::overflowingTexts())},
                    {"level", describeLevel()}});
}

Json record(Driver&, Words&) {
    Json saved;
    DataMgr::s_pDataMgr->GetSaveDataJsonString(saved);
    return success({{"record", saved}});
}

Json send(Driver& driver, Words& words) {
    constexpr const char* kUsage = "expected: send ID, then one or two integers or, for an id that takes one, a text";
    int id = 0;
    if (!(words >> id)) return failure(kUsage);
    // These two ids take the whole rest of the line as one text, blanks included, so it must not
    // be parsed as numbers.
    if (id == CALLBACK_ACHIEVEMENTS || id == CALLBACK_CLOUD_LOADED) {
        driver.send(id, restOf(words));
        return success();
    }
    int a = 0, b = 0;
    // A missing first integer stays 0. For an id of 7 that takes no text, "send 7" passes 0, "send
    // 7 3" passes one integer and "send 7 3 4" two, while "send 7 3 4 5" is refused before
    // anything is sent.
    if (!isAtEnd(words) && !(words >> a)) return failure(kUsage);
    if (isAtEnd(words)) {
        driver.send(id, a);
    } else if (words >> b && isAtEnd(words)) {
        driver.send(id, a, b);
    } else {
        return failure(kUsage);
    }
    return success();
}

Json frames(Driver& driver, int count) {
    driver.frames(count);
    // A negative count has run no frame by now, and the reply reports it as an error.
    return outcome(count >= 0, "time does not run backwards");
}

// The clock is left alone: these frames are about the size of a step, not about the time of day.
void slowFrames(Driver& driver, int count, float seconds) {
    // Goes past Driver::frames, which would tick the clock: "slow 3 0.5" runs three frames of half
    // a second each.
    for (int frame = 0; frame < count && !driver.hasEnded(); ++frame) engine::runtime().frame(seconds, false);
}

Json settle(Driver& driver) {
    // The driver's settle is false for a game that ends on the way, so an ended or quitting game
    // is accepted here as well.
    return outcome(driver.settle() || driver.hasEnded() || KxScene::sIsQuitting(), "the game did not settle");
}

// A command that reads the arguments of `act` from the line. `act` answers nothing, or the command's reply.
template <class... Arguments, class Act>
auto taking(Act act) {
    return [act](Driver& driver, Words& words) -> Json {
        std::tuple<Arguments...> arguments;
        // Reads from left to right into the tuple. With no arguments the fold is just the stream
        // itself, hence the cast to void.
        std::apply([&](auto&... each) { static_cast<void>((words >> ... >> each)); }, arguments);
        // Too few, too many and malformed arguments all fail here, before `act` runs. For an int,
        // "2.5" reads as 2 and leaves ".5" behind, which is refused too.
        if (!words || !isAtEnd(words)) return failure(engine::format("expected %zu numbers", sizeof...(Arguments)));
        // std::invoke accepts plain functions, lambdas and members of Driver alike; for a member
        // the driver becomes the object it is called on.
        auto run = [&](auto... each) { return std::invoke(act, driver, each...); };
        if constexpr (std::is_void_v<decltype(std::apply(run, arguments))>) {
            std::apply(run, arguments);
            return success();
        } else {
            return std::apply(run, arguments);
        }
    };
}

auto finger(void (engine::Input::*event)(engine::Vec2)) {
    // Sends the touch without running a frame, so a client can put frames of its own between
    // "down", "slide" and "up".
    return taking<float, float>([event](Driver&, float x, float y) { (engine::input().*event)({x, y}); });
}

// "bot" settles again after its move, while "move" returns with the move only started and uses a
// fixed seed, so the same position gets the same choice.
const std::map<std::string, std::function<Json(Driver&, Words&)>> kCommands = {
    {"frames", taking<int>(frames)},
    {"slow", taking<int, float>(slowFrames)},
    {"settle", taking(settle)},
    {"tap", taking<float, float>([](Driver& d, float x, float y) {
         d.tap({x, y});
     })},
    {"drag", taking<float, float, float, float>([](Driver& d, float x, float y, float toX, float toY) {
         d.drag({x, y}, {toX, toY});
     })},
    {"down", finger(&engine::Input::touchBegan)},
    {"slide", finger(&engine::Input::touchMoved)},
    {"up", finger(&engine::Input::touchEnded)},
    {"press", [](Driver& d, Words& words) { return outcome(d.tapButton(restOf(words)), "no such button in reach"); }},
    {"back", taking(&Driver::back)},
    {"background", taking(&Driver::background)},
    {"foreground", taking(&Driver::foreground)},
    {"map", taking([](Driver& d) { return outcome(d.reachMap(), "the bare map was not reached"); })},
    {"level", taking<int>(&Driver::level)},
    {"swap",
     taking<int, int>([](Driver& d, int a, int b) { return outcome(d.swap(a, b), "no such neighbouring cells"); })},
    {"bot", taking([](Driver& d) { return outcome(d.bot(), "no move to make, or the game did not settle"); })},
    {"move", taking([](Driver& d) { return outcome(d.settle() && Bot(d, 0).move(), "no move to make"); })},
    {"clock", taking<std::int64_t>(&Driver::setClock)},
    {"sent", taking([](Driver& d) {
         return success({{"calls", listOf(d.sent(), describeCall)}});
     })},
    {"send", send},
    {"record", record},
    {"state", state},
    {"shot",
     [](Driver& d, Words& words) { return outcome(d.shot(restOf(words)), "needs --draw and a writable file"); }},
    {"quit", taking(&Driver::quit)},
};

}  // namespace

Json runCommand(Driver& driver, const std::string& line) {
    Words words(line);
    std::string name;
    words >> name;
    const auto command = kCommands.find(name);
    // An empty line leaves the name empty and ends here as an unknown command.
    if (command == kCommands.end()) return failure("unknown command: " + name);
    if (driver.hasEnded()) return failure("the game has ended");
    // The reply is made before any quitting below, so it shows the game as the command left it.
    const Json reply = command->second(driver, words);
    // Left to the frames, which command is the last to be answered would depend on the disk's speed.
    if (KxScene::sIsQuitting()) driver.quit();
    return reply;
}

}  // namespace drive
