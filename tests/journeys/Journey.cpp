/*
 * Plays a journey through the game from a script, one step per line. The first word of a line
 * picks a handler, and a line with any other verb goes to the driver as a command. Checks are test
 * expectations, and the script stops at the first line that fails one. The game object is replaced
 * at each restart, while `options_` and `folder_` carry the clock, the language and the files over
 * to the next one. `given` and `expect` share the same short names for numbers in the record.
 */
#include "tests/journeys/Journey.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "Classes/board/GameLevel.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxDataBase.h"
#include "Classes/core/formats/Cipher.h"
#include "tests/support/LevelPicture.h"
#include "tools/drive/Protocol.h"

using json98::Json;

namespace {

constexpr std::string_view kSettlingCommands[] = {"press", "tap", "drag", "back", "level"};
constexpr int kMostMoves = 200;
constexpr float kClockNoticeSeconds = 1.1f;  // the countdowns read the clock once a second
constexpr std::chrono::seconds kLongestQuit{10};
constexpr char kCloudCopy[] = "services/cloud.json";

// One swap can win it: exchanging the last two cells of the third column puts the lone `y` beside
// `y y`, and the goal is 3 yellow. The reds above are laid out the same way.
constexpr char kBoard[] = R"(. . . . . . . . .
                             . . . . . . . . .
                             . . . . . . . . .
                             . . . . . . . . .
                             r r . . . . . . .
                             . . r . . . . . .
                             y y . . . . . . .
                             . . y . . . . . .)";

std::string nextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

std::string restOf(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

// The numbers of the record that a script knows by a short name; none for any other name.
std::vector<int*> numbersNamed(const std::string& name) {
    // The pointers lead straight into the live record, so use them at once and do not keep them
    // over a restart.
    DataMgr& data = *DataMgr::s_pDataMgr;
    if (name == "coins") return {&data.m_iCoin};
    if (name == "bank") return {&data.m_iBankCoin};
    if (name == "unlocked") return {&data.m_iUnlockLevel};
    std::vector<int*> numbers;
    if (name == "boosters") {
        for (int& count : data.m_iItem) numbers.push_back(&count);
        for (int& count : data.m_iReadyItem) numbers.push_back(&count);
    }
    return numbers;
}

// Scripts are written in English and run in any language. Text that matches no row comes back as
// it is, which lets picture names pass through.
std::string translated(const std::string& english) {
    const DataMgr& data = *DataMgr::s_pDataMgr;
    for (const stShortString* row : data.m_pShortStringData->GetRows<stShortString>()) {
        if (english == row->text.c_str(FindLanguage(LANGUAGE_ENGLISH))) return data.GetShortString(row->id);
    }
    return english;
}

// The visible labels that read so and pictures of that name, in drawing order.
std::vector<const engine::Node*> findShown(const std::string& name,
                                           const engine::Node& node = *engine::runtime().runningScene()) {
    std::vector<const engine::Node*> found;
    // Leaving before the children are visited keeps everything below a hidden node out of the
    // result.
    if (!node.isVisible()) return found;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if ((label && label->text() == name) || (sprite && sprite->imageName() == name)) found.push_back(&node);
    for (const auto& child : node.children()) std::ranges::copy(findShown(name, *child), std::back_inserter(found));
    return found;
}

}  // namespace

Journey::Journey(const char* zone, LocalTime firstDay, const char* locale) : firstDay_(firstDay) {
    SetZone(zone);
    options_.now = firstDay.Epoch();
    options_.language = locale;
    options_.data = folder_ / "device";
    options_.overlay = folder_ / "overlay";
    // Drawing is turned on only when a folder for the shots is named; look() relies on this before
    // it reads the variable.
    options_.draw = std::getenv("JOURNEY_SHOTS") != nullptr;
    if (const char* height = std::getenv("JOURNEY_HEIGHT")) options_.size.height = std::stof(height);
    // Comes last because the game is built from the options filled in above.
    restart(false);
}

void Journey::play(const std::filesystem::path& script) {
    std::ifstream file(script);
    int number = 0;
    for (std::string line; !testing::Test::HasFailure() && std::getline(file, line);) {
        // The trace takes the line before it is cut, so a failure shows it as written.
        const testing::ScopedTrace trace(script.c_str(), ++number, line);
        line = line.substr(0, line.find('#'));
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased and then skipped.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) step(line);
    }
    // A game that has ended can no longer be asked for its state.
    if (game_->hasEnded()) return;
    EXPECT_EQ(observe("locks").int_value(), 0);
    expectNothingAmiss();
}

