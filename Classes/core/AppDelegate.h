// The game as the engine sees it. Start-up builds every global service and runs the intro; release takes them down
// again, after which a new object can start the game afresh in the same process.
#pragma once

#include <memory>

#include "engine/platform/Platform.h"

class DataMgr;

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // For the library's load hook: makes the application and keeps it for the life of the process.
    static AppDelegate& sLoad();

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onStart() override;
    void onBackground() override;
    void onForeground() override;
    void onRelease(int reason) override;

private:
    std::unique_ptr<DataMgr> m_pDataMgr;
    bool m_bReleased = false;
};
