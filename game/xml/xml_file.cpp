// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/xml_file.h"

#include <tinyxml.h>

// Debian builds the library with std::string members and its header turns
// the same switch on; a header without it would not match the library.
#ifndef TIXML_USE_STL
#error "tinyxml.h must be used with TIXML_USE_STL, as the library was built"
#endif

#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/pak/pak.h"
#include "framework/util/atomic_file.h"
#include "game/xml/nesting_check.h"

namespace Qorlu {
namespace {

// Every formatted document starts with this; FormatXml parses it into an empty TiXmlDocument so
// the printer emits it ahead of the root element.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>";

void CopyAttributes(const TiXmlElement& element, XmlNode& node) {
    for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
        // Attributes are appended in TinyXML's order, and each keeps the row TinyXML recorded so
        // checkers can name it.
        node.AddAttr(attr->NameTStr(), attr->ValueStr())->line = attr->Row();
    }
}

// Recursion is bounded by the nesting check that ran before the parse.
void CopyChildren(const TiXmlElement& element, XmlNode& node) {
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // Only element children are copied; text and other node kinds between them are passed over
        // by FirstChildElement and NextSiblingElement.
        XmlNode* childNode = node.NewChild(child->ValueStr());
        childNode->line = child->Row();
        CopyAttributes(*child, *childNode);
        CopyChildren(*child, *childNode);
    }
}

void WriteElement(const XmlNode& node, TiXmlNode& parent) {
    // LinkEndChild hands the new element to the parent, which deletes it with the document.
    auto* element = new TiXmlElement(node.name);
    parent.LinkEndChild(element);
    for (int i = 0; i < node.AttrCount(); ++i) {
        const XmlAttr* attr = node.AttrAt(i);
        // Attribute returns null for a name not yet set on this element, so a repeated name keeps
        // its first value, the same one XmlNode::Attr finds.
        if (element->Attribute(attr->name) == nullptr) element->SetAttribute(attr->name, attr->value);
    }
    for (int i = 0; i < node.ChildCount(); ++i) WriteElement(*node.ChildAt(i), *element);
}

}  // namespace

std::unique_ptr<XmlNode> ParseXml(std::string_view document, std::string* error, int* errorLine) {
    // Reset first, so every refusal made before the parse, where no line applies, reports 0.
    if (errorLine) *errorLine = 0;
    auto fail = [error](std::string why) -> std::unique_ptr<XmlNode> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The cheap checks come first: an empty or oversized document is refused before the nesting
    // scan walks the bytes, and all three before any copy is made.
    if (document.empty()) return fail("empty");
    if (document.size() > kMaxXmlFileBytes) return fail("too large");
    if (!XmlNestingWithin(document, kMaxXmlDepth)) return fail("nested too deeply");

    // TinyXML reads up to the first NUL; the copy provides the terminator.
    std::string text(document);
    TiXmlDocument parsed;
    parsed.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (parsed.Error()) {
        if (errorLine) *errorLine = parsed.ErrorRow();
        return fail("line " + std::to_string(parsed.ErrorRow()) + ", column " + std::to_string(parsed.ErrorCol()) +
                    ": " + parsed.ErrorDesc());
    }
    const TiXmlElement* rootElement = parsed.RootElement();
    // Covers a parse that succeeds yet yields no top-level element.
    if (rootElement == nullptr) return fail("no root element");

    // The root is built directly because it has no parent to be attached to; its attributes and
    // then its subtree follow.
    auto root = std::make_unique<XmlNode>(rootElement->ValueStr());
    root->line = rootElement->Row();
    CopyAttributes(*rootElement, *root);
    CopyChildren(*rootElement, *root);
    return root;
}

std::unique_ptr<XmlNode> LoadXmlFile(const std::string& path, XmlPresence presence) {
    std::vector<uint8_t> bytes;
    // Any failed read is treated as a missing file; only a Required one is reported here.
    if (!ReadWholeFile(path, bytes, kMaxXmlFileBytes)) {
        if (presence == XmlPresence::Required) std::fprintf(stderr, "XML: %s missing\n", path.c_str());
        return nullptr;
    }
    std::string error;
    // The bytes are only viewed as text here; ParseXml makes its own NUL-terminated copy.
    auto root = ParseXml(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    // A broken file is worth a line whether it was required or not.
    if (!root) std::fprintf(stderr, "XML: %s not read: %s\n", path.c_str(), error.c_str());
    return root;
}

std::string FormatXml(const XmlNode& root) {
    TiXmlDocument document;
    // Parsing the declaration gives the document its declaration node first, so the root element
    // linked next follows it.
    document.Parse(kDeclaration, nullptr, TIXML_ENCODING_LEGACY);
    WriteElement(root, document);
    TiXmlPrinter printer;
    // Accept walks the document into the printer; the string is built from CStr and Size so its
    // length is the printer's own.
    document.Accept(&printer);
    return std::string(printer.CStr(), printer.Size());
}

// The whole text is formatted in memory before WriteFileAtomically touches the file.
bool SaveXmlFile(const std::string& path, const XmlNode& root) { return WriteFileAtomically(path, FormatXml(root)); }

}  // namespace Qorlu
