// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary documents to the XML loader. Besides not crashing, two
// properties must hold: a loaded tree survives saving and loading again
// unchanged, and the nesting pre-check never lets the parser nest deeper
// than it allowed.

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/xml/nesting_check.h"
#include "game/xml/xml_file.h"

namespace {

bool SameTree(const Qorlu::XmlNode& a, const Qorlu::XmlNode& b) {
    if (a.name != b.name || a.AttrCount() != b.AttrCount() || a.ChildCount() != b.ChildCount()) return false;
    for (int i = 0; i < a.AttrCount(); ++i) {
        if (a.AttrAt(i)->name != b.AttrAt(i)->name || a.AttrAt(i)->value != b.AttrAt(i)->value) return false;
    }
    for (int i = 0; i < a.ChildCount(); ++i) {
        if (!SameTree(*a.ChildAt(i), *b.ChildAt(i))) return false;
    }
    return true;
}

int ElementDepth(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        int depth = ElementDepth(*child);
        if (depth > deepest) deepest = depth;
    }
    return node.ToElement() ? deepest + 1 : deepest;
}

void CheckNestingBound(const std::string& text) {
    // A small limit keeps the parse shallow, so it is safe to run even when
    // the check would be wrong, and the comparison then catches the fault.
    constexpr int kLimit = 4;
    if (!Qorlu::XmlNestingWithin(text, kLimit)) return;
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (!document.Error() && ElementDepth(document) > kLimit) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto root = Qorlu::ParseXml(input);
    if (root) {
        auto again = Qorlu::ParseXml(Qorlu::FormatXml(*root));
        if (!again || !SameTree(*root, *again)) std::abort();
    }
    CheckNestingBound(std::string(input.substr(0, input.find('\0'))));
    return 0;
}
