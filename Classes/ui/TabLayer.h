#pragma once

#include <vector>

#include "Classes/ui/TabButton.h"
#include "engine/Engine.h"

// A strip of tabs that routes touches to them and remembers the selected one. In radio mode one tab is always selected;
// in toggle mode a second tap deselects, and a tab without items refuses to be selected.
class TabLayer : public engine::Node {
public:
    // The strip takes touches only while `parent` is visible.
    TabLayer(engine::Node* parent, engine::Size size, bool toggle);

    void AddTab(TabButton* tab);
    void SetSelectForce(TabButton* tab, bool sound);  // Radio selection.
    void SetSelect(TabButton* tab, bool sound);       // Toggle selection; null deselects without a report.
    void SetClicked(TabButton* tab, bool clicked);

    bool wouldTakeTouch(engine::Vec2 world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { ReleaseTabs(); }

    bool m_bEnable = true;
    TabButton* m_pSelectTab = nullptr;

private:
    void ReleaseTabs();
    TabButton* FindTab(engine::Vec2 point) const;

    engine::Node* m_pParent;
    bool m_bToggle;
    std::vector<TabButton*> m_listTab;
};
