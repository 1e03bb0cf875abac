#pragma once

#include "Classes/ui/Popup.h"

enum eMESSAGE_KIND {
    MESSAGE_NONE = 0,
    MESSAGE_CLOUD_SAVED = 1,
    MESSAGE_CLOUD_SAVE_FAILED = 2,
    MESSAGE_CLOUD_LOADED = 3,  // OK applies the loaded save.
    MESSAGE_CLOUD_LOAD_FAILED = 4,
    MESSAGE_EVENT_LEVEL_OPENED = 6,  // OK opens the event-level map.
};

// The small notice of every scene: one message, chosen by its kind, with an OK button.
class MessagePopup : public Popup {
public:
    explicit MessagePopup(KxScene* scene);

    void StartShow(int kind);
    void ClickOK(engine::Ref* sender);

private:
    int m_iKind = MESSAGE_NONE;
    engine::Label* m_pMessage;
};
