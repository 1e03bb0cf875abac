/*
 * Takes a cleared level from its record to the way out. StartShow works out what to show, records
 * and reports the clear, and only then slides in. The end of the slide starts the stars and the
 * gauge, whose timers lead to EndAction, which brings back the buttons and may open one further
 * popup. A full gauge sends EndAction through the reward popup first, with itself as the callback.
 * The equality of m_iGauge and m_iGaugeMax steers this path: it puts off the save and calls for
 * the reward.
 */
#include "Classes/screen/popups/ResultPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/Chest.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/match/GameManager.h"
#include "Classes/meta/services/CheckAchieve.h"
#include "Classes/meta/services/CheckLeaderboard.h"
#include "Classes/meta/services/FireBaseMgr.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/Products.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/ui/Shake.h"

namespace act = engine::act;

namespace {

constexpr int kRateLevels[] = {15, 30, 50};
constexpr int kStarterOfferLevel = 8;
constexpr int kLastLevelWithoutMap = 9;  // Up to this one, Next goes straight to the ready popup.

// The least values that any achievement asks for.
constexpr int kFirstLevelAchievement = 50;
constexpr int kFirstStarAchievement = 50;
constexpr int kFirstScoreAchievement = 5000;

constexpr char kStarPicture[] = "popup/result_star.png";
constexpr engine::Vec2 kStarPositions[kMaxStars] = {{80, 204}, {145, 224}, {210, 204}};
constexpr engine::Vec2 kGaugeCentre{145, 90};
constexpr float kStarSeconds = 0.1f;
constexpr float kGaugeSeconds = 0.5f;
constexpr float kPauseSeconds = 0.3f;
constexpr int kShakeTag = 7;

// The first twenty levels form two groups of ten, the others groups of twenty.
int GroupSize(int level) {
    return level <= 20 ? 10 : 20;
}

}  // namespace

ResultPopup::ResultPopup(GameScene* scene) : LevelPopup(scene), m_pGameScene(scene) {
    ui::AddPicture(this, "popup/bg_result_star.png", {145, 215});
    for (int i = 0; i < kMaxStars; ++i) m_pStarSpr[i] = ui::AddPicture(this, kStarPicture, kStarPositions[i]);
    ui::AddText(
        this, ui::ShortText(TEXT_LEVEL_CLEARED), {145, 180},
        {.size = ui::FontSize(18, {{16, {LANGUAGE_SPANISH}}}), .color = GameConst::COLOR_TITLE, .maxWidth = 240});
    ui::AddPlate(this, {145, 140}, {194, 46});
    m_pScoreLabel = ui::AddNumber(this, "", {145, 140}, {.size = 20});
    AddGauge();
    m_pNextBtn = ui::AddButton(this, ui::kMainButton, {145, 44}, Handler(&ResultPopup::ClickNext),
                               {.halo = true, .scale = {0.9f, 0.9f}});
    m_pNextBtn->CreateTitleLabel(ui::ShortText(TEXT_NEXT), 22);
    m_pCloseBtn = AddCloseButton(Handler(&ResultPopup::ClickClose));
}

void ResultPopup::AddGauge() {
    m_pGaugeBg = ui::AddPicture(this, "popup/bg_result_gauge.png", kGaugeCentre);
    m_pGaugeBar = ui::AddGauge(this, "popup/result_gauge_7.png", kGaugeCentre, {209, 18}, {8, 8, 2, 2});
    // The box is a child of the bar and is hidden with it, so SetGauge switches only the
    // background, the bar and the label.
    m_pBoxSpr = ui::AddPicture(m_pGaugeBar, chest::kSmall.closed, {214, 9}, 0.5f);
    m_pGaugeLabel = ui::AddNumber(this, "", kGaugeCentre, {.size = 12, .edge = ui::Edge::Outline});
}

void ResultPopup::StartShow() {
    if (!BeginShow()) return;
    const DataMgr& data = *DataMgr::s_pDataMgr;
    HoldCoinBtn();
    m_pScene->SetCoinBtnLock(true);
    KxSound::sPlay(SOUND_GAME_RESULT);
    KxSound::sPlay(SOUND_POPUP);
    // This flag stays set until EndAction, so IsBlocked holds through the stars, the gauge and the
    // reward, whatever happens to m_bBusy on the way.
    m_bAnimating = true;
    m_bBoxOpened = false;
    SetShowBtn(false);

    SetLevel(data.m_iPlayLevel);
    m_iStar = GameManager::s_pGM->GetStarCount();
    for (engine::Sprite* star : m_pStarSpr) star->setVisible(false);
    m_pScoreLabel->setText(ui::MoneyText(GameManager::s_pGM->m_iScore));

    // What depends on the unlocked level comes before the clear raises it.
    const bool firstClear = m_iLevel == data.m_iUnlockLevel;
    SetGauge(firstClear);
    m_bShowRate = firstClear && IsShowRatePopup();
    m_bShowStarter = firstClear && m_iLevel == kStarterOfferLevel && !IapManager::s_pIapManager->IsBuyStarter();
    if (firstClear) SendFirstLevelClearLog();
    // SetGauge has to run before this, because RecordClear decides by the gauge whether to save
    // now.
    RecordClear();
    ReportToGamesService();
    SlideIn();
}

