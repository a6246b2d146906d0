// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/i18n/po_file.h"

namespace Qorlu {

namespace {

// One quoted string from the start of rest, escapes decoded; false when it
// is not a well-formed quoted string.
bool Unquote(std::string_view rest, std::string& out) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    // After the surrounding spaces, tabs and trailing carriage returns are trimmed, the string
    // must start and end with a quote. Decoded text is appended to out rather than assigned, so
    // each continuation line joins onto the field it extends.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
    rest = rest.substr(1, rest.size() - 2);
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        // An unescaped quote inside the string would end it early, so it is refused.
        if (c == '"') return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape. The line "abc\" (ending in
        // backslash, quote) trims to abc plus a lone backslash and fails here.
        if (++i == rest.size()) return false;
        // Only the n, t, r, quote and backslash escapes are read; any other escape letter makes
        // the string refused.
        switch (rest[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return true;
}

// Tracks which part of the current entry a bare quoted line continues. Skipped swallows the
// strings of a plural entry.
enum class Field { None, Context, Source, Translation, Skipped };

}  // namespace

// Reads line by line, keeping one entry in progress: keywords choose the field, quoted lines
// extend it, and blank lines, comments after strings or a new msgctxt or msgid close it. entries
// is cleared first. On failure it holds the entries finished before the bad line.
bool ParsePo(std::string_view text, std::vector<PoEntry>& entries, std::string& error) {
    entries.clear();
    PoEntry entry;
    Field field = Field::None;
    bool started = false;
    // An entry is pushed only when a keyword started it and its msgid is not empty. This drops the
    // header and plural entries. All state, including pending notes and the fuzzy flag, is then
    // reset.
    const auto finish = [&] {
        if (started && !entry.source.empty()) entries.push_back(entry);
        entry = PoEntry();
        started = false;
        field = Field::None;
    };
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed runs to the end of the text. Moving start past end then
        // stops the loop.
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        // A blank line closes the entry in progress, even one that has only comments so far.
        if (line.empty()) {
            finish();
            continue;
        }
        if (line[0] == '#') {
            // A comment after the strings begins the next entry.
            if (field != Field::None) finish();
            // Any "#," flag line mentioning fuzzy marks the entry. Notes need "#. " with the
            // space. Other comments, such as "#:" references and "#~" obsolete lines, are skipped.
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
            if (line.rfind("#. ", 0) == 0) entry.notes.emplace_back(line.substr(3));
            continue;
        }
        // The word must be followed directly by a space or a quote. So "msgid_plural" is not taken
        // for msgid, and "msgstr[0]" is not taken for msgstr.
        const auto keyword = [&line](std::string_view word) {
            return line.rfind(word, 0) == 0 && line.size() > word.size() &&
                   (line[word.size()] == ' ' || line[word.size()] == '"');
        };
        std::string* target = nullptr;
        if (keyword("msgctxt")) {
            // A msgctxt always starts a fresh entry when any field came before it.
            if (field != Field::None) finish();
            started = true;
            field = Field::Context;
            target = &entry.context;
            // Removes the seven letters of msgctxt, leaving the quoted part for Unquote.
            line.remove_prefix(7);
        } else if (keyword("msgid")) {
            // A msgid right after a msgctxt continues the same entry. After a source, a
            // translation or a skipped plural, it starts a new one. msgctxt "12", msgid "Go",
            // msgstr "Los" thus form a single entry.
            if (field == Field::Source || field == Field::Translation || field == Field::Skipped) finish();
            started = true;
            field = Field::Source;
            target = &entry.source;
            line.remove_prefix(5);
        } else if (keyword("msgid_plural") || line.rfind("msgstr[", 0) == 0) {
            // The game has no plural forms; such an entry is left out whole.
            field = Field::Skipped;
            // Clearing the source makes finish drop the whole entry, whatever singular text it
            // had.
            entry.source.clear();
            continue;
        } else if (keyword("msgstr")) {
            // A translation is accepted only directly after a msgid and its continuation strings.
            if (field != Field::Source) return fail("msgstr without a msgid before it");
            field = Field::Translation;
            target = &entry.translation;
            line.remove_prefix(6);
        } else if (line[0] == '"') {
            switch (field) {
                case Field::Context: target = &entry.context; break;
                case Field::Source: target = &entry.source; break;
                case Field::Translation: target = &entry.translation; break;
                // Strings of a skipped plural are passed over without being unquoted or checked.
                case Field::Skipped: continue;
                case Field::None: return fail("a string outside an entry");
            }
        } else {
            return fail("expected msgctxt, msgid, msgstr, a string or a comment");
        }
        // Appends the decoded string to the chosen field; a keyword line with a bad string fails
        // the same way as a continuation line.
        if (!Unquote(line, *target)) return fail("a badly quoted string");
    }
    // Closes the last entry when the text does not end with a blank line.
    finish();
    return true;
}

// Escapes line feed, tab, quote and backslash; other characters are copied as they are.
std::string QuotePo(std::string_view text) {
    const auto escape = [](std::string_view piece) {
        std::string out = "\"";
        for (const char c : piece) {
            switch (c) {
                case '\n': out += "\\n"; break;
                case '\t': out += "\\t"; break;
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                default: out += c;
            }
        }
        return out + "\"";
    };
    const size_t firstBreak = text.find('\n');
    // Text with no line feed, or whose only line feed is its last character, stays one string.
    // "Go\n" becomes a single quoted "Go\n".
    if (firstBreak == std::string_view::npos || firstBreak + 1 == text.size()) return escape(text);
    // Several lines: one string per line, as msgmerge writes them.
    std::string out = "\"\"";
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Each piece keeps its own line feed. "One\nTwo" becomes "" followed by "One\n" and "Two",
        // each on its own line.
        end = end == std::string_view::npos ? text.size() : end + 1;
        out += "\n" + escape(text.substr(0, end));
        text.remove_prefix(end);
    }
    return out;
}

// Writes the fixed header, then one block per entry in the given order. ParsePo reading this
// output drops the header (empty msgid) and returns entries with empty translations.
std::string FormatPot(const std::vector<PoEntry>& entries) {
    std::string out =
        "# Texts of Qorlu for translators.\n"
        "# This file is made by the build (target \"pot\"); edit the English\n"
        "# sources, never this file.\n"
        "#\n"
        "#, fuzzy\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: qorlu 1.0\\n\"\n"
        "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
        "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
        "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const PoEntry& entry : entries) {
        // A blank line before each entry is the separator ParsePo relies on to close the previous
        // entry.
        out += "\n";
        for (const std::string& note : entry.notes) out += "#. " + note + "\n";
        // The game fills numbers into such texts: msgfmt --check then holds
        // every translation to the same directives.
        if (entry.source.find("%i") != std::string::npos) out += "#, c-format\n";
        // The msgctxt line appears only for a non-empty context, so an entry without a context is
        // matched by its msgid alone.
        if (!entry.context.empty()) out += "msgctxt " + QuotePo(entry.context) + "\n";
        out += "msgid " + QuotePo(entry.source) + "\n";
        // Every translation starts empty for the translator to fill in.
        out += "msgstr \"\"\n";
    }
    return out;
}

}  // namespace Qorlu
