/*
 * Plays one game by textual commands and keeps a record from which the run can be repeated. The
 * constructor copies the save before the game starts; after that every command goes through run,
 * which logs it, runs it and notes the game time. The other methods only look at the driver's
 * state, except settle, which sends a command of its own. A broken promise leaves as a Fault, a
 * quit as Ended, so callers can tell the two apart.
 */
#include "tests/soak/Session.h"

#include <cstdarg>

#include "Classes/core/KxScene.h"
#include "Classes/match/GameManager.h"
#include "tools/drive/Protocol.h"

namespace fs = std::filesystem;

namespace soak {
namespace {

// Without a folder the stream that comes back is not open, and what run writes to it goes nowhere.
// Otherwise the data folder is created first, because copying needs a source even when no save
// exists yet, and an earlier session's copy is removed so that its files do not mix with the new
// one.
std::ofstream prepareReplay(const drive::Options& options, const fs::path& folder) {
    if (folder.empty()) return {};
    fs::create_directories(options.data);
    fs::create_directories(folder);
    fs::remove_all(folder / "save");
    fs::copy(options.data, folder / "save", fs::copy_options::recursive);

    // The zone is read back from the environment so that the replay computes the same local times.
    const char* zone = std::getenv("TZ");
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("corvalinth-drive");
    // The shell program plays on a fresh copy, "replayed", and leaves "save" untouched, so it can
    // be run again and again. Its own arguments are handed on to the driver.
    std::ofstream(folder / "replay") << engine::format(
        "#!/bin/sh\ncd \"$(dirname \"$0\")\" && rm -rf replayed && cp -r save replayed &&\n"
        "TZ='%s' '%s' --data replayed --now %ld --size %.0fx%.0f --language %s%s \"$@\" <script\n",
        zone ? zone : "", driver.c_str(), options.now, options.size.width, options.size.height,
        options.language.c_str(), options.draw ? " --draw" : "");
    fs::permissions(folder / "replay", fs::perms::owner_exec, fs::perm_options::add);
    return std::ofstream(folder / "script");
}

}  // namespace

// Members are initialised in the order of their declaration, script_ before game_, so the save is
// copied before the game can change it.
Session::Session(const drive::Options& options, const fs::path& replayFolder)
    : script_(prepareReplay(options, replayFolder)), game_(options) {}

bool Session::run(const char* pattern, ...) {
    char* formatted = nullptr;
    va_list arguments;
    va_start(arguments, pattern);
    const int length = vasprintf(&formatted, pattern, arguments);
    va_end(arguments);
    const std::string command(formatted, length);
    std::free(formatted);

    // std::endl flushes, which puts the command on file before it runs.
    script_ << command << std::endl;
    const bool succeeded = drive::runCommand(game_, command)["ok"].bool_value();
    game_.sent();
    // Thrown before the clock is read, so after a quit gameSeconds_ still holds the time of the
    // command before.
    if (game_.hasEnded()) throw Ended();
    gameSeconds_ = engine::runtime().platform.clock->steadySeconds();
    return succeeded;
}

void Session::require(bool promise, const std::string& otherwise) const {
    if (promise) return;
    std::string where = engine::format("scene %d, %d locks", game_.scene(), KxScene::s_iInputUnableCount);
    if (const GameManager* level = GameManager::s_pGM) {
        where += engine::format(", turn state %d, play state %d", level->m_iStateId, level->GetPlayState());
    }
    for (const std::string& popup : game_.popups()) where += ", " + popup;
    throw Fault(otherwise + " (" + where + ")");
}

void Session::settle() {
    require(run("settle"), "the input did not come back");
}

bool Session::isOnBareMap() const {
    return game_.scene() == SCENE_MAP && game_.popups().empty();
}

// An empty list of popups passes too. Any popup but the lesson makes this false, which is how the
// levels' loop in main.cpp notices that a level is over.
bool Session::isOnBareBoard() const {
    const auto isLesson = [](const std::string& name) { return name == "Tutorial"; };
    return game_.scene() == SCENE_GAME && std::ranges::all_of(game_.popups(), isLesson);
}

}  // namespace soak
