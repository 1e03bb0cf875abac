// The functions that a template's expressions may call; assets/art/README.md lists them.
#pragma once

#include <string>
#include <vector>

namespace pack {

// Throws std::invalid_argument for an unknown function or unsuitable arguments.
std::string callFunction(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace pack
