/*
 * Sends the games service's requests over the bridge and hands its answers to the running scene.
 * The sign-in flag gates nearly all requests, and sSignInGpg updates it. Achievement reports go to
 * the checker held by the data manager, and a received cloud copy is parked in s_pJsonData for the
 * scene. Answers that arrive without a running scene are not queued for a later one.
 */
#include "Classes/meta/services/GpgManager.h"

#include "Classes/core/CallJava.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/meta/popups/CloudPopup.h"

namespace {

std::unique_ptr<GpgManager> instance;

}  // namespace

// Defined here and not inline in the class, because the header only declares Json and destroying
// the pointer needs the full type.
std::unique_ptr<json98::Json> GpgManager::s_pJsonData;

GpgManager* GpgManager::sInitGpgManager() {
    if (!instance) instance.reset(new GpgManager);
    return s_pGpgManager = instance.get();
}

void GpgManager::sReleaseGpgManager() {
    // These statics outlive the instance, so they are put back by hand for the next
    // sInitGpgManager.
    CloudPopup::s_bCloudSave = true;
    s_bSignInGpg = false;
    s_pJsonData.reset();
    s_pGpgManager = nullptr;
    instance.reset();
}

void GpgManager::GpgSignIn() {
    CallJava::CallJavaVoid(s_bSignInGpg ? COMMAND_SIGN_OUT : COMMAND_SIGN_IN);
}

void GpgManager::sSignInGpg(bool signedIn) {
    // The flag is stored before the scene is told, so a request the scene makes in response
    // already sees the new state. The scene hears of unchanged reports too, but achievements are
    // fetched only on a change, and achFetchAll drops that fetch after a sign-out.
    const bool changed = std::exchange(s_bSignInGpg, signedIn) != signedIn;
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->GoogleSign(signedIn);
    if (changed && s_pGpgManager) s_pGpgManager->achFetchAll();
}

void GpgManager::achFetchAll() {
    if (s_bSignInGpg) CallJava::CallJavaVoid(COMMAND_FETCH_ACHIEVEMENTS);
}

void GpgManager::achShowAllUI() {
    CallJava::CallJavaVoid(COMMAND_SHOW_ACHIEVEMENTS);
}

void GpgManager::UnlockAchievement(const std::string& onlineId) {
    if (s_bSignInGpg) CallJava::CallJavaChar1(COMMAND_UNLOCK_ACHIEVEMENT, onlineId.c_str());
}

void GpgManager::IncrementSteps(const std::string& onlineId, int steps) {
    if (s_bSignInGpg) CallJava::CallJavaChar1Int2(COMMAND_INCREMENT_ACHIEVEMENT, onlineId.c_str(), steps, 0);
}

void GpgManager::LoadAchieveGpg(const std::string& text) {
    // The report replaces the marks kept in this run, for the ids it contains.
    DataMgr::s_pDataMgr->m_pCheckAchieve->LoadAchieve(json98::Json::parse(text));
}

void GpgManager::LoadAchieveGameCenter(const AchieveStates& states) {
    DataMgr::s_pDataMgr->m_pCheckAchieve->LoadAchieve(states);
}

void GpgManager::ldbShowAllUI() {
    if (s_bSignInGpg) CallJava::CallJavaVoid(COMMAND_SHOW_LEADERBOARDS);
}

void GpgManager::ldbSubmitScore(const std::string& onlineId, int score) {
    if (s_bSignInGpg) CallJava::CallJavaChar1Int2(COMMAND_SUBMIT_SCORE, onlineId.c_str(), score, 0);
}

void GpgManager::showCloudUI() {
    if (s_bSignInGpg) CallJava::CallJavaVoid(COMMAND_SHOW_CLOUD);
}

void GpgManager::loadCloud() {
    if (s_bSignInGpg) CallJava::CallJavaVoid(COMMAND_LOAD_CLOUD);
}

void GpgManager::onLoadCloud(const std::string& text) {
    // Stored before the scene is called, so that LoadCloud finds the new copy; an earlier one is
    // freed here.
    s_pJsonData = std::make_unique<json98::Json>(json98::Json::parse(text));
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->LoadCloud();
}

void GpgManager::onLoadCloudFail() {
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->LoadCloudFail(true);
}

void GpgManager::saveCloud() {
    if (!s_bSignInGpg) return;
    json98::Json record;
    DataMgr::s_pDataMgr->GetSaveDataJsonString(record);
    // The text from dump lives only until this statement ends, so the pointer must not be kept
    // beyond the call.
    CallJava::CallJavaChar1(COMMAND_SAVE_CLOUD, record.dump().c_str());
}

void GpgManager::onSaveCloud() {
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->SaveCloud();
}

void GpgManager::onSaveCloudFail() {
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->SaveCloudFail();
}

void GpgManager::UpdateLastSaveTime(int64_t time) {
    // Kept even without a scene, so GetLastSaveTime can supply it later.
    m_tLastSave = time;
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->UpdateLastSaveTime(time);
}
