/*
 * Shows the progress of the chain and pays out won steps. StartShow redraws rewards, bars, theme
 * art and play button from the manager's save, then starts one payment if a won step is unpaid.
 * The first five steps end in EndRewardAction after an icon flight, while the final box goes
 * through the reward popup and a coin flight to EndBezierCoin. m_bBusy is set for the length of a
 * payment and holds off clicks. A chain that opens under the shown map sets m_bChangeLevel, which
 * turns the next click into a close with a message.
 */
#include "Classes/events/chain/EventLevelMap.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/Chest.h"
#include "Classes/events/Countdown.h"
#include "Classes/events/RewardItems.h"
#include "Classes/events/chain/EventLevelLamp.h"
#include "Classes/events/chain/ThemeSkeletons.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/ui/BgBlack.h"
#include "Classes/ui/MessagePopup.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

constexpr ui::ButtonLook kInfoButton{"map/btn_season_info.png", "map/btn_season_info.png"};
constexpr ui::ButtonLook kPlayButton{"map/btn_play_off.png", "map/btn_play_on.png"};
constexpr float kStepPitch = 39;
// The pace of a payment: the step's art and bar wait, the bar fills and rests, then the reward comes.
constexpr float kClearDelay = 1;
constexpr float kStoneClearDelay = 1.3f;
constexpr float kFillSeconds = 0.6f;
constexpr float kRestSeconds = 0.8f;
constexpr float kFinalBoxPause = 0.3f;  // before and after the final box opens
// Indexed from 0, so the second and fifth steps pay two units of their booster; the last entry
// belongs to the final box.
constexpr std::array<int, EventLevelManager::kStepCount> kUnitsOfStep{1, 2, 1, 1, 2, EventLevelMap::kFinalUnits};

EventLevelManager& Chain() {
    return *EventLevelManager::s_pEventLevelManager;
}

// The layout is measured from the window's middle height.
engine::Vec2 FromMiddle(float x, float dy) {
    return {x, GameConst::s_WinCenter.y + dy};
}

// Lamps and bottles stand in two rows of three.
engine::Vec2 GridPlace(int index, float topRow, float rowPitch) {
    constexpr int kColumns = 3;
    // Index 4 falls in column 1 of the lower row: x is 64 + 96 = 160, and y is one row pitch below
    // the top row.
    return {64 + 96 * (index % kColumns),
            std::trunc(GameConst::s_WinCenter.y + topRow) - rowPitch * (index / kColumns)};
}

void AddStepLabel(engine::Node* art, int index) {
    ui::AddNumber(art, engine::format("Lv.%d", index + 1), {0, -40},
                  {.size = 16, .color = GameConst::COLOR_PREMIUM, .edge = ui::Edge::Outline});
}

engine::ActionPtr PlaySound(int sound) {
    return act::call([sound] { KxSound::sPlay(sound); });
}

}  // namespace

std::string EventLevelMap::sGetEventLevelItemName(int kind) {
    if (reward_item::IsBooster(kind)) return engine::format("event_level/event_item_%d.png", kind);
    // Among the kinds that are not boosters, REWARD_ITEM_ALL stands for the closed box and
    // whatever else is passed gives the open one.
    return kind == REWARD_ITEM_ALL ? chest::kGrand.closed : chest::kGrand.open;
}

float EventLevelMap::GetPlayBtnLanguageFontSize() {
    return ui::FontSize(
        24, {{22, {LANGUAGE_FRENCH}},
             {23, {LANGUAGE_ITALIAN, LANGUAGE_TURKISH, LANGUAGE_MALAY}},
             {20, {LANGUAGE_RUSSIAN, LANGUAGE_ARABIC, LANGUAGE_INDONESIAN, LANGUAGE_THAI, LANGUAGE_VIETNAMESE}}});
}

// ---- Building

