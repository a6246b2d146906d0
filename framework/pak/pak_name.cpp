// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/pak/pak_name.h"

#include <unistd.h>

#include <vector>

namespace Qorlu {

namespace {

// Both slash kinds count as separators, so Unix and Windows spellings of a path normalise alike.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Absolute means a leading separator or an ASCII drive letter followed by a colon, as in "C:".
// Only the raw name is tested, before any collapsing.
bool IsAbsolute(std::string_view name) {
    if (!name.empty() && IsSeparator(name[0])) return true;
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

std::string CollapseAndUpperCase(std::string_view name) {
    const bool leadingSeparator = !name.empty() && IsSeparator(name[0]);
    const bool trailingSeparator = !name.empty() && IsSeparator(name.back());

    std::vector<std::string_view> components;
    size_t start = 0;
    while (start < name.size()) {
        size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        const std::string_view component = name.substr(start, end - start);
        // ".." removes the component before it unless there is none or that one is itself "..", so
        // leading ".." components are kept: "../../a" stays "..\..\A". Empty components from
        // doubled separators are dropped.
        if (component == ".." && !components.empty() && components.back() != "..")
            components.pop_back();
        else if (!component.empty())
            components.push_back(component);
        start = end + 1;
    }

    std::string result = leadingSeparator ? "\\" : "";
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) result += '\\';
        result += components[i];
    }
    // A trailing separator survives only when some component does, so "/" alone becomes one
    // backslash through the leading flag.
    if (trailingSeparator && !components.empty()) result += '\\';
    // Upper-casing is ASCII only; other bytes, UTF-8 included, pass unchanged.
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return result;
}

}  // namespace

std::string NormalisePakName(std::string_view name, std::string_view currentDir) {
    std::string normal = CollapseAndUpperCase(name);
    if (IsAbsolute(name) && !currentDir.empty()) {
        std::string prefix = CollapseAndUpperCase(currentDir);
        if (prefix.empty() || prefix.back() != '\\') prefix += '\\';
        // Worked: working folder "/home/u/game" and name "/home/u/game/data/a.pak" give
        // "\HOME\U\GAME\DATA\A.PAK" and prefix "\HOME\U\GAME\", leaving "DATA\A.PAK". A name equal
        // to the folder itself, or outside it, stays absolute.
        if (normal.size() > prefix.size() && normal.compare(0, prefix.size(), prefix) == 0)
            normal.erase(0, prefix.size());
    }
    return normal;
}

std::string NormalisePakName(std::string_view name) {
    if (!IsAbsolute(name)) return NormalisePakName(name, {});
    // Relative names never call getcwd. A working folder that does not fit 4096 bytes or cannot be
    // read leaves the name unstripped.
    std::string currentDir(4096, '\0');
    if (!getcwd(currentDir.data(), currentDir.size())) return NormalisePakName(name, {});
    // getcwd ends the path with a NUL; cutting there drops the unused rest of the buffer.
    currentDir.resize(currentDir.find('\0'));
    return NormalisePakName(name, currentDir);
}

bool MatchesPakPattern(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    // A pattern without "*" matches nothing, and only its first "*" splits it.
    if (star == std::string_view::npos) return false;
    const std::string_view prefix = pattern.substr(0, star);
    const std::string_view suffix = pattern.substr(star + 1);
    if (!name.starts_with(prefix)) return false;
    if (suffix.empty() || suffix == ".*") return true;
    // The length test stops prefix and suffix from sharing bytes: "AB*BC" does not match "ABC",
    // although that name starts with "AB" and ends with "BC".
    return name.size() >= prefix.size() + suffix.size() && name.ends_with(suffix);
}

size_t PakPatternFolderLength(std::string_view pattern) {
    // Worked: "DATA\LEVELS\*.XML" has "DATA\LEVELS\" before the star, its last backslash at index
    // 11, so 12; "*.XML" gives 0. Without a star the whole pattern is searched.
    const size_t lastSeparator = pattern.substr(0, pattern.find('*')).rfind('\\');
    return lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
}

}  // namespace Qorlu
