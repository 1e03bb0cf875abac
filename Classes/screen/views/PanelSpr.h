// The view of one panel: a picture chosen by kind and strength. Five kinds add parts of their own.
// A view is never changed in place; a panel that changes gets a new one from PanelSprManager.
#pragma once

#include <string>

#include "Classes/board/BoardTypes.h"
#include "engine/Engine.h"

class PanelSpr : public engine::Sprite {
public:
    explicit PanelSpr(const std::string& image) : Sprite(image) {}

    // Called once, after creation.
    virtual void UpdatePanel(const PANEL_INFO* /*info*/) {}
    // The panel has produced a piece.
    virtual void StartSpin() {}

protected:
    engine::Sprite* AddCentered(const std::string& image);
};

// A quarter of a cake, with a slice for each point of strength above 1.
class CakeSpr : public PanelSpr {
public:
    CakeSpr(const std::string& image, int kind, int strength);
};

// A stretch of belt, straight or round a corner, with an overlay that shows while it runs.
class ConveyorSpr : public PanelSpr {
public:
    using PanelSpr::PanelSpr;

    void UpdatePanel(const PANEL_INFO* info) override;
    void SetOn(bool on);

private:
    engine::Sprite* m_pOnSprite = nullptr;
};

// A dispenser whose handle turns once for each piece.
class CreatorSpr : public PanelSpr {
public:
    explicit CreatorSpr(const std::string& image);

    void StartSpin() override;
    void EndSpin() { m_bSpin = false; }

private:
    bool m_bSpin = false;
    engine::Sprite* m_pHandle;
};

// The factory, with its ever-turning wheel.
class FactorySpr : public PanelSpr {
public:
    explicit FactorySpr(const std::string& image);
};

// A lock, turned towards the side from which pieces fall.
class LockedSpr : public PanelSpr {
public:
    LockedSpr(const std::string& image, int dropDir);
};