EventLevelMap::EventLevelMap(MapScene* scene)
    : m_pScene(scene), m_pBgBlack(scene->add<BgBlack>(Z_POPUP)), m_pEventLevelSave(Chain().GetEventLevelSave()) {
    // The manager reaches the map through this pointer when it opens a chain.
    s_pEventLevelMap = this;
    setAnchor(engine::anchor::kMiddle);
    setContentSize(GameConst::s_WinSize);
    setPosition(GameConst::s_WinCenter);
    // Must agree with the initial m_bHidden, or the first StartShow would not match what is on
    // screen.
    setVisible(false);

    ui::AddPicture(this, "map/bg_map.jpg", GameConst::s_WinCenter, 2);
    ui::AddScreenShade(this, 255);
    ui::AddButton(this, ui::kCloseButton, {300, GameConst::s_WinSize.height - 20},
                  std::bind_front(&EventLevelMap::ClickClose, this));
    auto* titlePlate = ui::AddPicture(this, "popup/p_title.png", FromMiddle(160, 120));
    m_pTitleLabel = ui::AddText(titlePlate, "", {160, 28}, ui::TitleStyle(14));
    m_pTitleLabel->setLineSpacing(-4);
    ui::AddButton(this, kInfoButton, FromMiddle(270, 162), std::bind_front(&EventLevelMap::ClickInfo, this));
    m_pCountdown = add<Countdown>(0, FromMiddle(160, 162), 12);
    CreateLevelBtn();
    CreateRewardItem();
    // The holder stays empty until StartShow, when the theme of the current chain is read.
    m_pThemeArt = add<engine::Node>(0);
}

EventLevelMap::~EventLevelMap() {
    // If another map has already taken over the pointer, the old one must not clear it.
    if (s_pEventLevelMap == this) s_pEventLevelMap = nullptr;
}

void EventLevelMap::CreateLevelBtn() {
    m_pPlayBtn =
        ui::AddButton(this, kPlayButton, FromMiddle(160, -210), std::bind_front(&EventLevelMap::ClickPlay, this),
                      {.halo = true, .followsFinger = false});
    m_pPlayLabel = m_pPlayBtn->CreateTitleLabel("", GetPlayBtnLanguageFontSize());
}

void EventLevelMap::CreateRewardItem() {
    auto* plate = ui::AddPicture(this, "event_level/bg_event_gauge.png", FromMiddle(144, -154));
    for (int i = 0; i < kSteps; ++i) {
        m_pGauge[i] = ui::AddGauge(plate, "event_level/event_gauge.png", {21.5f + kStepPitch * i, 10.5f}, {36, 14});
    }
    // Five booster pictures stand over the six bars; the box takes the place of the sixth.
    for (int i = 0; i < kFinalIndex; ++i) {
        m_pRewardItem[i] = plate->add<engine::Sprite>(0);
        m_pRewardItem[i]->setPosition(41 + kStepPitch * i, 37);
    }
    m_pRewardBox = ui::AddPicture(plate, chest::kGrand.closed, {250, 14});
}

void EventLevelMap::CreateEventLevel(int theme) {
    // The art survives from one showing to the next and is rebuilt just when the theme differs.
    if (theme == m_iThema) return;
    m_iThema = theme;
    m_pThemeArt->removeAllChildren();
    // The old pointers refer to children that were just removed. Clearing them also tells the
    // update and payment code which theme is built, since both test them for null.
    m_pLamp = {};
    m_pBottle = {};
    m_pStone = nullptr;
    switch (theme) {
        case THEMA_LAMP: CreateEventLevelLamp(); break;
        case THEMA_STONE: CreateEventLevelSpineStone(); break;
        case THEMA_BOTTLE: CreateEventLevelSpineBottle(); break;
    }
}

void EventLevelMap::CreateEventLevelLamp() {
    for (int i = 0; i < kSteps; ++i) {
        m_pLamp[i] = m_pThemeArt->add<EventLevelLamp>(0);
        m_pLamp[i]->setPosition(GridPlace(i, 50, 102));
        AddStepLabel(m_pLamp[i], i);
    }
}

