// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of the spell book and of the awards book, from "data/book.xml".
// Icons are kept as resource paths: the application turns them into images
// through its image cache when it shows a page, so this reader needs no
// graphics.

#include <string>
#include <vector>

namespace Qorlu {

class GameTexts;
class XmlNode;

inline constexpr const char* kBookPath = "data/book.xml";

struct BookEntry {
    std::string icon;     // image resource path; empty when absent
    std::wstring text;    // game text of the "text" id
    std::wstring header;  // game text of the "header" id
};

struct Book {
    std::vector<BookEntry> spells;  // file order
    std::vector<BookEntry> awards;
};

// Far beyond any real book; a damaged file stops growing the list here.
inline constexpr size_t kMaxBookPages = 1000;

Book ReadBook(const XmlNode& root, const GameTexts& texts);
// An empty book when the file is missing or not well-formed. Needs the
// texts loaded.
Book LoadBook(const GameTexts& texts, const std::string& path = kBookPath);

}  // namespace Qorlu
