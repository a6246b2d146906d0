// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's UTF-16 text files. Wide strings here hold UTF-16 code units,
// one per wchar_t, as on the system the data files come from: typed text,
// fonts and saved names all use that convention, so a name survives a save
// and a load unit for unit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

// Bytes of a text file opened for Unicode reading: a byte-order mark selects
// UTF-16 little-endian (FF FE), big-endian (FE FF) or UTF-8 (EF BB BF) and is
// dropped; without one the file is UTF-16 little-endian. Carriage return and
// line feed pairs fold into one line feed. A trailing odd byte is no unit.
std::wstring DecodeTextFile(const std::vector<uint8_t>& bytes);

// Raw UTF-16 little-endian units, no mark and no folding, for files the game
// writes in binary mode.
std::wstring DecodeUtf16Le(const std::vector<uint8_t>& bytes);

// The inverse of DecodeUtf16Le. A character beyond 0xFFFF (from text that
// came from elsewhere) becomes its surrogate pair; one that is no valid code
// point becomes U+FFFD.
std::u16string ToUtf16Units(std::wstring_view text);
std::string EncodeUtf16Le(std::wstring_view text);

// Lines as the game-text reader sees them: a line ends at a line feed, empty
// lines are skipped, backslash and "n" become a line feed and a tab four
// spaces. A last line without its line feed still counts.
std::vector<std::wstring> ReadTextLines(std::wstring_view units);

// Text handed to the C run-time's number rules (ParseInt): units outside
// ASCII become a byte that is neither a digit nor white space, so they end
// the number just as they would there.
std::string AsciiForNumber(std::wstring_view text);

}  // namespace Qorlu
