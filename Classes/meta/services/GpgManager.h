// The game's side of the games service: sign-in, achievements, leaderboards and the cloud copy of the player record.
// Requests go out over the bridge; the answers come back on the engine thread and are passed to the running scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/meta/services/CheckAchieve.h"

class GpgManager {
public:
    static inline GpgManager* s_pGpgManager = nullptr;
    static inline bool s_bSignInGpg = false;
    // The cloud copy last received, until it is applied or replaced.
    static std::unique_ptr<json98::Json> s_pJsonData;

    static GpgManager* sInitGpgManager();
    static void sReleaseGpgManager();
    virtual ~GpgManager() = default;

    // Signs in, or out when signed in.
    void GpgSignIn();
    static void sSignInGpg(bool signedIn);

    // All requests but achShowAllUI are dropped while signed out.
    void achFetchAll();
    void achShowAllUI();
    void UnlockAchievement(const std::string& onlineId);
    void IncrementSteps(const std::string& onlineId, int steps);
    void LoadAchieveGpg(const std::string& text);
    void LoadAchieveGameCenter(const AchieveStates& states);

    void ldbShowAllUI();
    void ldbSubmitScore(const std::string& onlineId, int score);

    void showCloudUI();
    void loadCloud();
    void onLoadCloud(const std::string& text);
    void onLoadCloudFail();
    void saveCloud();
    void onSaveCloud();
    void onSaveCloudFail();
    void UpdateLastSaveTime(int64_t time);
    int64_t GetLastSaveTime() const { return m_tLastSave; }

private:
    GpgManager() = default;

    int64_t m_tLastSave = 0;
};
