/*
 * Moves whole JSON documents between memory and disk through a short-lived KxDataSaveLoadEncrypt,
 * which holds the text, while the storage kind decides whether the cipher is applied.
 */
#include "Classes/core/JsonFile.h"

#include "Classes/core/KxDataSaveLoadEncrypt.h"

std::optional<json98::Json> ReadJsonFile(const std::string& path, JsonStorage storage) {
    KxDataSaveLoadEncrypt file;
    if (!file.LoadJson(storage == JsonStorage::Enciphered, path.c_str())) return std::nullopt;
    return json98::Json::parse(file.m_strText);
}

void WriteJsonFile(const std::string& path, JsonStorage storage, const json98::Json& json) {
    KxDataSaveLoadEncrypt file;
    file.m_strText = json.dump();
    file.WriteDone_No_Thread(storage == JsonStorage::Enciphered, path.c_str());
}
