/*
 * Chooses the view class for a panel kind, with its picture looked up by kind and strength. A kind
 * that no test matches gets a plain PanelSpr. The view comes back before UpdatePanel has run,
 * which a conveyor needs for its shape and overlay.
 */
#include "Classes/screen/views/PanelSprManager.h"

#include "Classes/core/DataMgr.h"

namespace {

// The plain creator has no picture of its own, and so no handle.
bool HasHandle(int kind) {
    // Relies on the order of the enum: a creator kind outside these two ranges gets no handle.
    return (kind >= PANEL_CREATOR_BOMB && kind <= PANEL_CREATOR_TREASURE_SPIRAL) ||
           (kind >= PANEL_CREATOR_KEY && kind <= PANEL_CREATOR_KEY_BOMB);
}

}  // namespace

engine::RefPtr<PanelSpr> PanelSprManager::sGetPanelSpr(int kind, int strength, int dropDir) {
    const std::string image = DataMgr::GetPanelFileName(kind, strength);
    if (kind == PANEL_LOCKED) return engine::makeRef<LockedSpr>(image, dropDir);
    if (kind == PANEL_FACTORY) return engine::makeRef<FactorySpr>(image);
    if (kind == PANEL_CONVEYOR) return engine::makeRef<ConveyorSpr>(image);
    if (HasHandle(kind)) return engine::makeRef<CreatorSpr>(image);
    if (IsCakePanel(kind)) return engine::makeRef<CakeSpr>(image, kind, strength);
    return engine::makeRef<PanelSpr>(image);
}
