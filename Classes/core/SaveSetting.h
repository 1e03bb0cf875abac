// The player's three switches and their file, "setting.jenc".
#pragma once

class SaveSetting {
public:
    virtual ~SaveSetting() = default;

    // False, with the record unchanged, when the file is missing or empty.
    bool LoadSettingFile();
    // Writes on the calling thread, so there is nothing left to do in afterAsyncSaveData.
    void SaveSettingFile() const;
    void afterAsyncSaveData(void*) {}

    int m_iVersion = kVersion;
    bool m_bBgm = true;
    bool m_bFx = true;
    bool m_bPush = true;

private:
    static constexpr int kVersion = 1;
};