void EventLevelMap::CreateEventLevelSpineStone() {
    // The stone is one skeleton for the whole chain, unlike the lamps and bottles, which have one
    // node per step.
    m_pStone = chain_theme::AddStone(m_pThemeArt, FromMiddle(160, -26));
}

void EventLevelMap::CreateEventLevelSpineBottle() {
    for (int i = 0; i < kSteps; ++i) {
        m_pBottle[i] = chain_theme::AddBottle(m_pThemeArt, GridPlace(i, 40, 112));
        AddStepLabel(m_pBottle[i], i);
    }
}

// ---- Showing and closing

void EventLevelMap::StartShow() {
    // A second call while the map is open would restart the payment, so it is ignored.
    if (!m_bHidden || m_bBusy) return;
    m_bHidden = false;
    KxSound::sPlay(SOUND_POPUP);
    m_pScene->ShowCoinBtn(true);
    m_pBgBlack->SetShow();
    setVisible(true);

    m_pCountdown->Start(m_pEventLevelSave->m_tEndTime);
    // These updates come before the payment, which needs the row stored by the first and the art
    // built by the second.
    UpdateRewardItem();
    UpdateEventLevelSpine();
    UpdateLevelBtn();

    m_iRewardIndex = kNoReward;
    m_iRewardItem = REWARD_ITEM_NONE;
    if (Chain().IsShowReward()) StartClearAction();
}

void EventLevelMap::UpdateRewardItem() {
    // Pictures and title change when a different row arrives. With no row the last one stays on
    // show.
    if (const stEventLevel* row = m_pEventLevelSave->m_pEventLevel; row && row != m_pEventLevel) {
        m_pEventLevel = row;
        for (int i = 0; i < kFinalIndex; ++i) m_pRewardItem[i]->setImage(sGetEventLevelItemName(row->reward[i]));
        m_pTitleLabel->setText(Chain().GetEventTitle());
    }
    // The bars follow the paid steps, not the won ones. With 3 won and 2 paid, the third bar
    // starts empty and the payment fills it.
    const int paid = m_pEventLevelSave->m_iRewardStep;
    for (int i = 0; i < kSteps; ++i) m_pGauge[i]->setPercent(i < paid ? 100 : 0);
    m_pRewardBox->setImage(paid == kSteps ? chest::kGrand.open : chest::kGrand.closed);
}

void EventLevelMap::UpdateEventLevelSpine() {
    CreateEventLevel(Chain().GetEventLevelThema());
    const int paid = m_pEventLevelSave->m_iRewardStep;
    if (m_pStone) chain_theme::ShowStone(m_pStone, paid);
    for (int i = 0; i < kSteps; ++i) {
        // The pointers of the themes that are not built are null, so one loop serves both lamps
        // and bottles.
        if (m_pLamp[i]) m_pLamp[i]->SetOnOff(i < paid, false);
        if (m_pBottle[i]) chain_theme::ShowBottle(m_pBottle[i], i < paid);
    }
}

void EventLevelMap::UpdateLevelBtn() {
    const int nextStep = m_pEventLevelSave->m_iClearStep + 1;
    // After the sixth win the next step would be 7, so the button goes away and its halo stops.
    m_pPlayBtn->SetShow(nextStep <= kSteps);
    if (nextStep > kSteps) return m_pPlayBtn->StopHaloAction();
    m_pPlayBtn->HaloAction();
    m_pPlayLabel->setText(engine::format("%s %d", ui::ShortText(TEXT_LEVEL).c_str(), nextStep));
}

void EventLevelMap::StartClose() {
    if (m_bHidden) return;
    m_bHidden = true;
    m_bBusy = false;
    // A pending change can be dropped here, because the next StartShow reads the new chain from
    // the save.
    m_bChangeLevel = false;
    m_pScene->ShowCoinBtn(false);
    m_pBgBlack->SetHide();
    setVisible(false);
    m_pCountdown->EndSchedule();
}

