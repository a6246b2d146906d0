// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts in other languages. The English sources under content/
// are the originals; po/LANG.po holds one language's translations, matched
// by context (a game text's number, or "credits") and English text, so a
// changed English text is untranslated again until a translator reviews it.
// The build turns each catalogue into the game's own numbered text files,
// data/lang/LANG/gametexts.txt and data/lang/LANG/credits.txt; the game
// reads them over the English ones, so a text a catalogue lacks stays
// English.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/i18n/po_file.h"

namespace Qorlu {

inline constexpr const char* kCreditsContext = "credits";

// po/ of the source tree this generator was built from.
std::string DefaultPoDir();

// Every translatable text of the English sources below contentDir/data, in
// file order, as template entries: the game texts (context: the number,
// notes: the editors' notes above them) and the credits' lines.
bool EnglishEntries(const std::string& contentDir, std::vector<PoEntry>& entries, std::string& error);

struct LanguageCatalogue {
    std::string code;  // as in po/LINGUAS: "de", "pt_BR"
    // (context, English) -> translation; fuzzy and empty ones left out.
    std::map<std::pair<std::string, std::string>, std::string> texts;

    const std::string* Find(const std::string& context, const std::string& source) const;
};

// The catalogues po/LINGUAS names, in its order. A language listed without
// a readable catalogue is an error: it would ship untranslated unnoticed.
bool LoadCatalogues(const std::string& poDir, std::vector<LanguageCatalogue>& catalogues, std::string& error);

// Every character any translation uses.
std::set<char32_t> CatalogueCharacters(const std::vector<LanguageCatalogue>& catalogues);

}  // namespace Qorlu
