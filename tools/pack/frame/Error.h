// How the packer reports a bad source: where it is and what is wrong with it.
#pragma once

#include <stdexcept>
#include <string>

namespace pack {

struct Place {
    std::string file;
    int line = 0;  // 0 when the fault is the file's as a whole

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
};

}  // namespace pack
