/*
 * Builds one row of the episode list and switches it between closed and open. A tap does not
 * change the row directly: onClick asks the Episode to select this row, or nothing if the row is
 * already open. SetSelectedRadio makes the change itself, on the header, the item around it and
 * the level page. The header must be in its item by then, because it resizes its parent and adds
 * the page to it.
 */
#include "Classes/meta/map/EpisodeRadio.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/TextIds.h"
#include "Classes/meta/map/Episode.h"
#include "Classes/meta/map/LevelItem.h"
#include "Classes/ui/Builders.h"

namespace {

// With current 2, rows 0 and 1 get the open box, row 2 the closed box and row 3 onwards the lock.
const char* BoxFrame(int index, int current) {
    if (index < current) return "episode_box_open.png";
    return index == current ? "episode_box.png" : "episode_lock.png";
}

}  // namespace

EpisodeRadio* EpisodeRadio::create(const std::string& background, const std::string& front, Episode* episode, int index,
                                   int cleared, int current) {
    auto* radio = engine::create<EpisodeRadio>(background, front, episode, index);
    radio->InitRadio(cleared, current);
    return radio;
}

EpisodeRadio::EpisodeRadio(const std::string& background, const std::string& front, Episode* episode, int index)
    : RadioButton(background, front, engine::ImageSource::Sheet), m_pEpisode(episode), m_iIndex(index) {}

void EpisodeRadio::InitRadio(int cleared, int current) {
    setContentSize(GameConst::SIZE_EPISODE_UNSELECT);
    setAnchor(engine::anchor::kTopLeft);
    setPosition(s_PtUnselect);

    const std::string name = engine::format("%s %d", ui::ShortText(TEXT_EPISODE).c_str(), m_iIndex + 1);
    engine::Label* title = ui::AddText(this, name, {40, 30}, ui::TitleStyle(14, 98));
    title->setAnchor(engine::anchor::kLeft);

    // With nothing cleared the bar is left out, but the count still reads 0 / 20. Five cleared
    // levels fill 25 percent.
    if (cleared > 0) {
        auto* gauge = add<engine::LoadingBar>(0, "episode_gauge.png", engine::Size{118, 13},
                                              GameConst::RECT_EPISODE_LOADING_CAPINSETS, engine::ImageSource::Sheet);
        gauge->setPosition(201, 31);
        gauge->setPercent(100.f * static_cast<float>(cleared) / kLevelsPerEpisode);
    }
    ui::AddNumber(this, engine::format("%d / %d", cleared, kLevelsPerEpisode), {204, 31},
                  {.size = 10, .edge = ui::Edge::Outline});
    add<engine::Sprite>(0, BoxFrame(m_iIndex, current), engine::ImageSource::Sheet)->setPosition(274, 32);
}

void EpisodeRadio::SetSelectedRadio(bool on) {
    // Stores the new state and stops if it is the old one, so closing a row that was never opened
    // builds no page.
    if (std::exchange(m_bSelected, on) == on) return;
    frontSprite()->setVisible(on);
    parent()->setContentSize(on ? GameConst::SIZE_EPISODE_SELECT : GameConst::SIZE_EPISODE_UNSELECT);
    setPosition(on ? s_PtSelect : s_PtUnselect);
    if (!m_pLevelItem) {
        m_pLevelItem = LevelItem::create();
        // The page is 240 high and hangs from y 257, so it reaches down to 17 and stays below the
        // open header's top at 316.
        m_pLevelItem->setPosition(s_PtLevel);
        // Rows count from 0 but levels from 1, so row 2 starts at level 41.
        m_pLevelItem->AddLevelBution(kLevelsPerEpisode * m_iIndex + 1);
        parent()->addChild(m_pLevelItem);
    }
    m_pLevelItem->setVisible(on);
}

void EpisodeRadio::showNormal() {
    Tint(engine::kWhite);
}

void EpisodeRadio::showPressed() {
    Tint(GameConst::EPISODE_COLOR_SELECT);
}

void EpisodeRadio::Tint(engine::Color color) {
    backgroundSprite()->setColor(color);
    frontSprite()->setColor(color);
}

// Unlike a plain radio button, the open row closes when it is tapped again.
void EpisodeRadio::onClick() {
    KxSound::sPlay(SOUND_POPUP);
    m_pEpisode->SelectRadioRatio(m_bSelected ? nullptr : this);
}

EpisodeItem* EpisodeItem::create() {
    return engine::create<EpisodeItem>();
}

EpisodeItem::EpisodeItem() {
    setContentSize(GameConst::SIZE_EPISODE_UNSELECT);
}

void EpisodeItem::AddEpisodeRadio(EpisodeRadio* radio) {
    m_pRadio = radio;
    addChild(radio);
}
