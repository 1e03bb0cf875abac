// The 16-bit autokey byte stream that keeps shipped and saved files from being edited casually. Its constants are part
// of the file formats, not secrets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Cipher {
    std::string Encipher(std::string_view plain) const;
    std::string Decipher(std::string_view enciphered) const;

    uint16_t seed;
    uint16_t multiplier;
    uint16_t addend;
};

// The player record, the settings, the retention file and the levels.
inline constexpr Cipher kJsonCipher = {0x6C3B, 0x9E35, 0x2F17};
// The tables in data/.
inline constexpr Cipher kTableCipher = {0xB45D, 0x7A4D, 0x51C3};
