// Times in the player record: seconds since the epoch as decimal text, because a JSON number cannot hold 64 bits.
#pragma once

#include <cstdint>

#include "Classes/core/formats/Json.h"

// 0 for anything but a number's text. A damaged time is cut down to where arithmetic on it cannot overflow.
int64_t ReadRecordTime(const json98::Json& text);
json98::Json WriteRecordTime(int64_t time);
