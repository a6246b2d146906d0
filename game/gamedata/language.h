// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the game speaks, and which of them a player gets: the one
// chosen in the options (kept in the settings), else the desktop's, found
// the way Linux programs find it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
// Every language but English is a table of translated texts read over the
// English ones (data/lang/CODE/gametexts.txt), so a text a translation
// lacks stays English.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

inline constexpr const char* kEnglish = "en";
// The settings value that keeps the player's choice.
inline constexpr const char* kLanguageSetting = "Language";

struct LanguageInfo {
    const char* code;        // "de", "pt_BR": as the catalogues are named
    const wchar_t* ownName;  // the language named in itself, for the options
};

// English first, then every translated language.
const std::vector<LanguageInfo>& GameLanguages();

// The game's language for a locale name or language tag ("de_DE.UTF-8",
// "pt_BR", "pt", "ru_RU@euro", "en"); empty when the game has none for it.
std::string MatchLanguage(std::string_view tag);

// The desktop's language as gettext would pick it, among the game's: the
// locale is the first set of LC_ALL, LC_MESSAGES and LANG; the "C" or
// "POSIX" locale means English; otherwise the first language of the
// colon-separated LANGUAGE list the game has, then the locale's own;
// English when none matches. getenv is the lookup (std::getenv in the game).
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

// The language `step` places after code in GameLanguages, going round;
// English for an unknown code.
std::string StepLanguage(std::string_view code, int step);

// The path of a file's copy for a language: "data/gametexts.txt" in "de" is
// "data/lang/de/gametexts.txt"; English has no copies: the path itself.
std::string LanguagePath(std::string_view code, std::string_view path);

}  // namespace Qorlu
