/*
 * Keeps the switches as one enciphered JSON object; loading and saving share the path and must use
 * the same key names.
 */
#include "Classes/core/SaveSetting.h"

#include "Classes/core/JsonFile.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"

namespace {

std::string SettingPath() {
    return KxDataSaveLoadEncrypt::sGetWritablePath("setting.jenc");
}

}  // namespace

bool SaveSetting::LoadSettingFile() {
    const std::optional<json98::Json> file = ReadJsonFile(SettingPath(), JsonStorage::Enciphered);
    if (!file) return false;
    const json98::Json& json = *file;
    // The arguments here and below equal the members' initial values; keep the two in step.
    m_iVersion = json["version"].int_value(kVersion);
    m_bBgm = json["bgm"].bool_value(true);
    m_bFx = json["fx"].bool_value(true);
    m_bPush = json["push"].bool_value(true);
    return true;
}

void SaveSetting::SaveSettingFile() const {
    // Stamps kVersion, not the loaded m_iVersion, so saving marks an older file as current.
    WriteJsonFile(SettingPath(), JsonStorage::Enciphered,
                  json98::Json::object{{"version", kVersion}, {"bgm", m_bBgm}, {"fx", m_bFx}, {"push", m_bPush}});
}
