/*
 * Chooses the class for a panel id: first by ranges of ids that share a class, then by single ids,
 * and last the basic panel. The class decides the rule answers and hit effects, while the PanelDef
 * constructor takes look and score from its own table, so a new kind usually needs an entry in
 * both places.
 */
#include "Classes/board/panels/PanelManager.h"

#include "Classes/board/panels/CakePanel.h"
#include "Classes/board/panels/ConveyorPanel.h"
#include "Classes/board/panels/ObstaclePanels.h"
#include "Classes/board/panels/PlainPanels.h"

// The caller owns the result. It is held as a PanelDef, whose virtual destructor makes deleting
// any of these classes through it correct.
std::unique_ptr<PanelDef> PanelManager::sGetPanelDef(int id) {
    // Both ends of a range count. The id is handed on because it is what tells the kinds of one
    // class apart.
    if (id >= PANEL_CREATOR_BOMB && id <= PANEL_CREATOR_TREASURE_SPIRAL) return std::make_unique<CreatorBombPanel>(id);
    if (id >= PANEL_GATE_IN_A && id <= PANEL_GATE_IN_D) return std::make_unique<InPanel>(id);
    if (id >= PANEL_GATE_OUT_A && id <= PANEL_GATE_OUT_D) return std::make_unique<OutPanel>(id);
    // The id matters beyond the look here: CakePanel works out the place of a quarter from it, and
    // ColorFramePanel its fragments.
    if (IsCakePanel(id)) return std::make_unique<CakePanel>(id);
    if (IsColorFramePanel(id)) return std::make_unique<ColorFramePanel>(id);
    switch (id) {
        case PANEL_EMPTY: return std::make_unique<EmptyPanel>(id);
        case PANEL_BLOCKED: return std::make_unique<BlockedPanel>(id);
        case PANEL_FROST: return std::make_unique<FrostPanel>(id);
        case PANEL_LOCKED: return std::make_unique<LockedPanel>(id);
        case PANEL_WAFFLE: return std::make_unique<WafflePanel>(id);
        case PANEL_CHOCOLATE: return std::make_unique<ChocolatePanel>(id);
        case PANEL_CAGE: return std::make_unique<CagePanel>(id);
        case PANEL_FACTORY: return std::make_unique<FactoryPanel>(id);
        case PANEL_CONVEYOR: return std::make_unique<ConveyorPanel>(id);
        case PANEL_CREATOR: return std::make_unique<CreatorPanel>(id);
        case PANEL_CREATOR_KEY: return std::make_unique<CreatorKeyPanel>(id);
        case PANEL_CREATOR_KEY_TREASURE: return std::make_unique<CreatorKeyIcePanel>(id);
        case PANEL_CREATOR_KEY_BOMB: return std::make_unique<CreatorKeyBombPanel>(id);
        case PANEL_LOCKBOX: return std::make_unique<LockboxPanel>(id);
        case PANEL_CHANGER: return std::make_unique<ChangerPanel>(id);
        case PANEL_LAMP: return std::make_unique<LampPanel>(id);
        case PANEL_POPCORN: return std::make_unique<PopcornPanel>(id);
        case PANEL_CURTAIN: return std::make_unique<CurtainPanel>(id);
        default: return std::make_unique<BasicPanel>(id);
    }
}
