// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_set.h"

#include <set>

#include "framework/util/number_parse.h"
#include "game/levels/level_writer.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

// The order follows the sheet indices: 0 is easy, 1 is normal, 2 is hard.
constexpr const char* kDifficultyElements[kDifficultyCount] = {"easy", "normal", "hard"};

std::string MagicLine() { return std::string(kLevelSetMagic) + " " + std::to_string(kLevelSetVersion); }

LevelSetRead Refuse(LevelSetRefusal refusal, std::string detail) {
    LevelSetRead read;
    read.refusal = refusal;
    read.detail = std::move(detail);
    return read;
}

// The version on the magic line, or -1 when the line is not ours.
int MagicVersion(std::string_view line) {
    // A CRLF file is accepted by dropping the '\r' before comparing.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view magic = kLevelSetMagic;
    // The line must hold the magic, exactly one space and at least one more character.
    if (line.substr(0, magic.size()) != magic || line.size() <= magic.size() + 1 || line[magic.size()] != ' ')
        return -1;
    const std::string_view number = line.substr(magic.size() + 1);
    // Allowing at most six digits keeps ParseInt within int, so "1234567" is refused as not ours.
    if (number.size() > 6) return -1;
    for (char c : number)
        if (c < '0' || c > '9') return -1;
    return ParseInt(number);
}

// One entry's three files; false (with faults) when any is faulty.
bool ReadEntry(std::string_view file, const XmlNode& entry, NamedLevel& level, std::vector<LevelFault>& faults) {
    // `faults` is shared with the other entries, so this entry's faults are the ones after
    // `before`.
    const size_t before = faults.size();
    auto fault = [&](int line, std::string what) {
        faults.push_back({std::string(file), line, "level \"" + level.name + "\": " + what});
    };
    for (int i = 0; i < entry.ChildCount(); ++i) {
        const std::string& name = entry.ChildAt(i)->name;
        if (name != "easy" && name != "normal" && name != "hard")
            fault(entry.ChildAt(i)->line, "unknown element <" + name + ">");
    }
    const XmlNode* wrappers[kDifficultyCount];
    for (int d = 0; d < kDifficultyCount; ++d) {
        wrappers[d] = entry.Child(kDifficultyElements[d]);
        // This guarantees that ChildAt(0) below exists and is the only child.
        if (wrappers[d] && (wrappers[d]->ChildCount() != 1 || wrappers[d]->AttrCount() != 0))
            fault(wrappers[d]->line,
                  std::string("<") + kDifficultyElements[d] + "> holds one <level> and nothing else");
    }
    // Without a board the other sheets cannot be checked, so reading stops here.
    if (!wrappers[1]) {
        fault(entry.line, "no <normal> level, which gives the board");
        return false;
    }
    // Structural faults stop the content checks, which rely on each wrapper having exactly one
    // child.
    if (faults.size() > before) return false;
    // Normal goes first so that its board is set in level.design before Board() is passed when
    // checking easy and hard.
    for (int d : {1, 0, 2}) {
        if (!wrappers[d]) continue;
        const XmlNode& root = *wrappers[d]->ChildAt(0);
        const LevelFileRole role = d == 1 ? LevelFileRole::Board : LevelFileRole::Difficulty;
        LevelFileCheck check = CheckLevelTree(file, root, role, level.design.Board());
        for (LevelFault& f : check.faults) fault(f.line, std::string(kDifficultyElements[d]) + ": " + f.what);
        // Without a kept tree the sheet keeps its default, and the faults already recorded refuse
        // the entry.
        if (!check.kept) continue;
        if (d == 1) {
            const LevelBoard board = BoardOf(*check.kept);
            level.design.boardSize = board.size;
            level.design.look = board.look;
        }
        level.design.sheets[d] = ReadLevelSheet(*check.kept);
    }
    // The result is true only when none of the three sheets added a fault.
    return faults.size() == before;
}

}  // namespace

