/*
 * Hosts the whole application on a clock that moves only when told to, with bridge commands
 * recorded and a window opened only on request. Input goes in as touches and keys, and frames()
 * moves the clock and the runtime on together. The longer operations rest on settle(), which runs
 * frames until readiness() reports that the game can take input; reachMap() and bot() call it
 * around each step. Once the runtime has ended, frames() does nothing and quit() returns at once.
 */
#include "tools/drive/Driver.h"

#include <filesystem>
#include <thread>

#include "Classes/core/AppDelegate.h"
#include "Classes/core/CallCpp.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "engine/backend/Window.h"
#include "engine/render/Image.h"
#include "hosts/services/DesktopServices.h"
#include "tools/drive/Bot.h"

namespace drive {
namespace {

using engine::Vec2;

constexpr int kFramesPerSecond = engine::SteppedClock::kTicksPerSecond;
constexpr int kSettleFrames = 300 * kFramesPerSecond;
// A decoration that restarts itself looks like an animation that is about to end; it is given this long.
constexpr int kFinishingFrames = 8 * kFramesPerSecond;
constexpr int kDragFrames = 10;
constexpr int kMostPopupsInARow = 30;

// Notes every command on its way to the desktop's services.
class RecordingJavaSide final : public engine::JavaSide {
public:
    explicit RecordingJavaSide(const Options& options) {
        if (!options.services) return;
        services_.emplace(options.data, [](const std::string& title, const std::string& text) {
            engine::log("%s\n%s", title.c_str(), text.c_str());
        });
    }

    void callStatic(const char* method, const char* signature,
                    const std::vector<engine::JavaArgument>& arguments) override {
        // The first argument is the command's id and must hold an int, or std::get throws; the
        // rest are kept in their order.
        calls.push_back({std::get<int>(arguments.front()), {arguments.begin() + 1, arguments.end()}});
        if (services_) services_->callStatic(method, signature, arguments);
    }

    void update(float seconds) override {
        if (services_) services_->update(seconds);
    }

    std::vector<BridgeCall> calls;

private:
    std::optional<DesktopServices> services_;
};

// Silence that still notices a sound file which the package lacks.
class CheckingAudio final : public engine::Audio {
public:
    explicit CheckingAudio(const engine::Files& files) : files_(files) {}
    void preloadMusic(const std::string& file) override { files_.read(file, 0); }
    void preloadEffect(const std::string& file) override { files_.read(file, 0); }

private:
    const engine::Files& files_;
};

std::vector<std::string> packageFolders(const Options& options) {
    std::vector<std::string> folders{engine::packageFolder()};
    if (!options.overlay.empty()) folders.insert(folders.begin(), options.overlay);
    return folders;
}

}  // namespace

// Member order matters: the runtime is given pointers to members above it, so it is declared last
// and destroyed first, and silence needs files to be built before it.
struct Driver::Host {
    explicit Host(const Options& options)
        : files(packageFolders(options), options.data), clock(options.now), silence(files), java(options) {
        std::error_code ignored;
        std::filesystem::create_directories(options.data, ignored);
        // If no window can be opened, the run goes on with a null renderer; shot() then returns
        // false and screen() an empty bitmap.
        if (options.draw) {
            std::string error;
            window = engine::Window::open({"Corvalinth", options.size, true, application.surfaceAttributes()}, error);
            if (!window) engine::log("Cannot draw: %s", error.c_str());
        }
        runtime.emplace(
            engine::Platform{.files = &files,
                             .clock = &clock,
                             .audio = options.audio ? options.audio : &silence,
                             .java = &java,
                             .renderer = window ? &window->renderer() : nullptr,
                             .windowPixels = options.size,
                             .dotsPerInch = engine::phoneDotsPerInch(options.size),
                             .locale = options.language,
                             .openUrl = [](const std::string& url) { engine::log("open %s", url.c_str()); }});
        runtime->start(application);
    }

