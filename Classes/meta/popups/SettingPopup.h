// The map's settings: three switches, the way to the cloud copy, support, and the legal pages or the consent dialog.
// Music and effects switch at once; the settings file is written when the popup closes.
#pragma once

#include "Classes/ui/Popup.h"

class MapScene;
class ToggleButton;

class SettingPopup : public Popup {
public:
    explicit SettingPopup(MapScene* scene);

    void StartShow();
    void EndClose() override;
    // Stores the switches that differ from the settings record.
    void SaveFile();

    void GoogleSign(bool signedIn);
    bool IsWaitingForSignIn() const { return m_iCloudAction != CLOUD_NONE; }
    // The time of the last cloud save is not shown.
    void UpdateLastSaveTime(int64_t /*seconds*/) {}

    void ClickBgm(engine::Ref* sender);
    void ClickFx(engine::Ref* sender);
    void ClickPush(engine::Ref* sender);
    void ClickCloudSave(engine::Ref* sender);
    void ClickCloudLoad(engine::Ref* sender);
    void ClickCs(engine::Ref* sender);
    void ClickTerms(engine::Ref* sender);
    void ClickPrivacy(engine::Ref* sender);
    void ClickWithdraw(engine::Ref* sender);

private:
    enum eCLOUD_ACTION { CLOUD_NONE, CLOUD_SAVE, CLOUD_LOAD };
    using Click = void (SettingPopup::*)(engine::Ref*);

    ToggleButton* CreateToggle(const char* onIcon, const char* offIcon, Click listener, float x, float y);
    void CreateSettingBtn(const char* icon, Click listener, float x, float y, int textId, bool supportStyle);
    void RequestCloudCopy(eCLOUD_ACTION action);

    MapScene* m_pMapScene;
    bool m_bSignIn = false;
    bool m_bBgm = true;
    bool m_bFx = true;
    bool m_bPush = true;
    eCLOUD_ACTION m_iCloudAction = CLOUD_NONE;  // what waits for the sign-in that this popup asked for
    ToggleButton* m_pBgmToggle = nullptr;
    ToggleButton* m_pFxToggle = nullptr;
    ToggleButton* m_pPushToggle = nullptr;
};
