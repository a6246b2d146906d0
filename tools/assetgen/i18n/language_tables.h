// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own text files of every translated language, made from the
// catalogues: data/lang/LANG/gametexts.txt (the translated numbered texts,
// read over the English ones) and data/lang/LANG/credits.txt.

#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/i18n/catalogues.h"

namespace Qorlu {

// The directives ("%i", "%%") of a text in order: a translation must keep
// the English ones, or the game would read numbers that are not there.
std::string FormatDirectives(const std::string& text);

// The English game texts by number.
std::map<int, std::wstring> NumberedTexts(const std::vector<PoEntry>& english);
// A language's translated game texts by number; the numbers it leaves in
// English go to missing when given (and a refused translation is named).
std::map<int, std::wstring> TranslatedTexts(const std::vector<PoEntry>& english, const LanguageCatalogue& catalogue,
                                            std::vector<int>* missing);

// Writes every language's files and prints, per language, the numbers of
// the texts it leaves in English. A translation that drops or changes a
// directive is refused (left in English) with a message naming it.
bool WriteLanguageTables(const AssetContext& ctx, const std::vector<PoEntry>& english,
                         const std::vector<LanguageCatalogue>& catalogues, const std::string& contentDir);

}  // namespace Qorlu
