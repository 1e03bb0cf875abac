/*
 * Turns touches on the strip into presses and selections of its tabs. While the finger is down
 * only the pressed look follows it; the selection changes on release, for the tab then under the
 * finger. Both ways of selecting update the strip and the tab before the tab's callback runs, so
 * the callback sees the new state.
 */
#include "Classes/ui/TabLayer.h"

#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"

TabLayer::TabLayer(engine::Node* parent, engine::Size size, bool toggle) : m_pParent(parent), m_bToggle(toggle) {
    setContentSize(size);
    listenToTouches();
}

void TabLayer::AddTab(TabButton* tab) {
    m_listTab.push_back(tab);
    addChild(tab);
}

// Choosing the selected tab again does nothing: no sound and no report. Null clears the selection
// silently.
void TabLayer::SetSelectForce(TabButton* tab, bool sound) {
    if (tab == m_pSelectTab) return;
    if (m_pSelectTab) m_pSelectTab->SetSelect(false);
    m_pSelectTab = tab;
    if (!tab) return;
    if (sound) KxSound::sPlay(SOUND_BUTTON_CLICK);
    tab->SetSelect(true);
    tab->ClickEvent();
}

void TabLayer::SetSelect(TabButton* tab, bool sound) {
    // Tapping the selected tab or one without items selects nothing, yet still clears the old
    // selection and reports false to the tapped tab's callback.
    const bool selects = tab && tab != m_pSelectTab && tab->HasItems();
    if (m_pSelectTab) m_pSelectTab->SetSelect(false);
    m_pSelectTab = selects ? tab : nullptr;
    if (!tab) return;
    if (sound) KxSound::sPlay(SOUND_BUTTON_CLICK);
    tab->SetSelect(selects);
    tab->ClickEvent();
}

void TabLayer::SetClicked(TabButton* tab, bool clicked) {
    tab->SetClicked(clicked, tab == m_pSelectTab);
}

bool TabLayer::wouldTakeTouch(engine::Vec2 world) const {
    // Without a GameManager there is no turn to wait for, so the strip works outside a match too.
    const bool turnUnderWay = GameManager::s_pGM && GameManager::s_pGM->m_iStateId != TURN_IDLE;
    return !turnUnderWay && m_bEnable && m_pParent->isVisible() && isVisible() && containsWorldPoint(world);
}

bool TabLayer::onTouchBegan(const engine::Touch& touch) {
    if (!wouldTakeTouch(touch.location)) return false;
    if (TabButton* tab = FindTab(touch.location)) SetClicked(tab, true);
    // A touch between tabs is taken as well, so that it can still slide onto one.
    return true;
}

void TabLayer::onTouchMoved(const engine::Touch& touch) {
    for (TabButton* tab : m_listTab) {
        if (!tab->IsLocked()) SetClicked(tab, tab->containsWorldPoint(touch.location));
    }
}

void TabLayer::onTouchEnded(const engine::Touch& touch) {
    // The pressed looks go first, even if the finger has left the strip and nothing is selected.
    ReleaseTabs();
    TabButton* tab = containsWorldPoint(touch.location) ? FindTab(touch.location) : nullptr;
    if (!tab) return;
    if (m_bToggle) {
        SetSelect(tab, true);
    } else {
        SetSelectForce(tab, true);
    }
}

void TabLayer::ReleaseTabs() {
    for (TabButton* tab : m_listTab) SetClicked(tab, false);
}

TabButton* TabLayer::FindTab(engine::Vec2 point) const {
    for (TabButton* tab : m_listTab) {
        if (!tab->IsLocked() && tab->containsWorldPoint(point)) return tab;
    }
    return nullptr;
}
