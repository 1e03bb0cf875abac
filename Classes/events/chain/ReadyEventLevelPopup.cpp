/*
 * Prepares the next step of the chain and starts it, by a play that is left or by a refill.
 * StartShow asks the manager for the step and fills in the goals, boosters, plays and price. The
 * play button, the coin refill and the rewarded video all pass through CommitPlay, which books the
 * attempt and the chosen boosters before the scene changes. While a free play is due, a timer of
 * one second counts down to it and also watches for the video to become available.
 */
#include "Classes/events/chain/ReadyEventLevelPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/chain/EventLevelMap.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/screen/popups/BoosterBoxes.h"
#include "Classes/screen/popups/GoalRow.h"
#include "Classes/screen/popups/LevelGoals.h"

namespace {

constexpr ui::ButtonLook kVideoButton{"event_level/trymore_ad_off.png", "event_level/trymore_ad_on.png"};
constexpr engine::Vec2 kGoalPlace{145, 224};
constexpr engine::Vec2 kTimePlace{145, 30};
constexpr float kTitleBelowTop = 22;
// The refill buttons hang below the panel, so it stops above the middle.
constexpr engine::Vec2 kRaise{0, 30};
constexpr std::string_view kTimer = "free play";

EventLevelManager& Chain() {
    return *EventLevelManager::s_pEventLevelManager;
}

void SetHalo(GameUiButton* button, bool on) {
    if (on) {
        button->HaloAction();
    } else {
        button->StopHaloAction();
    }
}

// A refill that is not on offer is hidden, and its halo is stopped along with it.
void Offer(GameUiButton* button, bool offered) {
    SetHalo(button, offered);
    button->SetShow(offered);
}

}  // namespace

ReadyEventLevelPopup::ReadyEventLevelPopup(MapScene* scene) : Popup(scene, Z_POPUP, ui::kStandardPanel) {
    SetSlidePath(position(), GameConst::s_WinCenter + kRaise);
    AddFrame("popup/popup_event.png");
    m_pTitleLabel = AddTitle("", GetTitleLanguageFontSize(), kTitleBelowTop);
    ui::AddPlate(this, kGoalPlace, {240, 40});
    m_pGoals = add<GoalRow>(0, kGoalPlace);
    ui::AddText(this, ui::ShortText(TEXT_SELECT_BOOSTERS), {145, 190}, ui::TitleStyle(16))->setMaxWidth(240);
    m_pBoosters = add<BoosterBoxes>(0, scene, 138);

    m_pPlayBtn =
        ui::AddButton(this, ui::kMainButton, {145, 68}, Handler(&ReadyEventLevelPopup::ClickPlay), {.halo = true});
    m_pPlayLabel = m_pPlayBtn->CreateTitleLabel(ui::ShortText(TEXT_PLAY), 20);
    m_pTimeBg = ui::AddPicture(this, "map/bg_season_time.png", kTimePlace);
    m_pTimeLabel = ui::AddNumber(this, ui::ClockText(0), kTimePlace,
                                 {.size = 12, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Shadow});
    AddRefillButtons();
    AddCloseButton(Handler(&ReadyEventLevelPopup::ClickClose), kTitleBelowTop);
}

float ReadyEventLevelPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20,
                        {{16, {LANGUAGE_FRENCH}},
                         {18,
                          {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE,
                           LANGUAGE_ARABIC, LANGUAGE_TURKISH, LANGUAGE_THAI, LANGUAGE_MALAY}}});
}

float ReadyEventLevelPopup::GetTryLanguageFontSize() {
    return ui::FontSize(14, {{11, {LANGUAGE_GERMAN, LANGUAGE_RUSSIAN}},
                             {12, {LANGUAGE_PORTUGUESE, LANGUAGE_VIETNAMESE}},
                             {13, {LANGUAGE_TURKISH}}});
}

