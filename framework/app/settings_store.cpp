// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/settings_store.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/util/atomic_file.h"

namespace Qorlu {

namespace {

// These are the type prefixes after '='. ParseLine ignores a value line that has neither, so a
// value is only read back as the type it was written as.
constexpr std::string_view IntTag = "int:";
constexpr std::string_view StringTag = "str:";

// Rejects control bytes (below 0x20, and 0x7F) and '=', '[' and ']', which would split a line or
// look like a section header. Bytes 0x80 and above pass, so UTF-8 names are kept.
bool IsNameChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F && c != '=' && c != '[' && c != ']';
}

// Strips only spaces and tabs, from both ends. A trailing '\r' is removed by ParseLine before any
// Trim.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Sub-key and value names share the rules; a sub-key may itself hold
// backslashes, but no empty parts.
bool IsValidPath(std::string_view name) {
    if (name.empty() || name.size() > SettingsStore::MaxNameLength) return false;
    // A leading '#' or ';' would turn the written line into a comment. Leading or trailing spaces
    // would be lost to Trim on reading. Either way the name could not survive a save and load.
    if (name.front() == '#' || name.front() == ';' || name.front() == ' ' || name.back() == ' ') return false;
    if (name.front() == '\\' || name.back() == '\\' || name.find("\\\\") != std::string_view::npos) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

// Backslash, newline, carriage return and tab get letter escapes. Any other control byte becomes
// \x and two upper-case hex digits, e.g. byte 0x01 becomes \x01. So one input byte takes at most
// four output bytes.
void AppendEscaped(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\x";
                    out += hex[u >> 4];
                    out += hex[u & 15];
                } else {
                    out += c;
                }
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses AppendEscaped and accepts hex digits of either case. It fails on a lone trailing
// backslash, an unknown escape letter or a short \x. A damaged value is then dropped rather than
// half-read.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // Both digits must lie inside the text. For a value ending in \x4, i+2 equals the
                // size and the escape fails.
                if (i + 2 >= text.size()) return false;
                int hi = HexDigit(text[i + 1]);
                int lo = HexDigit(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += char(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// from_chars accepts a leading '-' but no '+' or spaces, and fails on values outside int32_t. The
// ptr == end check rejects trailing text such as 12abc.
bool ParseInt(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool IsValidSettingName(std::string_view name) { return IsValidPath(name); }

// Reads in 8192-byte chunks and stops once the total would pass MaxFileBytes. Values were cleared
// first, so any failure leaves the store empty.
bool SettingsStore::Load() {
    values.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string text;
    char buffer[8192];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n == 0) break;
        if (text.size() + n > MaxFileBytes) {
            ok = false;
            break;
        }
        text.append(buffer, n);
    }
    // A read error ends the fread loop just like end of file, so ferror is what tells them apart.
    if (std::ferror(file)) ok = false;
    std::fclose(file);
    if (!ok) return false;
    Parse(text);
    return true;
}

bool SettingsStore::Save() const {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A folder-creation error is ignored here. WriteFileAtomically's result alone decides what
    // Save returns.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return WriteFileAtomically(path, Serialize());
}

void SettingsStore::Parse(std::string_view text) {
    // Each parse starts at the root section, and ParseLine changes it as headers go by.
    values.clear();
    std::string section;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) break;  // a last line without its newline may be cut short
        ParseLine(text.substr(0, end), section);
        text.remove_prefix(end + 1);
    }
}

void SettingsStore::ParseLine(std::string_view line, std::string& section) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Escapes may take four bytes per character of a value.
    if (line.size() > MaxNameLength + 4 * MaxValueLength + 16) return;
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';') return;
    if (trimmed.front() == '[') {
        // An unreadable section header must not let its values land in the
        // previous section, so it opens a section nothing can be read from.
        section = "\n";
        if (trimmed.back() != ']') return;
        // A header such as [ ] trims to empty and returns to the root. A name failing IsValidPath
        // keeps the unreadable marker set above.
        std::string_view name = Trim(trimmed.substr(1, trimmed.size() - 2));
        if (name.empty())
            section.clear();
        else if (IsValidPath(name))
            section = name;
        return;
    }
    // Value lines under an unreadable header are skipped until the next readable header.
    if (section == "\n") return;
    // The split is at the first '=', so a value may contain '=' but a name never can.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    std::string_view name = Trim(line.substr(0, eq));
    std::string_view rest = line.substr(eq + 1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // A value line's own name may not hold a backslash; sub-keys come only from the section. So
    // C=... under [A\B] becomes A\B\C.
    if (name.find('\\') != std::string_view::npos || !IsValidPath(name)) return;
    std::string fullName = section.empty() ? std::string(name) : section + "\\" + std::string(name);
    // Checked again because the section and the name may each fit MaxNameLength while together
    // they do not.
    if (!IsValidPath(fullName)) return;

    if (rest.substr(0, IntTag.size()) == IntTag) {
        int32_t value = 0;
        // Spaces after the number are trimmed before parsing. A number that fails to parse drops
        // the line.
        if (ParseInt(Trim(rest.substr(IntTag.size())), value)) Store(fullName, value);
    } else if (rest.substr(0, StringTag.size()) == StringTag) {
        std::string_view raw = rest.substr(StringTag.size());
        std::string value;
        // The raw text is capped before unescaping, and the result is capped again to
        // WriteString's limit. Store may still refuse a new name once MaxEntries is reached. A
        // name repeated later in the file overwrites the earlier value.
        if (raw.size() <= MaxValueLength * 4 && Unescape(raw, value) && value.size() <= MaxValueLength)
            Store(fullName, std::move(value));
    }
}

