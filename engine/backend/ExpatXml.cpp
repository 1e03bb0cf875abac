/*
 * Feeds a whole XML document to Expat and passes its events to an XmlHandler. Text collects in a
 * Session, which is flushed before each start or end of an element, so the handler gets text and
 * elements in document order.
 */
#include <expat.h>

#include <string>

#include "engine/backend/Owned.h"
#include "engine/base/Xml.h"

namespace engine {
namespace {

// Expat hands text over in pieces; the handler gets each run whole.
struct Session {
    XmlHandler& handler;
    std::string text;

    static XmlHandler& flush(void* data) {
        Session& session = *static_cast<Session*>(data);
        if (!session.text.empty())
            session.handler.textHandler(session.text.c_str(), static_cast<int>(session.text.size()));
        session.text.clear();
        return session.handler;
    }
};

}  // namespace

// Events are passed on while parsing, so the handler may have had some of them before a fault
// makes this return false.
bool parseXml(std::string_view document, XmlHandler& handler) {
    const Owned<XML_ParserStruct, XML_ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser) return false;
    Session session{handler, {}};
    XML_SetUserData(parser.get(), &session);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const char* name, const char** attributes) {
            Session::flush(data).startElement(name, attributes);
        },
        [](void* data, const char* name) { Session::flush(data).endElement(name); });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const char* text, int length) {
        static_cast<Session*>(data)->text.append(text, length);
    });
    // XML_TRUE marks the only piece as the last, so a document that breaks off counts as an error.
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
}

}  // namespace engine
