/*
 * Turns XML text into a tree of nodes with expat, and a tree back into text. Expat reports starts,
 * text and ends by callback, and TreeBuilder answers with a stack: a start pushes a node, text
 * goes to the top one, and an end moves the finished node into its parent below. The bottom entry
 * stands for the document, so the root has a parent as well. Attributes are kept as a list in
 * written order, which the template code relies on when later values use earlier ones.
 */
#include "tools/pack/markup/Xml.h"

#include <expat.h>

#include <algorithm>
#include <memory>

namespace pack {
namespace {

struct TreeBuilder {
    XML_Parser parser;
    std::string fileName;
    std::vector<XmlNode> open{1};  // the document, then each element that has not ended yet

    Place place() const { return {fileName, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }

    static void onStart(void* data, const char* name, const char** attributes) {
        auto& self = *static_cast<TreeBuilder*>(data);
        XmlNode node{.name = name, .place = self.place()};
        // Expat passes names and values in turn, with a null pointer after the last pair.
        for (; *attributes; attributes += 2) node.attributes.emplace_back(attributes[0], attributes[1]);
        self.open.push_back(std::move(node));
    }

    static void onEnd(void* data, const char*) {
        auto& self = *static_cast<TreeBuilder*>(data);
        XmlNode node = std::move(self.open.back());
        self.open.pop_back();
        // White space is dropped only once the element is complete. Expat may deliver a run of
        // text in pieces, and a piece of mere spaces can belong to a longer text.
        std::erase_if(node.children, [](const XmlNode& child) {
            return child.isText() && child.text.find_first_not_of(" \t\r\n") == std::string::npos;
        });
        self.open.back().children.push_back(std::move(node));
    }

    static void onText(void* data, const char* text, int length) {
        auto& self = *static_cast<TreeBuilder*>(data);
        auto& siblings = self.open.back().children;
        // Joins the pieces of one run in a single node. A comment is not reported here, so the
        // text on either side of it becomes one run too.
        if (siblings.empty() || !siblings.back().isText()) siblings.push_back({.place = self.place()});
        siblings.back().text.append(text, length);
    }
};

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// An element's own `text` is not written, since the parser puts text into nameless children. Empty
// elements also get an end tag.
void append(std::string& out, const XmlNode& node) {
    if (node.isText()) return appendEscaped(out, node.text);
    out += '<' + node.name;
    for (const auto& [name, value] : node.attributes) {
        out += ' ' + name + "=\"";
        appendEscaped(out, value);
        out += '"';
    }
    out += '>';
    for (const XmlNode& child : node.children) append(out, child);
    out += "</" + node.name + '>';
}

}  // namespace

const std::string* XmlNode::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

// The reference points into this node and does not survive a change to its attributes.
const std::string& XmlNode::get(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    throw Error(place, "<" + name + "> needs the attribute " + std::string(attribute));
}

// Returns a copy, for the fallback is only a view and may refer to a temporary.
std::string XmlNode::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

// The new entry goes to the end, so a changed attribute loses its place in the order.
void XmlNode::set(std::string_view attribute, std::string value) {
    take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

// An absent attribute and an empty one look the same to the caller. Where the difference matters,
// find has to be asked first, as the macro call does.
std::string XmlNode::take(std::string_view attribute) {
    std::string value = get(attribute, "");
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return value;
}

XmlNode parseXml(std::string_view text, const std::string& fileName) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    // Expat keeps only a pointer to the builder, which therefore has to live until parsing ends.
    TreeBuilder builder{parser.get(), fileName};
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), TreeBuilder::onStart, TreeBuilder::onEnd);
    XML_SetCharacterDataHandler(parser.get(), TreeBuilder::onText);
    // XML_TRUE says that no more text follows, so a document that breaks off is reported as a
    // fault.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
        throw Error(builder.place(), XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    // A successful parse means exactly one root element, so front is there to take.
    return std::move(builder.open.front().children.front());
}

XmlNode readXml(const fs::path& path) {
    return parseXml(readFile(path), path.string());
}

std::string writeXml(const XmlNode& node) {
    std::string out;
    append(out, node);
    return out;
}

}  // namespace pack
