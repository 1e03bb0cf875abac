// The single-cell obstacles: panel kinds with a hit effect of their own.
#pragma once

#include "Classes/board/panels/PlainPanels.h"

class FrostPanel final : public CoverPanel {
public:
    using CoverPanel::CoverPanel;
    float ShowHitEffect(BoardPanel* panel) override;
};

// Its piece falls and matches, but cannot be swapped.
class LockedPanel final : public PanelDef {
public:
    using PanelDef::PanelDef;
    float ShowHitEffect(BoardPanel* panel) override;
    bool PieceSwitch() const override { return false; }
    bool PieceBrust() const override { return false; }
    bool AroundBrust() const override { return false; }
};

class CagePanel final : public CoverPanel {
public:
    using CoverPanel::CoverPanel;
    float ShowHitEffect(BoardPanel* panel) override;
    bool PieceMatch() const override { return true; }
    bool AroundBrust() const override { return false; }
};

// Only keys open it.
class LockboxPanel final : public CoverPanel {
public:
    using CoverPanel::CoverPanel;
    void FireOnPanelDestroy(BoardPanel* panel) override;
    float ShowHitEffect(BoardPanel* panel) override;
    bool PanelBrust(int) const override { return false; }
    bool AroundBrust() const override { return false; }
};

class PopcornPanel final : public CoverPanel {
public:
    using CoverPanel::CoverPanel;
    float ShowHitEffect(BoardPanel* panel) override;
    bool AroundBrust() const override { return false; }
};

class WafflePanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;
};

// Spreads after every move that hits none of it.
class ChocolatePanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;

    static void ResetDestroyedCount() { s_iDestroyedCount = 0; }
    static inline int s_iDestroyedCount = 0;
};

// Only a match of its own colour splashes it.
class ColorFramePanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;
};

// A hit lights it; all lamps break once the last is lit.
class LampPanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;
    bool LampOn() const override { return true; }
};

class CurtainPanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;
    bool DropPass() const override { return true; }
};

// Recolours its piece after every move.
class ChangerPanel final : public FloorPanel {
public:
    using FloorPanel::FloorPanel;
    float ShowHitEffect(BoardPanel* panel) override;
};
