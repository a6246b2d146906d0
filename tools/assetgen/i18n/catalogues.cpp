// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/i18n/catalogues.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/util/codepage.h"

namespace Qorlu {

namespace {

// Reads the whole file in binary mode, so carriage returns and any leading marker bytes reach the
// callers unchanged. It returns false when the file cannot be opened or a read error sets badbit.
// Reaching end of file is the normal way the read ends and is not a failure.
bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Splits on line feeds and drops one trailing carriage return per line, so CRLF and LF files give
// the same lines. A last line without a line feed is still kept. An empty text gives no lines, and
// "a\n\nb" gives three lines, the middle one empty.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The game-text line "12 One\nTwo" holds a written backslash and n where the
// game breaks the line; catalogues carry the line feed itself.
std::string BreaksFromSource(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash directly followed by n becomes a line feed. Any other backslash, or one
        // at the very end, is copied as written. The written "One\nTwo" (backslash, n) comes out
        // as One, a line feed, Two.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Comment lines collect notes, and a blank line forgets them. Each "NUMBER TEXT" line becomes an
// entry carrying every note gathered since the last blank line, so one block of notes is shared by
// all texts below it. For "# Shown on the map" followed by "12 Go", the entry has context "12",
// source "Go" and notes {"Shown on the map"}.
void AddGameTexts(const std::string& source, std::vector<PoEntry>& entries) {
    std::vector<std::string> notes;
    for (const std::string& line : Lines(source)) {
        if (line.empty()) {
            notes.clear();
        } else if (line[0] == '#') {
            // All leading hash signs and spaces are stripped, so "## Title" keeps "Title". A line
            // of only hashes and spaces adds no note.
            const size_t text = line.find_first_not_of("# ");
            if (text != std::string::npos) notes.push_back(line.substr(text));
        } else if (const size_t space = line.find(' '); space != std::string::npos && line[0] != '0') {
            PoEntry entry;
            entry.context = line.substr(0, space);
            entry.source = BreaksFromSource(line.substr(space + 1));
            entry.notes = notes;
            // An entry is kept only when its text is not empty and its context is digits alone. So
            // "12a Go" and "12 " (nothing after the space) are dropped.
            if (!entry.source.empty() && entry.context.find_first_not_of("0123456789") == std::string::npos)
                entries.push_back(entry);
        }
    }
}

// Each distinct non-empty credits line becomes one entry under the shared context, in order of
// first appearance. A repeated line is skipped, so a name listed twice gets one template entry.
void AddCredits(const std::string& source, std::vector<PoEntry>& entries) {
    std::set<std::string> seen;
    for (const std::string& line : Lines(source)) {
        if (line.empty() || !seen.insert(line).second) continue;
        PoEntry entry;
        entry.context = kCreditsContext;
        entry.source = line;
        entry.notes = {"A line of the credits. Names of people, teams and libraries stay as they are."};
        entries.push_back(entry);
    }
}

}  // namespace

// QORLU_PO_DIR is a macro whose value is fixed when the generator is compiled.
std::string DefaultPoDir() { return QORLU_PO_DIR; }

// entries is cleared first. The game-text file must be readable, or the call fails with its path
// in error. The credits file is optional: when it cannot be read it adds no entries and the call
// still succeeds.
bool EnglishEntries(const std::string& contentDir, std::vector<PoEntry>& entries, std::string& error) {
    entries.clear();
    std::string texts, credits;
    const std::string textsPath = contentDir + "/data/gametexts.txt";
    const std::string creditsPath = contentDir + "/data/credits.txt";
    if (!ReadFile(textsPath, texts)) {
        error = textsPath + ": cannot be read";
        return false;
    }
    // Three specific leading bytes, when present, are removed so the first line starts with its
    // number or hash sign.
    if (texts.rfind("\xEF\xBB\xBF", 0) == 0) texts.erase(0, 3);
    AddGameTexts(texts, entries);
    if (ReadFile(creditsPath, credits)) AddCredits(credits, entries);
    return true;
}

// Exact lookup on the (context, English) pair; the result is null when the pair has no kept
// translation. The pointer points into texts and stays valid only while that map is left
// unchanged.
const std::string* LanguageCatalogue::Find(const std::string& context, const std::string& source) const {
    const auto found = texts.find({context, source});
    return found == texts.end() ? nullptr : &found->second;
}

// A missing LINGUAS file yields no catalogues and no error. The first catalogue that cannot be
// read or parsed stops the loading with error set. The languages loaded before it stay in
// catalogues.
bool LoadCatalogues(const std::string& poDir, std::vector<LanguageCatalogue>& catalogues, std::string& error) {
    catalogues.clear();
    std::string linguas;
    if (!ReadFile(poDir + "/LINGUAS", linguas)) return true;  // no languages but English
    for (const std::string& line : Lines(linguas)) {
        // Everything from a hash sign on is ignored, and one line may name several codes. "de
        // pt_BR # fr later" loads de, then pt_BR.
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string code; words >> code;) {
            const std::string path = poDir + "/" + code + ".po";
            std::string text, why;
            std::vector<PoEntry> entries;
            if (!ReadFile(path, text)) {
                error = path + ": cannot be read, yet LINGUAS lists " + code;
                return false;
            }
            if (!ParsePo(text, entries, why)) {
                error = path + ": " + why;
                return false;
            }
            LanguageCatalogue catalogue{code, {}};
            // Fuzzy entries and empty translations never enter texts. Find then returns null for
            // them, and callers keep the English text.
            for (const PoEntry& entry : entries)
                if (!entry.fuzzy && !entry.translation.empty())
                    catalogue.texts[{entry.context, entry.source}] = entry.translation;
            catalogues.push_back(std::move(catalogue));
        }
    }
    return true;
}

// Gathers, as a sorted set of code points, every character of every kept translation that has a
// context. Each character is counted once across all languages. Line feeds are skipped because the
// game files write them as a backslash and n.
std::set<char32_t> CatalogueCharacters(const std::vector<LanguageCatalogue>& catalogues) {
    std::set<char32_t> characters;
    for (const LanguageCatalogue& catalogue : catalogues)
        for (const auto& [key, translation] : catalogue.texts)
            // Texts without a context belong to the desktop entry and the
            // software centres' listing: the system draws those.
            if (!key.first.empty())
                for (const wchar_t c : Utf8ToWide(translation))
                    if (c != L'\n') characters.insert(char32_t(c));
    return characters;
}

}  // namespace Qorlu
