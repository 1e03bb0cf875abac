// Plays the effects and the music. It keeps the player's two switches, thins out rapid repeats of an effect, and
// suspends all sound while any of three reasons holds.
#pragma once

#include <sys/time.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Classes/core/Sounds.h"

class KxSound_Impl;

class KxSound {
public:
    KxSound();
    virtual ~KxSound();

    // PlayList of the sound manager, when there is one.
    static void sPlay(int id);

    void PreLoadBg();
    // Effects are silent until this has finished. Safe on another thread.
    void PreLoad();
    // Runs PreLoad and then `done` on a worker, which the destructor ends; on this thread when no worker can start.
    void PreLoadOnWorker(std::function<void()> done);

    // An eSOUND_TYPE; dropped when the same effect has only just played.
    void PlayList(int id);
    void Play(int id);
    void StopAllEffects();
    void OnOff(bool on);

    // An eMUSIC_TYPE, looped; the track that is already chosen is not restarted.
    void PlayBGList(int track);
    void PlayBG(const char* file);
    void StopBG();
    void OnOffBG(bool on);

    // An eSUSPEND_REASON. Sound resumes when every reason is clear.
    static void sCkSuspend(int reason);
    static void sCkResume(int reason);

    // The audio player needs neither set-up nor a step per frame.
    static void sCkInit() {}
    static void sCkShutDown() {}
    static void sCkUpdate() {}

    static float DiffSec(const timeval& from, const timeval& to);

    bool IsEffectOn() const { return m_bEffectOn; }
    bool IsMusicPlaying() const { return m_bMusicPlaying; }
    bool IsPreLoaded() const { return m_bPreLoaded; }

    static inline KxSound* s_pKxSound = nullptr;
    static std::unique_ptr<KxSound_Impl> s_pSoundImpl;
    static inline float s_fSoundDelay = 0.1f;  // seconds between two plays of one effect
    static inline bool s_bResumeApp = true;
    static inline bool s_bResumeIron = true;
    static inline bool s_bResumeMenu = true;
    static inline bool s_bRealSuspend = false;

private:
    void StopPlayingMusic();
    void StartCurrentTrack();

    bool m_bMusicWanted = false;
    bool m_bEffectOn = true;
    bool m_bMusicOn = true;
    bool m_bMusicPlaying = false;
    std::string m_strTrack;
    std::array<timeval, SOUND_COUNT> m_LastPlayed;
    std::atomic<bool> m_bPreLoaded = false;
    std::atomic<bool> m_bClosing = false;
    std::thread m_PreLoader;
};
