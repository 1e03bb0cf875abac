// An XML document as a tree whose nodes remember where they were written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/pack/frame/Error.h"
#include "tools/pack/frame/Files.h"

namespace pack {

struct XmlNode {
    std::string name;  // empty for a run of text
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
    std::string text;
    Place place;

    bool isText() const { return name.empty(); }
    const std::string* find(std::string_view attribute) const;
    // Throws when the attribute is absent.
    const std::string& get(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback) const;
    void set(std::string_view attribute, std::string value);
    // Removes the attribute and returns its value, empty if there was none.
    std::string take(std::string_view attribute);
};

// Comments and runs of mere white space are dropped.
XmlNode parseXml(std::string_view text, const std::string& fileName);
XmlNode readXml(const fs::path& path);
std::string writeXml(const XmlNode& node);

}  // namespace pack
