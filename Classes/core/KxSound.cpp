/*
 * Plays the game's effects and music through a shared KxSound_Impl. Effects are looked up by id
 * and stay silent until the whole table has been preloaded, which can happen on a worker thread
 * that the destructor joins. From SOUND_BUY on, PlayList also drops an effect that repeats too
 * soon. For music, the wanted track, the player's switch and the playing state are kept apart, so
 * switching music on again can bring the track back. Pauses are kept by reason, and sound resumes
 * only when no reason is left.
 */
#include "Classes/core/KxSound.h"

#include <system_error>

#include "Classes/core/KxSound_Impl.h"
#include "engine/Engine.h"

namespace {

// By eSOUND_TYPE.
constexpr const char* kEffectFiles[] = {
    "sound_ogg/button_click.ogg",
    "sound_ogg/play_click.ogg",
    "sound_ogg/clear.ogg",
    "sound_ogg/gameover.ogg",
    "sound_ogg/star1.ogg",
    "sound_ogg/game_result.ogg",
    "sound_ogg/shuffle.ogg",
    "sound_ogg/grows.ogg",
    "sound_ogg/popup.ogg",
    "sound_ogg/buy.ogg",
    "sound_ogg/coin.ogg",
    "sound_ogg/block_move.ogg",
    "sound_ogg/drop.ogg",
    "sound_ogg/object_down.ogg",
    "sound_ogg/block_destroy.ogg",
    "sound_ogg/defense_destroy.ogg",
    "sound_ogg/stone_crush.ogg",
    "sound_ogg/cage_destroy.ogg",
    "sound_ogg/ice_destroy.ogg",
    "sound_ogg/skeleton_destroy.ogg",
    "sound_ogg/eagle.ogg",
    "sound_ogg/collect_item.ogg",
    "sound_ogg/blockchange.ogg",
    "sound_ogg/bomb.ogg",
    "sound_ogg/line.ogg",
    "sound_ogg/page_open.ogg",
    "sound_ogg/lightning.ogg",
    "sound_ogg/monkey_jump.ogg",
    "sound_ogg/monkey_destroy.ogg",
    "sound_ogg/monkey_goal.ogg",
    "sound_ogg/timebomb_destroy.ogg",
    "sound_ogg/timebomb_explode.ogg",
    "sound_ogg/timebomb_ticking.ogg",
    "sound_ogg/frog_eat.ogg",
    "sound_ogg/frog_jump.ogg",
    "sound_ogg/generator.ogg",
    "sound_ogg/ocean_bottle.ogg",
    "sound_ogg/ocean_rise.ogg",
    "sound_ogg/ocean_rise2.ogg",
    "sound_ogg/popcorn.ogg",
    "sound_ogg/ocean_goal.ogg",
    "sound_ogg/etc_goal.ogg",
    "sound_ogg/season_open.ogg",
    "sound_ogg/fish_create.ogg",
    "sound_ogg/fish_flying1.ogg",
    "sound_ogg/fish_flying2.ogg",
    "sound_ogg/wood_axe_collect.ogg",
    "sound_ogg/cave_open.ogg",
    "sound_ogg/cave_pass.ogg",
    "sound_ogg/walking_wood.ogg",
    "sound_ogg/meet_totem.ogg",
    "sound_ogg/star_moving.ogg",
    "sound_ogg/star_collect.ogg",
    "sound_ogg/appear_locker.ogg",
    "sound_ogg/open_locker.ogg",
    "sound_ogg/item_enter.ogg",
    "sound_ogg/gauging.ogg",
    "sound_ogg/hidden.ogg",
    "sound_ogg/fire_on.ogg",
    "sound_ogg/fire_break.ogg",
    "sound_ogg/gold_grows.ogg",
};
// The ids index this table directly, so a missing or extra entry fails to compile. The order is
// not checked and has to follow eSOUND_TYPE.
static_assert(std::size(kEffectFiles) == SOUND_COUNT);

// Sized by MUSIC_COUNT: an extra name fails to compile, but a missing one would leave a null
// pointer.
constexpr const char* kMusicFiles[MUSIC_COUNT] = {"bgm/bgm_intro.mp3", "bgm/bgm_play.mp3"};

// The effects before this one answer the player's own actions and are never dropped.
constexpr int kFirstThrottled = SOUND_BUY;
constexpr double kMicrosecondsPerSecond = 1e6;

bool IsEffect(int id) {
    return id >= 0 && id < SOUND_COUNT;
}

// From the steady clock: setting the device's clock back must not silence the effects.
timeval SteadyNow() {
    // Split into whole seconds and the rest: 12.75 becomes 12 seconds and 750000 microseconds.
    const double seconds = engine::deviceClock().steadySeconds();
    const auto whole = static_cast<time_t>(seconds);
    return {whole, static_cast<suseconds_t>((seconds - static_cast<double>(whole)) * kMicrosecondsPerSecond)};
}

// The flag that is true while the reason is clear; null for an unknown reason.
bool* ClearFlagOf(int reason) {
    switch (reason) {
        case SUSPEND_BACKGROUND: return &KxSound::s_bResumeApp;
        case SUSPEND_ADVERTISEMENT: return &KxSound::s_bResumeIron;
        case SUSPEND_PAUSE_POPUP: return &KxSound::s_bResumeMenu;
        default: return nullptr;
    }
}

}  // namespace

// Null before the constructor and after the destructor, which is why the static sCkSuspend and
// sCkResume test it.
std::unique_ptr<KxSound_Impl> KxSound::s_pSoundImpl;

KxSound::KxSound() {
    s_pKxSound = this;
    s_pSoundImpl = std::make_unique<KxSound_Impl>(*this, engine::audio());
    m_LastPlayed.fill(SteadyNow());
}