void EventLevelMap::ClickClose(engine::Ref* sender) {
    if (m_bHidden || m_bBusy) return;
    ui::PlayClick(sender);
    StartClose();
}

void EventLevelMap::ClickInfo(engine::Ref* sender) {
    OpenPopup(sender, &MapScene::ShowEventLevelInfoPopup);
}

void EventLevelMap::ClickPlay(engine::Ref* sender) {
    // EndRewardAction calls this as well, with a null sender, to go straight on to the next step.
    if (m_pEventLevelSave->m_iClearStep < kSteps) OpenPopup(sender, &MapScene::ShowReadyEventLevelPopup);
}

void EventLevelMap::OpenPopup(engine::Ref* sender, void (MapScene::*show)()) {
    if (m_bBusy) return;
    // This comes before the popup opens, so the player cannot prepare a step on a map that still
    // shows the old chain.
    if (m_bChangeLevel) return CloseChangeLevel();
    ui::PlayClick(sender);
    // The weekend may have ended while the map was open; then the click closes the map instead of
    // opening a popup.
    if (Chain().IsShowHomePage()) {
        (m_pScene->*show)();
    } else {
        StartClose();
    }
}

void EventLevelMap::ChangeEventLevelMap() {
    // A hidden map needs no flag, as it redraws itself when it is next shown.
    if (!m_bHidden) m_bChangeLevel = true;
}

void EventLevelMap::CloseChangeLevel() {
    // Closing goes through StartClose, which also clears m_bChangeLevel.
    ClickClose(nullptr);
    m_pScene->ShowMessagePopup(MESSAGE_EVENT_LEVEL_OPENED);
}

// ---- Paying a step

int EventLevelMap::GetItemCount(int index) {
    return index >= 0 && index < kSteps ? kUnitsOfStep[index] : 1;
}

void EventLevelMap::AddRawardItemCount(int kind, int count) {
    // The booster kinds must stay consecutive from REWARD_ITEM_HAMMER to REWARD_ITEM_RAINBOW. A
    // single kind matches once; REWARD_ITEM_ALL grants `count` of each.
    for (int item = REWARD_ITEM_HAMMER; item <= REWARD_ITEM_RAINBOW; ++item) {
        if (kind == item || kind == REWARD_ITEM_ALL) reward_item::Grant(item, count);
    }
}

void EventLevelMap::StartClearAction() {
    m_bBusy = true;
    // The number of paid steps is also the index of the next one to pay: with 2 paid, index 2 is
    // the third step. IsShowReward has confirmed that this step is won.
    const int index = m_iRewardIndex = m_pEventLevelSave->m_iRewardStep;
    // The last step takes no reward from the row, since its box holds all boosters.
    m_iRewardItem = index == kFinalIndex ? REWARD_ITEM_ALL : m_pEventLevel->reward[index];

    // The pointers that are set pick the animation of the current theme. The stone gets the count
    // of cleared steps, index + 1, where lamps and bottles are addressed singly.
    if (m_pLamp[index]) m_pLamp[index]->ClearAction(kClearDelay);
    if (m_pBottle[index]) chain_theme::QueueBottleOpen(m_pBottle[index], kClearDelay);
    if (m_pStone) chain_theme::QueueStoneClear(m_pStone, index + 1, kStoneClearDelay);
    // The reward starts 2.4 seconds after this call: 1 of waiting, 0.6 of filling and 0.8 of rest.
    // The clear sound falls between the fill and the rest.
    m_pGauge[index]->runAction(act::sequence(act::delay(kClearDelay), PlaySound(SOUND_GAUGING),
                                             act::progressFromTo(kFillSeconds, 0, 100),
                                             act::call([this] { chain_theme::PlayClearSound(m_iThema); }),
                                             act::delay(kRestSeconds), act::call([this] { StartRewardAction(); })));
}