void ReadyEventLevelPopup::AddRefillButtons() {
    // The number on each refill button has to match what the manager grants: all three plays for
    // coins, one for a video.
    m_pCoinBtn =
        AddRefillButton(ui::kMainButton, -25, stEventLevelSave::kMaxPlays, Handler(&ReadyEventLevelPopup::ClickCoin));
    ui::AddPicture(m_pCoinBtn, ui::kCoinPicture, {138, 24}, 0.45f);
    m_pPriceLabel = ui::AddNumber(m_pCoinBtn, "", {165, 24},
                                  {.size = 14, .color = GameConst::COLOR_COIN, .edge = ui::Edge::Shadow});

    m_pAdBtn = AddRefillButton(kVideoButton, -74, 1, Handler(&ReadyEventLevelPopup::ClickAd));
    ui::AddPicture(m_pAdBtn, ui::kVideoPicture, {150, 24});
}

GameUiButton* ReadyEventLevelPopup::AddRefillButton(const ui::ButtonLook& look, float y, int plays,
                                                    ui::ClickHandler click) {
    // The negative y puts the button below the panel's own area.
    GameUiButton* button = ui::AddButton(this, look, {145, y}, std::move(click), {.halo = true});
    engine::Label* title = button->CreateTitleLabel(
        engine::format("%d %s", plays, ui::ShortText(TEXT_MORE_TRIES).c_str()), GetTryLanguageFontSize());
    title->setPositionX(68);
    title->setMaxWidth(112);
    return button;
}

void ReadyEventLevelPopup::StartShow() {
    if (!BeginShow()) return;
    HoldCoinBtn();
    // Comes first, because the level, the title and the goals below are read from the prepared
    // step.
    Chain().SetEventPlay();
    // Clears a finished video wait before UpdatePlayCount decides whether to offer the video.
    Chain().CheckAdTime();
    m_iLevel = Chain().GetEventPlayLevel();

    m_pTitleLabel->setText(
        engine::format("%s %d", ui::ShortText(TEXT_EVENT_LEVEL).c_str(), Chain().GetEventPlayStep()));
    m_pGoals->ShowCounts(LevelGoals::GetLevelMission(m_iLevel, 0));
    m_pBoosters->Reset(false);
    UpdatePlayCount();
    StartSchedule();
    // Called at once so the clock does not show an old value for the first second. When no free
    // play is due, this call ends the schedule again and hides the clock.
    RemainTime();
    m_pBoosters->StartScheduleReady();
    // The price is kept, so the amount charged is the one the player was shown.
    m_iPrice = Chain().GetTryPrice();
    m_pPriceLabel->setText(std::to_string(m_iPrice));
    SlideIn();
}

void ReadyEventLevelPopup::UpdateReadyItem() {
    m_pBoosters->UpdateReadyItem();
}

void ReadyEventLevelPopup::SetFreeBoosterItem() {
    m_pBoosters->GiveFree(BoosterBoxes::kRainbowBox);
}

void ReadyEventLevelPopup::UpdatePlayCount() {
    const int plays = Chain().GetPlayCount();
    m_pPlayLabel->setText(engine::format("%s ( %d / 3 )", ui::ShortText(TEXT_PLAY).c_str(), plays));
    // At zero plays the button stays visible but disabled, and the refills appear instead.
    m_pPlayBtn->setEnabled(plays > 0);
    SetHalo(m_pPlayBtn, plays > 0);
    Offer(m_pCoinBtn, Chain().IsTryCoin());
    Offer(m_pAdBtn, Chain().IsShowAd());
}

// ---- Starting the level

bool ReadyEventLevelPopup::CheckEventLevelChange() {
    EventLevelMap* map = EventLevelMap::s_pEventLevelMap;
    // The prepared step belongs to the chain that was replaced. The popup closes, and the map then
    // closes too and announces the new chain.
    if (!map || !map->m_bChangeLevel) return false;
    StartClose();
    map->CloseChangeLevel();
    return true;
}

bool ReadyEventLevelPopup::AcceptStartClick(const engine::Ref* sender) {
    // A blocked popup ignores the click before the change check can close anything.
    if (IsBlocked() || CheckEventLevelChange()) return false;
    if (sender) KxSound::sPlay(SOUND_PLAY_CLICK);
    return true;
}

void ReadyEventLevelPopup::ClickPlay(engine::Ref* sender) {
    if (AcceptStartClick(sender)) PlayGame();
}

