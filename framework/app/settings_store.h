// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings: typed values under names, kept in a small text file.
//
// A name may contain backslashes; the part before the last one is a sub-key,
// written as a [section]. Each value line is `name=int:<decimal>` or
// `name=str:<text>` (backslash escapes for control characters), so that a
// value read as an integer must have been written as one. Reading is lenient
// line by line: a line that does not parse, or a last line without its
// newline (a cut-off write), is skipped and that value keeps its default.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Qorlu {

class SettingsStore {
public:
    // Bounds on what a settings file may hold; anything beyond is ignored.
    static constexpr size_t MaxFileBytes = 1u << 20;
    static constexpr size_t MaxNameLength = 256;
    static constexpr size_t MaxValueLength = 16u << 10;
    static constexpr size_t MaxEntries = 4096;

    SettingsStore() = default;
    explicit SettingsStore(std::string filePath) : path(std::move(filePath)) {}

    const std::string& Path() const { return path; }

    // Replaces the contents with the file's. False (and empty) when the file
    // is missing, unreadable or larger than MaxFileBytes.
    bool Load();
    // Writes crash-safely, creating the folder when needed.
    bool Save() const;

    void Parse(std::string_view text);
    std::string Serialize() const;

    bool ReadInt(std::string_view name, int* out) const;
    // Booleans are stored as integers 0 and 1; any non-zero integer reads as true.
    bool ReadBool(std::string_view name, bool* out) const;
    bool ReadString(std::string_view name, std::string* out) const;

    // False when the name cannot be stored (empty, too long, or holding a
    // character that would break the line format) or the store is full.
    bool WriteInt(std::string_view name, int value);
    bool WriteBool(std::string_view name, bool value) { return WriteInt(name, value ? 1 : 0); }
    bool WriteString(std::string_view name, std::string_view value);
    bool Erase(std::string_view name);

    size_t Count() const { return values.size(); }

private:
    using Value = std::variant<int32_t, std::string>;

    bool Store(std::string_view name, Value value);
    void ParseLine(std::string_view line, std::string& section);

    std::string path;
    // Full names ("Sub\\Name") in sorted order, which also groups the sections.
    std::map<std::string, Value, std::less<>> values;
};

// Whether `name` can be stored as a value name (sub-keys included).
bool IsValidSettingName(std::string_view name);

}  // namespace Qorlu
