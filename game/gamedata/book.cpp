// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/book.h"

#include <algorithm>

#include "framework/util/number_parse.h"
#include "game/gamedata/game_texts.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

std::wstring TextOf(const XmlNode& page, const char* name, const GameTexts& texts) {
    const XmlAttr* attr = page.Attr(name);
    // An absent attribute gives an empty string without asking the table. A present one is read as
    // an integer id and looked up, so an unknown id also gives an empty string.
    return attr ? texts.Get(ParseInt(attr->value)) : std::wstring();
}

std::vector<BookEntry> ReadPages(const XmlNode* section, const GameTexts& texts) {
    std::vector<BookEntry> pages;
    // A missing "Spells" or "Awards" element reaches here as null and gives an empty list, while
    // the other list is still read.
    if (section == nullptr) return pages;
    // The clamp bounds the loop. Each child below ChildCount is taken to exist.
    int count = std::min(section->ChildCount(), int(kMaxBookPages));
    for (int i = 0; i < count; ++i) {
        const XmlNode& page = *section->ChildAt(i);
        BookEntry entry;
        // Pages keep file order, one entry per child, even when every attribute is missing.
        if (const XmlAttr* icon = page.Attr("icon")) entry.icon = icon->value;
        entry.text = TextOf(page, "text", texts);
        entry.header = TextOf(page, "header", texts);
        pages.push_back(std::move(entry));
    }
    return pages;
}

}  // namespace

Book ReadBook(const XmlNode& root, const GameTexts& texts) {
    Book book;
    book.spells = ReadPages(root.Child("Spells"), texts);
    // The two sections are read independently of each other, so either may be empty.
    book.awards = ReadPages(root.Child("Awards"), texts);
    return book;
}

Book LoadBook(const GameTexts& texts, const std::string& path) {
    std::unique_ptr<XmlNode> root = LoadXmlFile(path, XmlPresence::Required);
    // A null root gives a Book with both lists empty.
    return root ? ReadBook(*root, texts) : Book();
}

}  // namespace Qorlu
