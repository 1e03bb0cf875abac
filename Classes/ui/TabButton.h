#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

// One tab of a TabLayer. The map's tabs have a selected and a deselected picture; the booster tabs have one picture,
// and carry a count badge, a lock or an unlimited mark, and a glow.
class TabButton : public engine::Node {
public:
    using Callback = std::function<void(int index, bool selected)>;

    // `offImage` is empty for a tab with one look. With `fromSheet` the images are sheet frames, not files.
    TabButton(const std::string& onImage, const std::string& offImage, int index, Callback callback, engine::Size size,
              bool fromSheet);

    void SetClickImage(const std::string& image, bool fromSheet);
    void SetClickImageOn(const std::string& image, bool fromSheet);
    void AddItem(const std::string& image);
    void AddLabel(const std::string& text);
    void SetItemCount(int count);
    void ShowHalo(bool show);
    void SetLock();
    void SetInfinity();

    void SetSelect(bool select);
    void SetClicked(bool clicked, bool selectedLook);
    void ClickAction();
    void ClickEvent();

    // The tab's box in its parent, ignoring its scale.
    engine::Rect rect() const;
    bool IsLocked() const { return m_bLock; }
    bool IsSelected() const { return m_bSelect; }
    bool IsClicked() const { return m_bClicked; }
    bool HasItems() const { return m_iItemCount > 0 || m_bInfinity; }

private:
    engine::Sprite* AddLook(const std::string& image, bool fromSheet, bool visible);

    bool m_bClicked = false;
    bool m_bLock = false;
    bool m_bSelect = false;
    bool m_bInfinity = false;
    int m_iIndex;
    Callback m_fnClick;
    engine::Sprite* m_pClickImage = nullptr;
    engine::Sprite* m_pClickImageOn = nullptr;
    engine::Sprite* m_pOnImage = nullptr;
    engine::Sprite* m_pOffImage = nullptr;
    engine::Label* m_pLabel = nullptr;
    engine::Sprite* m_pCountBg = nullptr;
    engine::Sprite* m_pPlus = nullptr;
    engine::Sprite* m_pMore = nullptr;
    engine::Label* m_pCountLabel = nullptr;
    int m_iItemCount = 0;
    engine::Sprite* m_pHalo = nullptr;
};
