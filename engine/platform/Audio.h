// The sound seam: one music track and any number of effects, by file name. This base class is the silent player.
// preloadEffect may run on a worker while the engine thread calls everything else.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& /*file*/) {}
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}

    virtual void preloadEffect(const std::string& /*file*/) {}
    virtual void playEffect(const std::string& /*file*/) {}
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}

    // Stops everything and frees what was loaded.
    virtual void end() {}
};

}  // namespace engine
