// The driver's line protocol: one command in, one JSON object out. docs/driver-commands.md lists the commands.
#pragma once

#include <string>

#include "Classes/core/formats/Json.h"
#include "tools/drive/Driver.h"

namespace drive {

json98::Json runCommand(Driver& driver, const std::string& line);

}  // namespace drive