namespace {

// Well-formed UTF-8 (no overlong forms or stray bytes), so that a name shows
// as the letters its maker typed.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // C0, C1 and F5 to FF can never start a sequence; for example, "é" is C3 A9, which has
        // length 2.
        const size_t length = lead < 0x80                    ? 1
                              : lead >= 0xC2 && lead <= 0xDF ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        // A sequence cut off by the end of the text is refused.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        const unsigned char second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        // These reject overlong three- and four-byte forms (E0, F0), surrogates (ED) and code
        // points past U+10FFFF (F4).
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

bool IsGoodLevelName(std::string_view name) {
    if (name.empty() || name.size() > kMaxLevelNameBytes || !IsUtf8(name)) return false;
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // An ASCII first byte must be a letter or digit, so " x" and "-x" fail while a name starting
    // with "É" passes.
    if (!plain(name[0]) && static_cast<unsigned char>(name[0]) < 0x80) return false;
    if (name.back() == ' ') return false;
    for (unsigned char c : name)
        if (!plain(c) && c != ' ' && c != '-' && c < 0x80) return false;
    return true;
}

std::string FormatLevelSet(const std::vector<NamedLevel>& levels) {
    XmlNode root("level_set");
    for (const NamedLevel& level : levels) {
        XmlNode* entry = root.NewChild("entry");
        entry->AddAttr("name", level.name);
        for (int d = 0; d < kDifficultyCount; ++d) {
            std::optional<LevelBoard> board;
            // Only the normal sheet carries the board, matching the Board role that ReadEntry
            // checks it under.
            if (d == 1) board = level.design.Board();
            entry->NewChild(kDifficultyElements[d])->AttachChild(WriteLevelSheet(level.design.sheets[d], board));
        }
    }
    // The first line is the magic line, for example "Qorlu level set 1".
    return MagicLine() + "\n" + FormatXml(root);
}

LevelSetRead ReadLevelSet(std::string_view file, std::string_view text) {
    // The size is checked before any parsing, so an oversized file costs no XML work.
    if (text.size() > kMaxLevelSetBytes)
        return Refuse(LevelSetRefusal::TooLarge, "larger than " + std::to_string(kMaxLevelSetBytes) + " bytes");
    const size_t lineEnd = text.find('\n');
    // When there is no newline, substr takes the whole text, so a file of only the magic line
    // still gets its version read.
    const int version = MagicVersion(text.substr(0, lineEnd));
    if (version < 0) return Refuse(LevelSetRefusal::NotALevelSet, "its first line is not \"" + MagicLine() + "\"");
    if (version > kLevelSetVersion)
        return Refuse(LevelSetRefusal::NewerVersion, "format " + std::to_string(version) + ", this game reads up to " +
                                                         std::to_string(kLevelSetVersion));
    // A known magic line followed by nothing is refused as damaged rather than as not a level set.
    if (lineEnd == std::string_view::npos) return Refuse(LevelSetRefusal::Damaged, "nothing after the first line");

    // The first line stays a line, so that the parser's lines are the file's.
    std::string error;
    int errorLine = 0;
    std::unique_ptr<XmlNode> root = ParseXml(std::string(text.substr(lineEnd)), &error, &errorLine);
    if (!root) return Refuse(LevelSetRefusal::Damaged, error);
    if (root->name != "level_set") return Refuse(LevelSetRefusal::Damaged, "the document is no <level_set>");
    // The entry count is checked before any entry is read.
    if (size_t(root->ChildCount()) > kMaxLevelsInSet)
        return Refuse(LevelSetRefusal::TooLarge, "more than " + std::to_string(kMaxLevelsInSet) + " levels");

    LevelSetRead read;
    std::set<std::string> names;
    for (int i = 0; i < root->ChildCount(); ++i) {
        const XmlNode& entry = *root->ChildAt(i);
        NamedLevel level;
        const XmlAttr* name = entry.Attr("name");
        // A missing name becomes empty, which IsGoodLevelName refuses.
        level.name = name ? name->value : std::string();
        if (entry.name != "entry") {
            read.faults.push_back({std::string(file), entry.line, "unknown element <" + entry.name + ">"});
        } else if (!IsGoodLevelName(level.name)) {
            read.faults.push_back({std::string(file), entry.line,
                                   "\"" + level.name +
                                       "\" is no level name (letters, digits, spaces and '-', at most " +
                                       std::to_string(kMaxLevelNameBytes) + " bytes)"});
        } else if (!names.insert(level.name).second) {
            read.faults.push_back({std::string(file), entry.line, "the level \"" + level.name + "\" is in it twice"});
        } else if (ReadEntry(file, entry, level, read.faults)) {
            read.levels.push_back(std::move(level));
        }
    }
    // A set that holds nothing is damaged, not faulty.
    if (read.levels.empty() && read.faults.empty()) return Refuse(LevelSetRefusal::Damaged, "it holds no level");
    if (!read.faults.empty()) {
        read.refusal = LevelSetRefusal::FaultyLevel;
        read.detail = std::to_string(read.faults.size()) + " fault(s) in its levels";
        // Any single fault drops every level, so nothing from a faulty set is imported.
        read.levels.clear();
    }
    return read;
}

}  // namespace Qorlu