void ReadyEventLevelPopup::ClickCoin(engine::Ref* sender) {
    if (!AcceptStartClick(sender)) return;
    // The state is asked again at the click, since the free play may have come back or the chain
    // closed after the buttons were drawn.
    if (!Chain().IsTryCoin() || !Chain().CanStartPlay()) {
        StartClose();
    } else if (m_iPrice > DataMgr::s_pDataMgr->GetCoin()) {
        // With too few coins the shop opens and nothing is booked.
        m_pScene->ShowShopPopup();
    } else {
        StartCoinAction(m_iPrice);
    }
}

void ReadyEventLevelPopup::ClickAd(engine::Ref* sender) {
    if (!AcceptStartClick(sender)) return;
    if (Chain().IsShowAd() && Chain().CanStartPlay()) {
        // No play is granted here; OnRewardVideo does that and starts the level.
        m_pScene->ShowRewardVideo(0, VIDEO_EVENT_LEVEL);
    } else {
        StartClose();
    }
}

void ReadyEventLevelPopup::OnRewardVideo() {
    // The chain may have closed during the video. Testing CanStartPlay first means the refill and
    // its hour of waiting are not used up when there is no level to start.
    if (Chain().CanStartPlay() && Chain().SetAddPlayCountAd()) PlayGame();
}

// Charge, refill and start are booked together, so nothing that happens during the roll can come between them.
void ReadyEventLevelPopup::StartCoinAction(int price) {
    m_bPaying = true;
    DataMgr::s_pDataMgr->AddCoin(-price);
    // Must come before CommitPlay: this call does not write the record itself, and the save made
    // there carries the charge, the refill and the attempt together.
    Chain().SetAddPlayCountTryCoin();
    CommitPlay();
    m_pScene->StartCoinActionScene(-price, SOUND_BUY);
    // The popup times the payment itself: another roll of the display would cancel a callback given to this one.
    runAfter(KxScene::kCoinRollSeconds, [this] {
        m_bPaying = false;
        // The attempt was booked above, so after the roll this changes the scene directly and does
        // not call PlayGame, which would commit a second time.
        m_pScene->ChangeShadowScene(SCENE_GAME, 0);
    });
}

bool ReadyEventLevelPopup::CommitPlay() {
    // The booster choice is stored after the manager has accepted the start, so a refused start
    // leaves it alone.
    if (!Chain().SaveEventLevelPlayGame()) return false;
    m_pBoosters->StoreChoice();
    return true;
}

void ReadyEventLevelPopup::PlayGame() {
    if (CommitPlay()) m_pScene->ChangeShadowScene(SCENE_GAME, 0);
}

// ---- The free play

void ReadyEventLevelPopup::StartSchedule() {
    // The exchange lets repeated calls pass without adding a second timer.
    if (std::exchange(m_bSchedule, true)) return;
    schedule(kTimer, 1, [this](float) { RemainTime(); });
    m_pTimeBg->setVisible(true);
    m_pTimeLabel->setVisible(true);
}

void ReadyEventLevelPopup::EndSchedule() {
    m_bSchedule = false;
    unschedule(kTimer);
    m_pTimeBg->setVisible(false);
    m_pTimeLabel->setVisible(false);
}

void ReadyEventLevelPopup::RemainTime() {
    // Zero means that no free play is awaited, either because plays are left or because a refill
    // has cleared the wait.
    if (Chain().GetResetTime() == 0) return EndSchedule();

    // A reset time that passed while the game was closed gives a negative difference, which counts
    // as due now.
    m_tRemainTime = std::max<int64_t>(Chain().GetResetTime() - DataMgr::GetCurTime(), 0);
    if (m_tRemainTime == 0) {
        // The play is granted first, so the update that follows sees one play, enables the play
        // button and hides both refills.
        Chain().SetAddPlayCountResetTime();
        UpdatePlayCount();
        return EndSchedule();
    }

    m_pTimeLabel->setText(ui::ClockText(m_tRemainTime));
    // The wait for the video can end while the popup is open, so it is polled as long as the
    // button is hidden. Once shown, the button is left alone and its halo is not restarted each
    // second.
    if (!m_pAdBtn->isVisible()) {
        Chain().CheckAdTime();
        Offer(m_pAdBtn, Chain().IsShowAd());
    }
}
