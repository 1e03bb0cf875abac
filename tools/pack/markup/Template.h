// Expands the template elements of an XML source (macro, slot, table, let, for, if, else) and its {expressions}.
// It knows nothing of what the source describes. assets/art/README.md explains the language.
#pragma once

#include "tools/pack/markup/Expression.h"
#include "tools/pack/markup/Xml.h"

namespace pack {

class Templates {
public:
    // Makes the macros, tables and lets of a document known to all that are expanded later.
    void share(const XmlNode& document);

    // The document with every template element worked out. Its own definitions hide shared ones and end with it.
    XmlNode expand(const XmlNode& document) const;

private:
    Variables variables_;
    std::map<std::string, XmlNode> macros_;
};

}  // namespace pack
