/*
 * Shows the map's episode list as a page that slides in and out, with one row per episode and a
 * closing text. The constructor builds the rows and leaves the page hidden and parked. StartShow
 * selects the current row and slides the page in; StartClose slides it back, and EndClose hides
 * it. Both slides share SlideTo, which marks the page busy until the matching end method runs.
 */
#include "Classes/meta/map/Episode.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/map/EpisodeRadio.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/ui/Popup.h"

namespace act = engine::act;

namespace {

constexpr int kEpisodeCount = kLastLevel / kLevelsPerEpisode;
constexpr float kScrollSeconds = 0.5f;
// The list's position that shows the last episode's end and the words below it.
constexpr engine::Vec2 kComingSoonInView{0, -100};

engine::Vec2 ParkedPosition() {
    // A full window height and 20 more, so that no edge of the page shows while it is parked.
    return {0, GameConst::s_WinSize.height + 20};
}

}  // namespace

Episode* Episode::create(MapScene* scene) {
    return engine::create<Episode>(scene);
}

Episode::Episode(MapScene* scene)
    : Layout(GameConst::s_WinSize), m_pMapScene(scene), m_bAllClear(DataMgr::s_pDataMgr->m_iUnlockLevel > kLastLevel) {
    setTouchEnabled(true);
    setVisible(false);
    setPosition(ParkedPosition());

    m_fListHeight = map_layout::AddPageTitle(this, map_layout::CreateTitlePlate(), TEXT_EPISODE, contentSize().height);
    m_pList = add<engine::ListView>(0, engine::Size{contentSize().width, m_fListHeight});
    m_pList->setGravity(engine::ListView::Gravity::Center);
    m_pList->setBounce(true);
    m_pList->setPadding({.bottom = 8});
    AddRows();
    AddComingSoon();
}

int Episode::GetClearEpisodeLevelCount(int episode) {
    // The unlocked level itself is not cleared yet, hence the minus one. If an episode held 20
    // levels, an unlock level of 26 would mean 25 cleared: 20 for episode 0, 5 for episode 1, and
    // -15 raised to 0 for episode 2.
    return std::clamp(DataMgr::s_pDataMgr->m_iUnlockLevel - 1 - kLevelsPerEpisode * episode, 0, kLevelsPerEpisode);
}

void Episode::AddRows() {
    // Levels count from 1 and episodes from 0, so without the minus one an episode's last level
    // would fall into the next.
    const int current = (DataMgr::s_pDataMgr->GetNextLevel() - 1) / kLevelsPerEpisode;
    for (int index = 0; index < kEpisodeCount; ++index) {
        EpisodeRadio* radio = EpisodeRadio::create("episode_radio.png", "episode_radio_on.png", this, index,
                                                   GetClearEpisodeLevelCount(index), current);
        radio->setTouchEnabled(index <= current);
        if (index == current) m_pCurRadio = radio;
        EpisodeItem* item = EpisodeItem::create();
        item->AddEpisodeRadio(radio);
        m_pList->pushItem(item);
    }
}

void Episode::AddComingSoon() {
    auto* item = engine::create<engine::Widget>();
    item->setContentSize(GameConst::SIZE_COMING_SOON);
    ui::AddText(item, ui::ShortText(TEXT_COMING_SOON), {160, 160}, {.size = 20, .edge = ui::Edge::Shadow})
        ->setMaxWidth(300);
    m_pList->pushItem(item);
}

void Episode::StartShow() {
    if (m_bBusy) return;
    m_pMapScene->ShowCoinBtn(true);
    SelectRadioRatio(m_pCurRadio);
    // Must follow SelectRadioRatio, which starts a scroll of its own toward the current row.
    if (m_bAllClear) m_pList->scrollTo(kComingSoonInView, kScrollSeconds);
    KxSound::sPlay(SOUND_POPUP);
    setVisible(true);
    SlideTo({}, &Episode::EndShow);
}

void Episode::EndShow() {
    m_bBusy = false;
}

// Does not check the busy flag: closing during the opening slide cuts that slide short.
void Episode::StartClose() {
    m_pMapScene->ShowCoinBtn(false);
    SlideTo(ParkedPosition(), &Episode::EndClose);
}

void Episode::EndClose() {
    m_bBusy = false;
    // Hidden only here, after the slide, so the page stays visible on its way out.
    setVisible(false);
}

void Episode::SlideTo(engine::Vec2 position, void (Episode::*end)()) {
    m_bBusy = true;
    // Drops an unfinished slide along with its end call, which would otherwise clear the busy flag
    // or hide the page during the new slide.
    stopAllActions();
    runAction(act::sequence(act::backOut(act::moveTo(PopupBase::kSlideSeconds, position)),
                            act::call(std::bind_front(end, this))));
}

// Opens one row and closes the one open before. Null closes the open row and still scrolls to it;
// with no row open, null does nothing.
void Episode::SelectRadioRatio(EpisodeRadio* radio) {
    const EpisodeRadio* target = radio ? radio : m_pSelectRadio;
    if (!target) return;
    m_pList->stopScrolling();
    if (m_pSelectRadio) m_pSelectRadio->SetSelectedRadio(false);
    m_pSelectRadio = radio;
    if (radio) radio->SetSelectedRadio(true);

    // The list keeps its top edge in place as it grows or shrinks, and every row above the target is closed.
    m_pList->layoutNow();
    const float rowsAbove = GameConst::SIZE_EPISODE_UNSELECT.height * static_cast<float>(target->GetIndex());
    // With a list height of 800, an inner height of 2000 and closed rows of 100, row 0 gives
    // -1200, the top of the list, and row 3 gives -900. The inner height must be the one after
    // layoutNow, since selecting has just changed the rows.
    EpisodeRadio::s_ptGoPos.y = m_fListHeight - m_pList->innerSize().height + rowsAbove;
    m_pList->scrollTo(EpisodeRadio::s_ptGoPos, kScrollSeconds);
}