    engine::Files files;
    engine::SteppedClock clock;
    CheckingAudio silence;
    RecordingJavaSide java;
    AppDelegate application;
    std::unique_ptr<engine::Window> window;
    std::optional<engine::Runtime> runtime;
};

Driver::Driver(Options options) : host_(std::make_unique<Host>(options)) {}

Driver::~Driver() {
    quit();
}

// Nobody looks at the frames in between, so the screen is drawn only when it is asked for.
void Driver::frames(int count) {
    for (int i = 0; i < count && !hasEnded(); ++i) {
        // One tick and one frame cover the same span, so the clock and the animations keep in
        // step.
        host_->clock.tick();
        host_->runtime->frame(1.f / kFramesPerSecond, false);
    }
}

void Driver::seconds(float seconds) {
    // Rounding keeps a product that falls just below a whole number from losing a frame.
    frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// The game must wait for two frames running: one step often hands over to the next through a queued function.
bool Driver::settle() {
    int waiting = 0, finishing = 0;
    for (int frame = 0; frame < kSettleFrames && !hasEnded(); ++frame) {
        const Readiness now = readiness();
        // The third Waiting reading in a row ends the wait; any other reading starts the count
        // again.
        waiting = now == Readiness::Waiting ? waiting + 1 : 0;
        // Waiting counts here too, so a game that flips between Finishing and Waiting, without a
        // Busy, still settles once kFinishingFrames have passed.
        finishing = now == Readiness::Busy ? 0 : finishing + 1;
        if (waiting > 2 || finishing > kFinishingFrames) return true;
        frames(1);
    }
    return false;
}

void Driver::tap(Vec2 point) {
    engine::input().touchBegan(point);
    frames(1);
    engine::input().touchEnded(point);
    frames(1);
}

void Driver::drag(Vec2 from, Vec2 to) {
    engine::input().touchBegan(from);
    for (int step = 1; step <= kDragFrames; ++step) {
        frames(1);
        // Step 1 is a tenth of the way and step 10 the end point itself, so the finger is already
        // there when it lifts.
        engine::input().touchMoved(from.lerp(to, static_cast<float>(step) / kDragFrames));
    }
    engine::input().touchEnded(to);
    frames(1);
}

bool Driver::tapButton(const std::string& pictureOrTitle) {
    const std::vector<ButtonInfo> reachable = buttons();
    // The list runs lowest first, so searching it backwards finds the topmost match. The line
    // break keeps a match from spanning both names: with picture "a.png" and title "Play", the
    // text "gPl" finds nothing.
    const auto found = std::find_if(reachable.rbegin(), reachable.rend(), [&](const ButtonInfo& button) {
        return (button.picture + '\n' + button.title).find(pictureOrTitle) != std::string::npos;
    });
    if (found != reachable.rend()) tap(found->position);
    return found != reachable.rend();
}

void Driver::back() {
    engine::input().keyPressed(engine::kKeyBack);
    engine::input().keyReleased(engine::kKeyBack);
    frames(1);
}

void Driver::background() {
    host_->runtime->enterBackground();
}

void Driver::foreground() {
    host_->runtime->enterForeground();
}

bool Driver::reachMap() {
    // Each round settles first, so that the popup closed last has time to go. Popups are looked
    // for before the key is pressed, so back is not sent to a bare map.
    for (int i = 0; i < kMostPopupsInARow && settle() && scene() == SCENE_MAP; ++i) {
        if (popups().empty()) return true;
        back();
    }
    return false;
}

// A scene that is leaving starts no second change, and under the pause popup time stands still for the vignette too.
void Driver::level(int number) {
    const bool paused = GameManager::s_pGM && GameManager::s_pGM->GetPlayState() == PLAY_PAUSED;
    if (paused || KxScene::s_bChangeScene) settle();
    if (hasEnded()) return;
    if (paused) KxScene::sResumeTimeScale();
    DataMgr::s_pDataMgr->m_iPlayLevel = number;
    KxScene::s_pNowScene->ChangeShadowScene(SCENE_GAME, 0);
}

bool Driver::swap(int cellA, int cellB) {
    const GameStage* stage = stageInView();
    if (!stage || !stage->GetBoard(cellA) || !stage->GetBoard(cellB)) return false;
    // Column and row distances are added, so diagonals give 2 and row ends do not wrap. On a board
    // 9 wide, cells 8 and 9 are 8 + 1 = 9 apart and refused, while 8 and 17 are 0 + 1 = 1 apart.
    const int apart =
        std::abs(cellA % kBoardSize - cellB % kBoardSize) + std::abs(cellA / kBoardSize - cellB / kBoardSize);
    if (apart != 1) return false;
    const Vec2 to = cellCenter(cellB);
    // No frame runs here: true says only that the touches were sent, and the swap plays in the
    // frames that the caller runs next.
    engine::input().touchBegan(cellCenter(cellA));
    engine::input().touchMoved(to);
    engine::input().touchEnded(to);
    return true;
}

bool Driver::bot() {
    // Unless the first settle succeeds no move is tried; the second lets the move play out before
    // the result is given.
    return settle() && Bot(*this, static_cast<unsigned>(DataMgr::GetCurTime())).move() && settle();
}

Vec2 Driver::cellCenter(int cell) const {
    const GameStage* stage = stageInView();
    return stage ? stage->WorldPositionForBoard(cell) : Vec2{};
}

void Driver::setClock(std::int64_t epoch) {
    host_->clock.set(epoch);
}

std::vector<BridgeCall> Driver::sent() {
    // The exchange leaves an empty list behind, so each command is handed out once.
    return std::exchange(host_->java.calls, {});
}

void Driver::send(int id, int a) {
    CallCpp::CallCppInt1(id, a);
}

void Driver::send(int id, int a, int b) {
    CallCpp::CallCppInt2(id, a, b);
}

void Driver::send(int id, const std::string& text) {
    CallCpp::CallCppIntChar1(id, text.c_str());
}

int Driver::scene() const {
    const auto* running = static_cast<const KxScene*>(host_->runtime->runningScene());
    return running ? running->m_iSceneType : SCENE_NONE;
}

std::vector<std::string> Driver::popups() const {
    return showingPopups();
}

std::vector<ButtonInfo> Driver::buttons() const {
    return reachableButtons();
}

engine::Bitmap Driver::screen() {
    if (!host_->window) return {};
    // Frames are run without drawing, so the picture is made now, just before its pixels are read.
    host_->runtime->drawScene();
    return host_->window->renderer().readPixels();
}

bool Driver::shot(const std::string& pngFile) {
    return host_->window && engine::savePng(screen(), pngFile);
}

// Game time stands still meanwhile, so that how long the disk takes changes nothing.
void Driver::quit() {
    if (hasEnded()) return;
    engine::runtime().stopAnimation();
    KxScene::s_pNowScene->QuitApp();
    // Only the end of the runtime leaves this loop. Its frames have zero length and the clock is
    // not ticked; the short sleep leaves processor time to work on other threads.
    while (!hasEnded()) {
        host_->runtime->frame(0, false);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

bool Driver::hasEnded() const {
    return host_->runtime->hasEnded();
}

}  // namespace drive
