// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's wide text files ("data/gametexts.txt", "data/credits.txt") are
// kept in the source tree as UTF-8, which every editor and diff tool
// handles, and turned into the UTF-16 files the game reads.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

// UTF-8 source text as wide characters with line feeds only (carriage
// returns and a leading byte-order mark dropped). Malformed UTF-8 is an
// error because it would reach the player as replacement characters.
bool DecodeTextSource(std::string_view utf8, std::wstring& text, std::string& error);

// UTF-16 little-endian with a byte-order mark; characters beyond the basic
// plane become surrogate pairs.
std::string EncodeUtf16File(std::wstring_view text);

// What is wrong with a game-text source, one message per fault, each
// starting with "name:line: ". A line is empty, a note starting with '#',
// or a positive number, one space and a text. A number given twice is a
// fault: the game would silently keep only the later text.
std::vector<std::string> GameTextProblems(std::string_view name, std::wstring_view text);

}  // namespace Qorlu
