/*
 * Runs a byte-wise XOR stream whose 16-bit state starts from the seed on each call, so equal
 * inputs give equal outputs and the length is kept.
 */
#include "Classes/core/formats/Cipher.h"

namespace {

enum class Input { Plain, Enciphered };

// Both directions are the same stream; the state always feeds on the enciphered byte.
std::string Transform(const Cipher& cipher, std::string_view bytes, Input input) {
    std::string result(bytes);
    uint16_t state = cipher.seed;
    for (char& byte : result) {
        const auto in = static_cast<uint8_t>(byte);
        // Only the state's high byte is the key: with state 0x1234, 0x41 becomes 0x53, and 0x53
        // turns back into 0x41.
        const auto out = static_cast<uint8_t>(in ^ (state >> 8));
        const uint32_t enciphered = input == Input::Enciphered ? in : out;
        // Unsigned arithmetic wraps, and the cast keeps the low 16 bits.
        state = static_cast<uint16_t>((state + enciphered) * cipher.multiplier + cipher.addend);
        byte = static_cast<char>(out);
    }
    return result;
}

}  // namespace

std::string Cipher::Encipher(std::string_view plain) const {
    return Transform(*this, plain, Input::Plain);
}

std::string Cipher::Decipher(std::string_view enciphered) const {
    return Transform(*this, enciphered, Input::Enciphered);
}