void Journey::expectNothingAmiss() {
    EXPECT_EQ(observe("missing").dump(), "[]");
    EXPECT_EQ(observe("overflowing").dump(), "[]");
}

void Journey::step(const std::string& line) {
    Words words(line);
    const std::string verb = nextWord(words);
    if (verb == "given") return given(words);
    if (verb == "day") return setDay(words);
    if (verb == "restart") return restart(nextWord(words) == "elsewhere");
    if (verb == "play") return playLevel();
    if (verb == "touch") return touch(words);
    if (verb == "expect") return expect(words);
    if (verb == "look") return look(restOf(words));
    command(verb == "press" ? "press " + translated(restOf(words)) : line);
    // After other commands the game stays at the frame it has reached, as settling would run past
    // it.
    if (std::ranges::count(kSettlingCommands, verb) > 0) settle();
}

Json Journey::command(const std::string& line) {
    const Json reply = drive::runCommand(*game_, line);
    // A refused command fails the test but still returns its reply, and the open popups are
    // printed because they often explain the refusal.
    EXPECT_TRUE(reply["ok"].bool_value()) << reply.dump() << " under " << testing::PrintToString(game_->popups());
    return reply;
}

void Journey::settle() {
    // True means that the game came to rest. Otherwise only a game on its way out is acceptable,
    // and it gets ten real seconds to end.
    if (game_->settle()) return;
    // A game that quits waits for a worker thread, and that takes real time.
    const auto deadline = std::chrono::steady_clock::now() + kLongestQuit;
    while (!game_->hasEnded() && std::chrono::steady_clock::now() < deadline) game_->frames(1);
    EXPECT_TRUE(game_->hasEnded()) << "the game did not settle";
}

void Journey::given(Words& words) {
    const std::string name = nextWord(words);
    if (name == "level") return givenLevel(words);
    const Json value = Json::parse(restOf(words));
    const Json::array values = value.is_array() ? value.array_items() : Json::array{value};
    const std::vector<int*> numbers = numbersNamed(name);
    // `given coins 500` is one value for one number, while `boosters` wants a list as long as both
    // booster lists together. An unknown name yields no numbers and fails here, before anything is
    // written.
    ASSERT_EQ(values.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) *numbers[i] = values[i].int_value();
    // Saved as well as set, so that the values can outlast a restart.
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
}

void Journey::givenLevel(Words& words) {
    const int number = std::stoi(nextWord(words));
    LevelPicture level{.cells = kBoard, .goals = {{GOAL_COLOR, 3, COLOR_YELLOW}}};
    if (nextWord(words) == "lost") {
        // Out of reach with the single move allowed below, so the level is lost after it.
        level.goals = {{GOAL_COLOR, 50, COLOR_YELLOW}, {GOAL_COOKIE, 5}};
        level.moves = 1;
        level.refill = true;
    }
    folder_.write("overlay/" + GameLevel::sGetFileName(number, 0), kJsonCipher.Encipher(level.ToJson().dump()));
}

void Journey::setDay(Words& words) {
    LocalTime time = firstDay_.Plus(std::stoi(nextWord(words)));
    // `day 3 18:30` is half past six in the evening, three days after the first. Without a time
    // nothing is scanned, and the hour and minute of the first day stay.
    std::sscanf(nextWord(words).c_str(), "%d:%d", &time.hour, &time.minute);
    // Kept in the options too, or a restart would fall back to the earlier time.
    options_.now = time.Epoch();
    game_->setClock(options_.now);
    game_->seconds(kClockNoticeSeconds);
}

void Journey::restart(bool elsewhere) {
    // Has to be asked of the old game, before the reset destroys it.
    if (game_ && !game_->hasEnded()) expectNothingAmiss();
    game_.reset();
    // Acts as a change of device: the data folder is emptied and only the cloud's copy survives.
    // The copy must be read before the folder is removed, and the old game must be gone by then so
    // that it does not use the folder meanwhile.
    if (elsewhere) {
        const std::string copy = folder_.read(std::string("device/") + kCloudCopy);
        std::filesystem::remove_all(options_.data);
        folder_.write(std::string("device/") + kCloudCopy, copy);
    }
    game_.emplace(options_);
    settle();
}