// A first clear fills one more step. A replay shows how far the group is, if the player is still in it.
void ResultPopup::SetGauge(bool firstClear) {
    // Levels below the unlocked one count as cleared. First clear of level 20: 19 cleared, groups
    // of 10, 19 / 10 equals 19 / 10, so the gauge shows, starts at 9 and fills to 10. Replay of
    // level 5 with level 8 unlocked: 7 / 10 equals 4 / 10, so it shows "7 / 10". With level 11
    // unlocked, 10 / 10 differs from 4 / 10 and the gauge stays hidden.
    const int clearedBefore = DataMgr::s_pDataMgr->m_iUnlockLevel - 1;
    m_iGaugeMax = GroupSize(m_iLevel);
    const bool shown = clearedBefore / m_iGaugeMax == (m_iLevel - 1) / m_iGaugeMax;
    const int filled = clearedBefore % m_iGaugeMax;
    // kNoGauge is -1 and can't equal a maximum of 10 or 20, so a replay is saved at once and pays
    // no reward.
    m_iGauge = firstClear ? filled + 1 : kNoGauge;

    m_pGaugeBg->setVisible(shown);
    m_pGaugeBar->setVisible(shown);
    m_pGaugeBar->setPercent(100.f * filled / m_iGaugeMax);
    m_pBoxSpr->setImage(chest::kSmall.closed);
    m_pGaugeLabel->setText(engine::format("%d / %d", firstClear ? m_iGauge : filled, m_iGaugeMax));
    // On a first clear the label already holds the new count, so it waits for EndGaugeAction, when
    // the bar has caught up with it.
    m_pGaugeLabel->setVisible(shown && !firstClear);
}

bool ResultPopup::IsShowRatePopup() const {
    // The static flag limits the question to once in a run, and the saved m_bRate ends it for good
    // after the player has agreed.
    return !s_bShowRatePopup && !DataMgr::s_pDataMgr->m_bRate && std::ranges::count(kRateLevels, m_iLevel) > 0;
}

void ResultPopup::SendFirstLevelClearLog() const {
    DataMgr& data = *DataMgr::s_pDataMgr;
    if (FireBaseMgr* analytics = FireBaseMgr::s_pFireBaseMgr) {
        // Both numbers are padded to four digits: install version 12 and level 7 give
        // "version0012_0007".
        analytics->FirebaseLogEvent_FirstClear(engine::format("version%04d_%04d", data.m_iInstallVersion, m_iLevel));
    }
    data.SendSingularStageEvent(m_iLevel);
}

void ResultPopup::RecordClear() const {
    DataMgr& data = *DataMgr::s_pDataMgr;
    const GameManager& game = *GameManager::s_pGM;
    // Only the improvement counts for the season: three stars after an earlier one add 2, and an
    // equal or worse result adds nothing.
    if (m_iStar > game.m_iPrevStar) SeasonManager::s_pSeasonManager->AddReaminStarCount(m_iStar - game.m_iPrevStar);
    data.ClearLevel(m_iLevel, game.m_iScore, m_iStar, game.m_iBonusMove, true);
    // A clear that fills the gauge is saved together with its reward, so that neither is kept without the other.
    if (m_iGauge != m_iGaugeMax) data.SaveDataJsonFile_Thread();
}

void ResultPopup::ReportToGamesService() const {
    const DataMgr& data = *DataMgr::s_pDataMgr;
    const int score = GameManager::s_pGM->m_iScore;
    // Only a score above the previous one goes to the achievement: 6000 after 6000 is left out
    // there, while the leaderboard is sent the score of each clear.
    const bool bestScore = score > GameManager::s_pGM->m_iPrevScore;

    CheckAchieve& achievements = *data.m_pCheckAchieve;
    if (m_iLevel >= kFirstLevelAchievement) achievements.SetAchieve(ACHIEVE_LEVEL, m_iLevel);
    if (data.m_iTotalStar >= kFirstStarAchievement) achievements.SetAchieve(ACHIEVE_STAR, data.m_iTotalStar);
    if (bestScore && score >= kFirstScoreAchievement) achievements.SetAchieve(ACHIEVE_SCORE, score);

    CheckLeaderboard& leaderboards = *data.m_pCheckLeaderboard;
    leaderboards.SetLeaderboard(LEADERBOARD_SCORE, score);
    leaderboards.SetLeaderboard(LEADERBOARD_LEVEL, m_iLevel);
    leaderboards.SetLeaderboard(LEADERBOARD_STAR, data.m_iTotalStar);
}

