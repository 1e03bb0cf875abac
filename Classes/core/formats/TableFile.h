// The file format of the data tables: the rows, then a 16-bit checksum, the whole enciphered.
#pragma once

#include <string>
#include <string_view>

struct TableContents {
    std::string rows;
    bool checksumMatches = false;
};

std::string EncodeTableFile(std::string_view rows);
TableContents DecodeTableFile(std::string_view file);