KxSound::~KxSound() {
    // Makes PreLoad stop before its next file, so the join is short. The join must come before
    // s_pSoundImpl is reset, because the worker is still using it.
    m_bClosing = true;
    if (m_PreLoader.joinable()) m_PreLoader.join();
    s_pKxSound = nullptr;
    s_pSoundImpl.reset();
    // These flags are static and outlive the object; without this, a later KxSound would begin
    // with a pause nobody will end.
    s_bResumeApp = s_bResumeIron = s_bResumeMenu = true;
    s_bRealSuspend = false;
}

void KxSound::PreLoadBg() {
    for (const char* file : kMusicFiles) s_pSoundImpl->preloadBackgroundMusic(file);
}

void KxSound::PreLoad() {
    for (const char* file : kEffectFiles) {
        // Leaving here keeps m_bPreLoaded false, so Play goes on ignoring requests.
        if (m_bClosing) return;
        s_pSoundImpl->preloadEffect(file);
    }
    m_bPreLoaded = true;
}

void KxSound::PreLoadOnWorker(std::function<void()> done) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
    // waited for first.
    if (m_PreLoader.joinable()) m_PreLoader.join();
    auto preload = [this, done = std::move(done)] {
        // The callback runs on whichever thread did the loading, and also when closing has cut the
        // loading short.
        PreLoad();
        done();
    };
    try {
        // The thread gets a copy of preload, not a move, so that the handler below still has a
        // whole one to call.
        m_PreLoader = std::thread(preload);
    } catch (const std::system_error& error) {
        // Out of threads: the effects are still wanted, so this thread loads them and waits.
        engine::log("[ERROR] No thread for preloading the sounds: %s", error.what());
        preload();
    }
}

void KxSound::sPlay(int id) {
    if (s_pKxSound) s_pKxSound->PlayList(id);
}

void KxSound::PlayList(int id) {
    if (!m_bEffectOn || !IsEffect(id)) return;
    if (id >= kFirstThrottled) {
        const timeval now = SteadyNow();
        // Each id has its own time, and a dropped call does not move it. With a delay of 0.1, an
        // effect played at 5.00 is dropped at 5.08 and plays again at 5.12.
        if (DiffSec(m_LastPlayed[id], now) <= s_fSoundDelay) return;
        m_LastPlayed[id] = now;
    }
    Play(id);
}

void KxSound::Play(int id) {
    // The switch and the id are checked again here, so a direct call is bounded too; it only skips
    // the throttle.
    if (m_bPreLoaded && m_bEffectOn && IsEffect(id)) s_pSoundImpl->playEffect(kEffectFiles[id]);
}

void KxSound::StopAllEffects() {
    if (m_bEffectOn) s_pSoundImpl->stopAllEffects();
}

void KxSound::OnOff(bool on) {
    // Must come before the flag changes: StopAllEffects does nothing once m_bEffectOn is false,
    // and running effects would play on.
    StopAllEffects();
    m_bEffectOn = on;
}

void KxSound::PlayBGList(int track) {
    if (track >= 0 && track < MUSIC_COUNT) PlayBG(kMusicFiles[track]);
}

void KxSound::PlayBG(const char* file) {
    m_bMusicWanted = true;
    // Asking for the current track again does not restart it. StopBG clears the name, so after a
    // stop the same file does start.
    if (m_strTrack == file) return;
    m_strTrack = file;
    StopPlayingMusic();
    // With music switched off this does nothing, but the name is kept and OnOffBG(true) starts it
    // later.
    StartCurrentTrack();
}

void KxSound::StopBG() {
    m_bMusicWanted = false;
    StopPlayingMusic();
    m_strTrack.clear();
}

void KxSound::OnOffBG(bool on) {
    m_bMusicOn = on;
    if (on) {
        StartCurrentTrack();
    } else {
        StopPlayingMusic();
    }
}

void KxSound::StopPlayingMusic() {
    // Only a track that was really started is stopped, and only once.
    if (std::exchange(m_bMusicPlaying, false)) s_pSoundImpl->stopBackgroundMusic();
}

void KxSound::StartCurrentTrack() {
    if (!m_bMusicOn || !m_bMusicWanted) return;
    s_pSoundImpl->playBackgroundMusic(m_strTrack.c_str(), /*loop=*/true);
    m_bMusicPlaying = true;
}

void KxSound::sCkSuspend(int reason) {
    bool* clear = ClearFlagOf(reason);
    if (!clear || !s_pSoundImpl) return;
    *clear = false;
    // Only the first reason pauses the sound. If the application goes to the background during an
    // advertisement, the second call just clears its own flag.
    if (!std::exchange(s_bRealSuspend, true)) s_pSoundImpl->pauseSound();
}

void KxSound::sCkResume(int reason) {
    bool* clear = ClearFlagOf(reason);
    if (!clear || !s_pSoundImpl) return;
    *clear = true;
    // In that case the end of the advertisement leaves s_bResumeApp false and the sound stays
    // paused until the background reason is cleared as well.
    if (s_bResumeApp && s_bResumeIron && s_bResumeMenu) {
        s_bRealSuspend = false;
        s_pSoundImpl->resumeSound();
    }
}

float KxSound::DiffSec(const timeval& from, const timeval& to) {
    const auto microseconds = static_cast<double>(to.tv_usec - from.tv_usec);
    // The microseconds may be negative and need no borrow: from 4.9 to 5.2 is 1 second plus
    // -700000 microseconds, which gives 0.3.
    return static_cast<float>(static_cast<double>(to.tv_sec - from.tv_sec) + microseconds / kMicrosecondsPerSecond);
}
