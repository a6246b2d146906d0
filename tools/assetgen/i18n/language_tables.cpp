// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/i18n/language_tables.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "framework/util/codepage.h"
#include "game/gamedata/language.h"
#include "tools/assetgen/content/text_files.h"

namespace Qorlu {

namespace {

// Does the reverse of the English reader: each line feed becomes a backslash and n, so a
// translated text stays on one numbered line of the game file.
std::wstring BreaksForGame(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        if (c == L'\n')
            out += L"\\n";
        else
            out += c;
    }
    return out;
}

// Reads the English credits again and replaces each non-empty line the catalogue translates. Blank
// and untranslated lines stay as they are, so the credits keep their layout. If the file cannot be
// opened, the result is empty.
std::string TranslatedCredits(const LanguageCatalogue& catalogue, const std::string& contentDir) {
    std::ifstream in(contentDir + "/data/credits.txt", std::ios::binary);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string* translated = line.empty() ? nullptr : catalogue.Find(kCreditsContext, line);
        out += (translated ? *translated : line) + "\n";
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Applies the same test as the English reader: a non-empty context of digits alone marks a
// numbered game text, and "credits" fails it.
bool IsNumbered(const PoEntry& entry) {
    return !entry.context.empty() && entry.context.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Collects each '%' with the character after it, in order. "%%" is consumed as one pair, so its
// second '%' does not start another. "Won %i of %i (100%%)" gives "%i%i%%", and a '%' as the last
// character is ignored.
std::string FormatDirectives(const std::string& text) {
    std::string directives;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%') {
            directives += text.substr(i, 2);
            ++i;
        }
    return directives;
}

// Keys are the numbers atoi reads from the digit-only contexts. Two contexts with the same value
// keep the later text.
std::map<int, std::wstring> NumberedTexts(const std::vector<PoEntry>& english) {
    std::map<int, std::wstring> texts;
    for (const PoEntry& entry : english)
        if (IsNumbered(entry)) texts[std::atoi(entry.context.c_str())] = Utf8ToWide(entry.source);
    return texts;
}

// Walks the English entries, not the catalogue, so catalogue entries whose English text changed
// are never used. Each numbered text either gets its translation or, when missing is given, its
// number is added to missing.
std::map<int, std::wstring> TranslatedTexts(const std::vector<PoEntry>& english, const LanguageCatalogue& catalogue,
                                            std::vector<int>* missing) {
    std::map<int, std::wstring> texts;
    for (const PoEntry& entry : english) {
        if (!IsNumbered(entry)) continue;
        const int id = std::atoi(entry.context.c_str());
        const std::string* translated = catalogue.Find(entry.context, entry.source);
        // A translation whose directives differ from the English ones in kind, count or order is
        // treated as absent. Example: English "%i coins" with "Münzen" loses its "%i" and stays
        // English.
        if (translated && FormatDirectives(*translated) != FormatDirectives(entry.source)) {
            if (missing)
                std::printf("assetgen: po/%s.po: text %d changes the English text's %% directives; kept in English\n",
                            catalogue.code.c_str(), id);
            translated = nullptr;
        }
        if (translated)
            texts[id] = Utf8ToWide(*translated);
        else if (missing)
            missing->push_back(id);
    }
    return texts;
}

bool WriteLanguageTables(const AssetContext& ctx, const std::vector<PoEntry>& english,
                         const std::vector<LanguageCatalogue>& catalogues, const std::string& contentDir) {
    bool ok = true;
    // The total count of English numbered texts, shown as the denominator in the untranslated
    // message.
    const size_t numbered = NumberedTexts(english).size();
    for (const LanguageCatalogue& catalogue : catalogues) {
        std::vector<int> missing;
        // The first line is a hash comment naming the catalogue, for example "# de: made from
        // po/de.po by the build".
        std::wstring table = L"# " + Utf8ToWide(catalogue.code) + L": made from po/" + Utf8ToWide(catalogue.code) +
                             L".po by the build\n";
        // The texts come from a map, so lines are written in ascending number order whatever the
        // order of the English source.
        for (const auto& [id, text] : TranslatedTexts(english, catalogue, &missing))
            table += std::to_wstring(id) + L" " + BreaksForGame(text) + L"\n";
        // Each write is evaluated before "&& ok", so a failed file does not skip the files after
        // it.
        ok = ctx.WriteFile(LanguagePath(catalogue.code, "data/gametexts.txt"), EncodeUtf16File(table)) && ok;
        ok = ctx.WriteFile(LanguagePath(catalogue.code, "data/credits.txt"),
                           EncodeUtf16File(Utf8ToWide(TranslatedCredits(catalogue, contentDir)))) &&
             ok;
        if (!missing.empty()) {
            std::string list;
            for (const int id : missing) list += " " + std::to_string(id);
            // Example output: "assetgen: po/de.po: 2 of 140 texts untranslated, shown in English:
            // 12 40".
            std::printf("assetgen: po/%s.po: %zu of %zu texts untranslated, shown in English:%s\n",
                        catalogue.code.c_str(), missing.size(), numbered, list.c_str());
        }
    }
    return ok;
}

}  // namespace Qorlu
