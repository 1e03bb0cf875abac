// The confirmation of a cloud save or load: this device's progress beside the cloud copy's, and one button that
// overwrites the one with the other.
#pragma once

#include "Classes/ui/Popup.h"

class MapScene;

class CloudPopup : public Popup {
public:
    // Save rather than load; chosen by the settings popup before it asks for the copy.
    static inline bool s_bCloudSave = true;

    explicit CloudPopup(MapScene* scene);

    void StartShow();
    void ClickCloud(engine::Ref* sender);
    void CloudSave();
    void CloudLoad();
    void GetCloudLevelCoin();

    // Of the cloud copy; 0 for what it does not give.
    int m_iCloudLevel = 0;
    int m_iCloudCoin = 0;

private:
    // Builds one card and returns its level label.
    engine::Label* CreateLevelSprite(bool isLocal, int level, int captionId, float x, float y);

    MapScene* m_pMapScene;
    engine::Label* m_pMessage = nullptr;
    GameUiButton* m_pCloudBtn = nullptr;
    engine::Sprite* m_pCloudIcon = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Label* m_pLocalLevel = nullptr;
    engine::Label* m_pLocalCoin = nullptr;
    engine::Label* m_pCloudLevelLabel = nullptr;
    engine::Label* m_pCloudCoinLabel = nullptr;
};
