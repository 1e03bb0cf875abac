// The sound manager's thin wrapper over the engine's audio player, which it ends when it goes.
#pragma once

#include "Classes/core/KxSound.h"
#include "engine/platform/Audio.h"

// Keeps references to the owner and the audio player, so both must outlive this object; the
// destructor still calls the player.
class KxSound_Impl {
public:
    KxSound_Impl(const KxSound& owner, engine::Audio& audio) : m_Owner(owner), m_Audio(audio) {}
    ~KxSound_Impl() { m_Audio.end(); }

    void preloadBackgroundMusic(const char* file) { m_Audio.preloadMusic(file); }
    void playBackgroundMusic(const char* file, bool loop) { m_Audio.playMusic(file, loop); }
    void stopBackgroundMusic() { m_Audio.stopMusic(); }

    void preloadEffect(const char* file) { m_Audio.preloadEffect(file); }
    void playEffect(const char* file) { m_Audio.playEffect(file); }
    void stopAllEffects() { m_Audio.stopAllEffects(); }

    void pauseSound() {
        if (m_Owner.IsMusicPlaying()) m_Audio.pauseMusic();
        if (m_Owner.IsEffectOn()) m_Audio.pauseAllEffects();
    }
    // The owner's flags are read anew here, not remembered from pauseSound: music that stopped in
    // between is not resumed, and effects switched off in between stay paused.
    void resumeSound() {
        if (m_Owner.IsMusicPlaying()) m_Audio.resumeMusic();
        if (m_Owner.IsEffectOn()) m_Audio.resumeAllEffects();
    }

private:
    const KxSound& m_Owner;
    engine::Audio& m_Audio;
};
