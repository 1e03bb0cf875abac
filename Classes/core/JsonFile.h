// The usual way to read and write a whole JSON file through KxDataSaveLoadEncrypt.
#pragma once

#include <optional>
#include <string>

#include "Classes/core/formats/Json.h"

enum class JsonStorage { Plain, Enciphered };

// Nothing for a missing or empty file; a damaged one gives a value that is not an object.
std::optional<json98::Json> ReadJsonFile(const std::string& path, JsonStorage storage);
// Writes at once, on the calling thread.
void WriteJsonFile(const std::string& path, JsonStorage storage, const json98::Json& json);
