/*
 * Packs table rows with their checksum and unpacks them again. Rows that fail the check are still
 * returned, so the caller has to look at checksumMatches.
 */
#include "Classes/core/formats/TableFile.h"

#include <cstdint>

#include "Classes/core/formats/Cipher.h"

namespace {

constexpr size_t kChecksumBytes = 2;
constexpr uint64_t kChecksumModulus = 65535;  // not 65536

std::string Checksum(std::string_view rows) {
    uint64_t sum = 0;
    for (char byte : rows) sum += static_cast<uint8_t>(byte);
    sum %= kChecksumModulus;
    return {static_cast<char>(sum & 0xFF), static_cast<char>(sum >> 8)};
}

}  // namespace

std::string EncodeTableFile(std::string_view rows) {
    return kTableCipher.Encipher(std::string(rows) + Checksum(rows));
}

TableContents DecodeTableFile(std::string_view file) {
    // Keeps the size subtractions below from wrapping around.
    if (file.size() < kChecksumBytes) return {};
    std::string rows = kTableCipher.Decipher(file);
    const std::string stored = rows.substr(rows.size() - kChecksumBytes);
    rows.resize(rows.size() - kChecksumBytes);
    // Computed before the return, whose braces are evaluated left to right and move the rows out
    // first.
    const bool matches = stored == Checksum(rows);
    return {std::move(rows), matches};
}
