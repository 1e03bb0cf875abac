// The layer of a cell that lies under or over its piece: which panel kind the cell has, how many hits that still takes,
// and its pictures. The rules of the kind are in the shared PanelDef.
#pragma once

#include <functional>
#include <optional>

#include "Classes/board/BoardTypes.h"
#include "Classes/board/panels/PanelDef.h"

namespace engine {
class Sprite;
}
class GameStage;
class PanelSpr;

struct PanelHitOptions {
    bool noScore = false;
    bool force = false;  // also where the kind refuses ordinary hits
};

class BoardPanel {
public:
    using HitCallback = std::function<void(bool taken)>;

    BoardPanel(Board* cell, PanelDef* kind, int strength, std::optional<PANEL_INFO> info);
    virtual ~BoardPanel() = default;

    void Reset(PanelDef* kind, int strength, std::optional<PANEL_INFO> info);
    void ChangePanel();  // redraws for the current kind and strength
    void CreateDefaultPanel();
    void RemovePanel();
    void StartSpin();

    // One hit. Answers the kind's score, or 0 when the hit is refused.
    int Destroy(PanelHitOptions options, HitCallback done = {});
    int LampOn(bool noScore, const HitCallback& done);
    void LampDestroy(const Completion& done);
    // The goal count and the new look after a hit whose strength has already been taken off.
    void Invalidate(const PanelDef* kindAtHit, int strengthBefore);
    void ConvertBasicPanel();

    bool IsPndTypeCake() const { return IsCakePanel(m_pPanelDef->m_iType); }
    bool PanelBrust() const { return m_pPanelDef->PanelBrust(m_iStrength); }
    bool PieceExist() const { return m_pPanelDef->PieceExist(); }
    bool PieceDrop() const { return m_pPanelDef->PieceDrop(); }
    bool PieceMatch() const { return m_pPanelDef->PieceMatch(); }
    bool PieceSwitch() const { return m_pPanelDef->PieceSwitch(); }
    bool PieceBrust() const { return m_pPanelDef->PieceBrust(); }
    bool PanelDestroy() const { return m_pPanelDef->PanelDestroy(); }
    bool AroundBrust() const { return m_pPanelDef->AroundBrust(); }
    bool DropPass() const { return m_pPanelDef->DropPass(); }

    Board* m_pBoard;
    GameStage* m_pStage;
    PanelDef* m_pPanelDef = nullptr;
    int m_iStrength = 0;
    engine::Sprite* m_pDefaultPanelSpr = nullptr;  // the floor tile; both pictures belong to the board layer
    PanelSpr* m_pPanelSpr = nullptr;
    PT* m_pPt;
    std::optional<PANEL_INFO> m_pPanelInfo;  // of a conveyor

private:
    void ChangeKind(PanelDef* kind);
    void AddScore(const PanelDef* kind);
};
