// The panel kinds that do nothing but answer the rule questions: floors, holes, blocks, creators and gates.
#pragma once

#include "Classes/board/panels/PanelDef.h"

// A panel that carries a free piece and cannot be broken.
class FloorPanel : public PanelDef {
public:
    using PanelDef::PanelDef;
    bool PanelDestroy() const override { return false; }
    bool AroundBrust() const override { return false; }
};

// A panel that keeps its piece from moving, matching and bursting.
class CoverPanel : public PanelDef {
public:
    using PanelDef::PanelDef;
    bool PieceDrop() const override { return false; }
    bool PieceMatch() const override { return false; }
    bool PieceSwitch() const override { return false; }
    bool PieceBrust() const override { return false; }
};

// A panel that leaves no room for a piece.
class SolidPanel : public CoverPanel {
public:
    using CoverPanel::CoverPanel;
    bool PieceExist() const override { return false; }
};

// A solid panel that stays for the whole level.
class FixedPanel : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    bool PanelDestroy() const override { return false; }
    bool AroundBrust() const override { return false; }
};

class BasicPanel final : public FloorPanel {
    using FloorPanel::FloorPanel;
};

class EmptyPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

class BlockedPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

// Chocolate spreads from it.
class FactoryPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

// The creators hand pieces to the cell below them; the stage's refill rules say which.
class CreatorPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

class CreatorBombPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

class CreatorKeyPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

class CreatorKeyIcePanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

class CreatorKeyBombPanel final : public FixedPanel {
    using FixedPanel::FixedPanel;
};

// A quarter of the gate by which the road walker leaves a stage.
class InPanel final : public SolidPanel {
    using SolidPanel::SolidPanel;
};

// A quarter of the gate by which the road walker arrives.
class OutPanel final : public SolidPanel {
    using SolidPanel::SolidPanel;
};