std::string SettingsStore::Serialize() const {
    std::string out = "# Qorlu settings\n";
    // Root values first: a value line after a [section] would belong to it.
    std::map<std::string_view, std::vector<std::pair<std::string_view, const Value*>>> sections;
    // The empty section name sorts before every other, so root entries are written first. The
    // string_views point into the keys of values, which this const method leaves alone.
    for (const auto& [fullName, value] : values) {
        std::string_view name = fullName;
        // Splits at the last backslash: A\B\C goes under section A\B as leaf C.
        size_t cut = name.rfind('\\');
        std::string_view section = cut == std::string_view::npos ? std::string_view() : name.substr(0, cut);
        std::string_view leaf = cut == std::string_view::npos ? name : name.substr(cut + 1);
        sections[section].emplace_back(leaf, &value);
    }
    for (const auto& [section, entries] : sections) {
        if (!section.empty()) {
            out += "\n[";
            out += section;
            out += "]\n";
        }
        for (const auto& [leaf, value] : entries) {
            out += leaf;
            out += '=';
            if (const int32_t* i = std::get_if<int32_t>(value)) {
                out += IntTag;
                // to_string writes plain decimal, which ParseInt reads back unchanged.
                out += std::to_string(*i);
            } else {
                out += StringTag;
                AppendEscaped(out, std::get<std::string>(*value));
            }
            out += '\n';
        }
    }
    return out;
}

bool SettingsStore::ReadInt(std::string_view name, int* out) const {
    // Lookup by string_view needs no temporary string because the map compares with std::less<>.
    auto it = values.find(name);
    if (it == values.end()) return false;
    // A string stored under this name makes ReadInt fail rather than convert it.
    const int32_t* i = std::get_if<int32_t>(&it->second);
    if (!i) return false;
    *out = *i;
    return true;
}

bool SettingsStore::ReadBool(std::string_view name, bool* out) const {
    int value = 0;
    if (!ReadInt(name, &value)) return false;
    *out = value != 0;
    return true;
}

bool SettingsStore::ReadString(std::string_view name, std::string* out) const {
    auto it = values.find(name);
    if (it == values.end()) return false;
    const std::string* s = std::get_if<std::string>(&it->second);
    if (!s) return false;
    *out = *s;
    return true;
}

bool SettingsStore::WriteInt(std::string_view name, int value) { return Store(name, int32_t(value)); }

bool SettingsStore::WriteString(std::string_view name, std::string_view value) {
    // The limit counts bytes before escaping, the same measure ParseLine applies after unescaping.
    if (value.size() > MaxValueLength) return false;
    return Store(name, std::string(value));
}

bool SettingsStore::Erase(std::string_view name) {
    auto it = values.find(name);
    // A missing name gives false, so SavedSettings::Erase does not save in that case.
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

bool SettingsStore::Store(std::string_view name, Value value) {
    // Every write and every parsed line passes through here, so every stored name meets
    // IsValidPath.
    if (!IsValidPath(name)) return false;
    auto it = values.find(name);
    // Replacing a value under an existing name is not limited by MaxEntries, so a full store can
    // still update values. Only new names are refused.
    if (it != values.end()) {
        it->second = std::move(value);
        return true;
    }
    if (values.size() >= MaxEntries) return false;
    values.emplace(std::string(name), std::move(value));
    return true;
}

}  // namespace Qorlu
