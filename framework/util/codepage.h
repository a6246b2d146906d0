// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text conversions between the game's wide strings and the narrow encodings
// its files use. Explicit tables, never the process locale, so that results
// do not depend on how the program was started.
//
// The byte codes a Windows code page leaves undefined (0x98 in 1251; 0x81,
// 0x8D, 0x8F, 0x90, 0x9D in 1252) map to the C1 control with the same
// number, as Windows itself does, so every byte survives a round trip.

#include <string>
#include <string_view>

namespace Qorlu {

std::wstring Cp1251ToWide(std::string_view text);
// Characters with no Windows-1251 code become '?'.
std::string WideToCp1251(std::wstring_view text);

std::wstring Cp1252ToWide(std::string_view text);
// Characters with no Windows-1252 code become '?'.
std::string WideToCp1252(std::wstring_view text);

// Invalid code points (surrogates, above U+10FFFF) become U+FFFD.
std::string WideToUtf8(std::wstring_view text);
// Each malformed, overlong or truncated sequence becomes one U+FFFD and
// decoding resumes at the next byte that can start a sequence.
std::wstring Utf8ToWide(std::string_view text);

}  // namespace Qorlu
