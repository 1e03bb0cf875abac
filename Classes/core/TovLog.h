// The entry point of diagnostic lines that shipped builds do not write.
#pragma once

class TovLog {
public:
    [[gnu::format(printf, 1, 2)]] static void Log(const char* /*format*/, ...) {}
};