void EventLevelMap::StartRewardAction() {
    // The final box is not booked yet at this point; StartBezierCoin does that once the popup has
    // closed.
    if (m_iRewardIndex == kFinalIndex) {
        runAfter(kFinalBoxPause, [this] {
            KxSound::sPlay(SOUND_CLEAR);
            m_pScene->ShowEventLevelRewardPopup([this] { EndRewardPopupAction(); });
        });
        return;
    }

    const int units = GetItemCount(m_iRewardIndex);
    KxSound::sPlay(SOUND_ETC_GOAL);
    // A pair of icons parts to the left and right. Just one of them carries the ending callback,
    // so EndRewardAction runs once.
    FlyRewardIcon(units > 1 ? -22 : 0, true);
    if (units > 1) FlyRewardIcon(32, false);

    // The step and its goods are booked while the icons are still in the air, and one write covers
    // both, so the flight is mere display.
    Chain().SaveRewardStep(m_iRewardIndex + 1);
    AddRawardItemCount(m_iRewardItem, units);
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    reward_item::RefreshCounters();
}

void EventLevelMap::FlyRewardIcon(float sideways, bool endsPayment) {
    // The icon belongs to the scene, not to the plate, so it starts from the world position of the
    // reward picture.
    auto* icon = ui::AddPicture(m_pScene, sGetEventLevelItemName(m_iRewardItem),
                                m_pRewardItem[m_iRewardIndex]->worldPosition(), 0.54f, Z_MESSAGE);
    const engine::Vec2 target = m_pScene->GetRewardPos(REWARD_FLY_EVENT_LEVEL);
    // The icon hops aside, settles, flies to the target in the last half second and removes
    // itself, about 1.13 seconds in all.
    icon->runAction(
        act::sequence(act::parallel(act::moveBy(0.2f, {sideways, 20}), act::scaleTo(0.2f, 1.728f, 1.908f)),
                      act::parallel(act::moveBy(0.15f, {0, -20}), act::scaleTo(0.15f, 1.908f, 1.8f)),
                      act::parallel(act::moveBy(0.1f, {0, 5}), act::scaleTo(0.1f, 1.8f)), act::moveBy(0.18f, {0, -5}),
                      act::parallel(act::moveTo(0.5f, target), act::scaleTo(0.5f, 0.6f), PlaySound(SOUND_BLOCK_MOVE)),
                      endsPayment ? act::call([this] { EndRewardAction(); }) : nullptr, act::removeSelf()));
}

void EventLevelMap::EndRewardAction() {
    // Must be cleared before ClickPlay below, which does nothing while the map is busy.
    m_bBusy = false;
    if (m_pScene->m_iSceneParam != MAP_PARAM_NEXT_LEVEL) return;
    // The request is used up here, so a later payment does not open the ready popup again.
    m_pScene->m_iSceneParam = MAP_PARAM_NONE;
    ClickPlay(nullptr);
}

void EventLevelMap::EndRewardPopupAction() {
    runAfter(kFinalBoxPause, [this] { StartBezierCoin(); });
}

void EventLevelMap::StartBezierCoin() {
    // Marks all six steps paid and grants two of each booster before the coins fly, so these do
    // not depend on the flight's callback.
    Chain().SaveRewardStep(kSteps);
    AddRawardItemCount(REWARD_ITEM_ALL, GetItemCount(kFinalIndex));
    m_pScene->ShowBezierCoin(kFinalCoins, REWARD_FLY_EVENT_LEVEL, [this] { EndBezierCoin(); });
    m_pScene->SetStartPosBezierCoin(GameConst::s_WinCenter.x, GameConst::s_WinCenter.y);
    m_pScene->StartBezierCoin();
}

void EventLevelMap::EndBezierCoin() {
    // The box turns open when the coins have landed; on later showings UpdateRewardItem draws it
    // open from the paid count. No next step is offered here, as this was the last.
    m_pRewardBox->setImage(chest::kGrand.open);
    m_bBusy = false;
    reward_item::RefreshCounters();
}
