/*
 * Views the raw source as text, runs the cipher on it and copies the result out, once the
 * arguments have passed the checks.
 */
#include "Classes/core/CipherBuffers.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

// The view copies nothing and goes by length, so zero bytes inside the data are kept.
std::string_view AsText(const unsigned char* bytes, unsigned length) {
    return {reinterpret_cast<const char*>(bytes), length};
}

}  // namespace

void EncipherBuffer(const Cipher& cipher, const unsigned char* src, unsigned char* dst, unsigned length) {
    if (!src) return engine::log("[ERROR] Encrypt source");
    if (!dst) return engine::log("[ERROR] Encrypt destination");
    if (length == 0) return engine::log("[ERROR] Encrypt length : %d", 0);
    // Writes as many bytes as the cipher returns, so dst needs room for the whole result.
    std::ranges::copy(cipher.Encipher(AsText(src, length)), dst);
}

void DecipherBuffer(const Cipher& cipher, const unsigned char* src, unsigned char* dst, unsigned length) {
    if (!src) return engine::log("[ERROR] Decrypt source");
    if (!dst) return engine::log("[ERROR] Decrypt destination");
    if (length == 0) return engine::log("[ERROR] Decrypt length: %d", 0);
    std::ranges::copy(cipher.Decipher(AsText(src, length)), dst);
}
