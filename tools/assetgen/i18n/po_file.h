// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing gettext catalogues (.po and .pot), the files
// translators exchange. Only what the game's catalogues use is read: a
// context, a singular text and its translation, flags and comments; plural
// forms and obsolete entries ("#~") are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

struct PoEntry {
    std::string context;             // msgctxt, UTF-8; empty when absent
    std::string source;              // msgid
    std::string translation;         // msgstr
    std::vector<std::string> notes;  // "#." lines: what the translator should know
    bool fuzzy = false;              // a guess that awaits review: never used in the game
};

// The entries of a catalogue, the header (empty msgid) left out. A line the
// reader cannot make sense of is reported in error as "line N: why" and
// stops the reading: a half-read catalogue would silently drop texts.
bool ParsePo(std::string_view text, std::vector<PoEntry>& entries, std::string& error);

// A template: header, then each entry with its notes, context and text, and
// an empty translation.
std::string FormatPot(const std::vector<PoEntry>& entries);

// A text as a quoted catalogue string, split after each line feed.
std::string QuotePo(std::string_view text);

}  // namespace Qorlu
