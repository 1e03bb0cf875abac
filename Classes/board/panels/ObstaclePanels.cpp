/*
 * Gives each obstacle kind the sound and fragments of one hit, passed to ShowBreak(), which
 * returns a delay of 0. Kinds with several layers choose their fragments by the panel's current
 * strength, so that strength must still be the one from before the hit.
 */
#include "Classes/board/panels/ObstaclePanels.h"

#include "Classes/board/Board.h"
#include "Classes/core/Sounds.h"
#include "Classes/screen/effects/BreakSpr.h"
#include "Classes/screen/views/PieceSpr.h"

namespace {

// The fragments of the layer that is being hit.
int LayerFragments(eBREAK_KIND family, const BoardPanel* panel) {
    // Strength 1 gives the family's first id and strength 3 the one two further on, so a family's
    // ids must be consecutive and start with the last layer.
    return family + panel->m_iStrength - 1;
}

}  // namespace

float FrostPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_ICE_DESTROY, BREAK_FROST);
}

float LockedPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_CAGE_DESTROY, BREAK_METAL);
}

float CagePanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_CAGE_DESTROY, BREAK_METAL);
}

float ChangerPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_CAGE_DESTROY, BREAK_METAL);
}

float LampPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_FIRE_BREAK, BREAK_LAMP);
}

float PopcornPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_POPCORN, LayerFragments(BREAK_POPCORN, panel));
}

float CurtainPanel::ShowHitEffect(BoardPanel* panel) {
    return ShowBreak(panel, SOUND_ICE_DESTROY, LayerFragments(BREAK_CURTAIN, panel));
}

float ColorFramePanel::ShowHitEffect(BoardPanel* panel) {
    // The frame kinds and their fragments must list the colours in the same order: the red frame
    // gives BREAK_COLOR_FRAME itself, the next kind the id after it.
    return ShowBreak(panel, SOUND_CAGE_DESTROY, BREAK_COLOR_FRAME + m_iType - PANEL_FRAME_RED);
}

float WafflePanel::ShowHitEffect(BoardPanel* panel) {
    // At strength 0 LayerFragments() would give the id before the family's first.
    if (panel->m_iStrength <= 0) return 0.f;
    const int sound = panel->m_iStrength == 1 ? SOUND_DEFENSE_DESTROY : SOUND_STONE_CRUSH;
    return ShowBreak(panel, sound, LayerFragments(BREAK_WAFFLE, panel));
}

float ChocolatePanel::ShowHitEffect(BoardPanel* panel) {
    // Counts hits on all chocolate panels together, until ResetDestroyedCount() sets it back to 0.
    ++s_iDestroyedCount;
    return ShowBreak(panel, SOUND_SKELETON_DESTROY, BREAK_CHOCOLATE);
}

float LockboxPanel::ShowHitEffect(BoardPanel* panel) {
    if (panel->m_iStrength <= 0) return 0.f;
    return ShowBreak(panel, SOUND_CAGE_DESTROY, LayerFragments(BREAK_LOCKBOX, panel));
}

// The piece inside was drawn smaller.
void LockboxPanel::FireOnPanelDestroy(BoardPanel* panel) {
    if (panel->m_pBoard->IsPieceExist()) panel->m_pBoard->GetPiece()->m_pPieceSpr->setScale(1.f);
}
