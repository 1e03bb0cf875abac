// The factory of the panel kinds.
#pragma once

#include <memory>

class PanelDef;

class PanelManager {
public:
    virtual ~PanelManager() = default;

    // An id without a class of its own gives a basic panel that carries the id.
    static std::unique_ptr<PanelDef> sGetPanelDef(int id);
};
