// What all panels of one kind share: how they are drawn, what a hit scores, and the answers to the rule questions.
// There is one immutable object per kind, in GameStage::s_pPanelDef.
#pragma once

#include "Classes/board/BoardTypes.h"

class BoardPanel;

class PanelDef {
public:
    explicit PanelDef(int type);
    virtual ~PanelDef() = default;

    virtual void FireOnPanelDestroy(BoardPanel*) {}  // the panel is about to leave this kind
    virtual void FireOnPanelCreate(BoardPanel*) {}   // the panel has taken this kind and drawn it
    // Plays the effect of one hit and answers the seconds after which the hit takes effect.
    virtual float ShowHitEffect(BoardPanel*) { return 0.f; }

    virtual bool PieceExist() const { return true; }                      // a piece can be here,
    virtual bool PieceDrop() const { return true; }                       // fall away,
    virtual bool PieceMatch() const { return true; }                      // take part in matches,
    virtual bool PieceSwitch() const { return true; }                     // be swapped,
    virtual bool PieceBrust() const { return true; }                      // and be destroyed by a hit
    virtual bool PanelBrust(int strength) const { return strength > 0; }  // the panel takes a hit now
    virtual bool PanelDestroy() const { return true; }                    // it can be broken at all
    virtual bool AroundBrust() const { return true; }                     // a match next to it hits it
    virtual bool LampOn() const { return false; }                         // it is a lamp
    virtual bool DropPass() const { return false; }                       // pieces fall through it

    int m_iType;
    bool m_bUpperLayer;  // drawn above the pieces
    bool m_bNoSprite;
    bool m_bFloorTile;
    int m_iScore;  // of one hit

protected:
    // A hit effect that takes no time.
    static float ShowBreak(const BoardPanel* panel, int sound, int breakKind);
};