void ResultPopup::StartAction() {
    // Each star is a temporary picture that shrinks from five times its size onto its place. When
    // it lands, EffectStar reveals the permanent sprite there and the temporary one removes
    // itself. Star i lands after 0.1 * (i + 1) + 0.1 seconds, so three stars land at 0.2, 0.3 and
    // 0.4.
    for (int i = 0; i < m_iStar; ++i) {
        engine::Sprite* star = ui::AddPicture(this, kStarPicture, kStarPositions[i], 5);
        star->setOpacity(0);
        star->runAction(act::sequence(act::delay(kStarSeconds * (i + 1)),
                                      act::parallel(act::fadeIn(kStarSeconds), act::scaleTo(kStarSeconds, 1)),
                                      act::call([this, i] { EffectStar(i); }), act::removeSelf()));
    }
    if (m_iGauge != kNoGauge) {
        // SetGauge left the bar at the old step, so a ninth clear in a group of ten moves it from
        // 80 to 90 percent.
        m_pGaugeBar->runAction(act::sequence(act::progressTo(kGaugeSeconds, 100.f * m_iGauge / m_iGaugeMax),
                                             act::call([this] { EndGaugeAction(); })));
    }
    // The last star ends the show; a clear without a star must end too.
    if (m_iStar == 0) runAfter(kGaugeSeconds, [this] { EndAction(); });
}

void ResultPopup::EffectStar(int index) {
    KxSound::sPlay(SOUND_STAR1);
    StartShakeAction();
    ui::AddBurst(this, particles::kRewardStar, kStarPositions[index]);
    m_pStarSpr[index]->setVisible(true);
    // Only the last star leads on, or EndAction would run once for each star. With a single star
    // it comes at 0.2 + 0.3 = 0.5 seconds, as long as the gauge takes to fill.
    if (index == m_iStar - 1) runAfter(kPauseSeconds, [this] { EndAction(); });
}

void ResultPopup::StartShakeAction() {
    // Stars land 0.1 seconds apart, so an earlier shake may still be running; the tag lets the new
    // one replace it.
    stopActionByTag(kShakeTag);
    runAction(Shake::create(0.3f, 2, 5), kShakeTag);
}

void ResultPopup::EndGaugeAction() {
    m_pGaugeLabel->setVisible(true);
}

// With a full gauge this runs twice: before the reward popup, and when that has gone.
void ResultPopup::EndAction() {
    if (m_iGauge == m_iGaugeMax) {
        m_bBoxOpened = true;
        // Clearing the step makes the second run skip this branch; otherwise the reward popup
        // would open again and again.
        m_iGauge = kNoGauge;
        runAfter(kPauseSeconds, [this] { m_pGameScene->ShowResultRewardPopup([this] { EndAction(); }); });
        return;
    }
    if (m_bBoxOpened) m_pBoxSpr->setImage(chest::kSmall.open);
    m_bBusy = m_bAnimating = false;
    SetShowBtn(true);
    // Level 8, which brings the starter offer, is not among the rating levels, so the two offers
    // are never due together.
    if (m_bShowRate) {
        s_bShowRatePopup = true;
        m_pGameScene->ShowRatePopup();
    } else if (m_bShowStarter) {
        m_pScene->ShowIapPopup(PRODUCT_STARTER);
    }
}

void ResultPopup::SetShowBtn(bool on) {
    m_pNextBtn->setVisible(on);
    m_pCloseBtn->setVisible(on);
}

void ResultPopup::ClickNext(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    const DataMgr& data = *DataMgr::s_pDataMgr;
    // The last level has no next one, so this test comes before those on the unlocked level.
    if (data.m_iPlayLevel >= kLastLevel) {
        GoToMap();
    } else if (data.m_iUnlockLevel <= kLastLevelWithoutMap) {
        StartClose();
        // Next leads to the unlocked level, not to the one after the level just played: a replay
        // of level 3 with level 8 unlocked opens level 8.
        m_pScene->ShowReadyPopup(data.m_iUnlockLevel);
    } else {
        GoToMap(true);
    }
}

void ResultPopup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) GoToMap();
}

// Gives back the coin button that StartShow locked.
void ResultPopup::StartClose() {
    m_pScene->SetCoinBtnLock(false);
    Popup::StartClose();
}
