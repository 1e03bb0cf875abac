// Event-driven reading of UTF-8 XML.
#pragma once

#include <string_view>

namespace engine {

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` alternates names and values and ends with a null.
    virtual void startElement(const char* name, const char** attributes) = 0;
    // Called once for each whole run of text between two tags.
    virtual void textHandler(const char* text, int length) = 0;
    virtual void endElement(const char* name) = 0;
};

// False when the document is malformed; the handler has then seen what came before the fault.
bool parseXml(std::string_view document, XmlHandler& handler);

}  // namespace engine