void Journey::playLevel() {
    const auto asked = [this] {
        // A popup counts only if its name ends in `Popup`, so a screen such as `Season` does not
        // stop the play.
        return std::ranges::any_of(game_->popups(), [](const std::string& name) { return name.ends_with("Popup"); });
    };
    for (int move = 0; move < kMostMoves && !asked() && !testing::Test::HasFailure(); ++move) command("bot");
    EXPECT_TRUE(asked());
}

void Journey::touch(Words& words) {
    size_t nth = 0;
    // `touch 2 Get` takes the second match in drawing order, counted from 1. Without a number the
    // last match is taken, the one drawn on top. A name that starts with a digit would be read as
    // the number.
    if (std::isdigit((words >> std::ws).peek())) words >> nth;
    const std::vector<const engine::Node*> found = findShown(translated(restOf(words)));
    // Asks for at least one match even without a number, as back() needs a list that is not empty.
    ASSERT_GE(found.size(), std::max<size_t>(nth, 1)) << "not on the screen";
    const engine::Node* node = nth > 0 ? found[nth - 1] : found.back();
    game_->tap(node->toWorld(node->contentSize().center()));
    settle();
}

void Journey::expect(Words& words) {
    const std::string name = nextWord(words);
    if (name == "sent") {
        expectSent(words);
    } else if (name == "ended") {
        EXPECT_TRUE(game_->hasEnded());
    } else if (name == "text") {
        EXPECT_FALSE(findShown(translated(restOf(words))).empty());
    } else if (name == "no") {
        ASSERT_EQ(nextWord(words), "text");
        EXPECT_TRUE(findShown(translated(restOf(words))).empty());
    } else {
        // Both sides are compared as written JSON, so the type counts too: the text "5" is not the
        // number 5.
        EXPECT_EQ(observe(name).dump(), Json::parse(restOf(words)).dump());
    }
}

void Journey::expectSent(Words& words) {
    const int id = std::stoi(nextWord(words));
    const Json arguments = Json::parse(restOf(words));
    const Json reply = command("sent");
    // New calls join those that earlier expectations left over.
    std::ranges::copy(reply["calls"].array_items(), std::back_inserter(sent_));
    const auto found = std::ranges::find_if(sent_, [&](const Json& call) {
        // Without arguments in the script, the id alone decides.
        return call["id"].int_value() == id && (arguments.is_null() || call["args"].dump() == arguments.dump());
    });
    ASSERT_TRUE(found != sent_.end()) << "sent: " << Json(Json::array(sent_.begin(), sent_.end())).dump();
    // Dropping everything up to the match makes expectations follow the order of sending: after
    // calls 1, 2 and 3, expecting 2 leaves only 3, and expecting 1 then fails.
    sent_.erase(sent_.begin(), found + 1);
}

void Journey::look(const std::string& name) {
    if (!options_.draw) return;
    // `shop` is saved as shop.png in English and as shop.de.png when the language is `de`.
    const std::string suffix = options_.language == "en" ? "" : "." + options_.language;
    command(engine::format("shot %s/%s.png", std::getenv("JOURNEY_SHOTS"), (name + suffix).c_str()));
}

Json Journey::observe(const std::string& name) {
    Json::array numbers;
    for (const int* number : numbersNamed(name)) numbers.emplace_back(*number);
    // One number is given plain and several as a list, the same shapes that `given` takes.
    if (!numbers.empty()) return numbers.size() == 1 ? numbers.front() : Json(numbers);

    const SaveSetting& settings = DataMgr::s_pDataMgr->m_Setting;
    if (name == "settings") return Json::array{settings.m_bBgm, settings.m_bFx, settings.m_bPush};

    Json value = command(name.starts_with("record.") ? "record" : "state");
    Words path(name);
    // The first key is part of the name itself: `record.a.b` reads `record`, then `a`, then `b`
    // from the reply. Each step copies the member before assigning, since it lives inside the
    // value being replaced.
    for (std::string key; std::getline(path, key, '.');) value = Json(std::as_const(value)[key]);
    return value;
}
