/*
 * Plays music and effects through SDL_mixer and keeps what it has loaded until end() or
 * destruction. Preloading and playing go through the same two caches, so a file is loaded at its
 * first use, whichever that is. The effects cache is guarded by a mutex because effects may be
 * preloaded on another thread; the music cache has no lock and must stay on one thread. When the
 * device cannot be opened, openAudio hands out the plain Audio instead.
 */
#include "engine/backend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>

#include "engine/backend/Owned.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
// Halting, pausing and resuming take -1 as all channels, but Mix_PlayChannel takes it as the first
// free one. When all 32 are busy, the new effect is not played.
constexpr int kAllChannels = -1;

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Files& files) : files_(files) { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudio() override {
        // Tracks and chunks must be freed while the mixer is still open. The maps' own destructors
        // would run only after Mix_CloseAudio.
        end();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { music(file); }
    void playMusic(const std::string& file, bool loop) override {
        if (Mix_Music* track = music(file)) Mix_PlayMusic(track, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void preloadEffect(const std::string& file) override { effect(file); }
    void playEffect(const std::string& file) override {
        if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(kAllChannels, chunk, 0);
    }
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void pauseAllEffects() override { Mix_Pause(kAllChannels); }
    void resumeAllEffects() override { Mix_Resume(kAllChannels); }

    void end() override {
        stopMusic();
        stopAllEffects();
        tracks_.clear();
        const std::lock_guard lock(effectsMutex_);
        effects_.clear();
    }

private:
    std::string pathOf(const std::string& file) const {
        std::string path = files_.fullPath(file);
        if (path.empty()) reportMissing(file);
        return path;
    }

    Mix_Music* music(const std::string& file) {
        // A failed load stays in the map as null, so a missing file is looked for and reported
        // once, not at each play.
        const auto [entry, isNew] = tracks_.try_emplace(file);
        if (isNew) entry->second.reset(Mix_LoadMUS(pathOf(file).c_str()));
        return entry->second.get();
    }

    // Decoded outside the lock, so that the preload never holds up the engine thread.
    Mix_Chunk* effect(const std::string& file) {
        std::unique_lock lock(effectsMutex_);
        if (const auto found = effects_.find(file); found != effects_.end()) return found->second.get();
        lock.unlock();
        Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(pathOf(file).c_str()));
        lock.lock();
        // Two threads may decode the same file at once. The first to insert wins, the other's
        // chunk is freed on return, and both get the same pointer, which lives until end().
        return effects_.try_emplace(file, std::move(chunk)).first->second.get();
    }

    // Only a reference, so the Files object must outlive the player.
    const Files& files_;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> tracks_;
    std::mutex effectsMutex_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const Files& files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0)
            return std::make_unique<MixerAudio>(files);
    }
    log("No sound device; playing silently.");
    return std::make_unique<Audio>();
}

}  // namespace engine
