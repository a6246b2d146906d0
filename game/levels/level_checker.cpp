// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_checker.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "framework/pak/pak.h"
#include "framework/util/number_parse.h"
#include "game/levels/level_limits.h"
#include "game/levels/level_path.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

// Larger files are no level anyone wrote; the campaign's are about 2 KB.
constexpr size_t kMaxLevelFileBytes = 256u << 10;

// The only child elements a level may have; each counts once.
const char* kListNames[] = {"NeedBalls", "BonusSlots", "LockedBricks", "frozen_lines"};

// Checks one file, collecting faults, and builds a kept tree holding only what passed, each node
// with its source line.
class Checker {
public:
    Checker(std::string_view file, LevelFileRole role, const LevelBoard& board)
        : file(file), role(role), board(board) {}

    void Fault(int line, std::string what) { faults.push_back({file, line, std::move(what)}); }

    // A wrong root name is reported, but checking goes on and the kept root keeps that name.
    // Attributes are checked one by one, then as min/max pairs, then the child lists.
    std::unique_ptr<XmlNode> Check(const XmlNode& root) {
        auto kept = std::make_unique<XmlNode>(root.name);
        kept->line = root.line;
        if (root.name != "level") Fault(root.line, "the root element is <" + root.name + ">, a level's is <level>");
        std::vector<const XmlAttr*> accepted = CheckRootAttributes(root);
        DropCrossedPairs(accepted);
        for (const XmlAttr* attr : accepted) kept->AddAttr(attr->name, attr->value)->line = attr->line;
        CheckLists(root, *kept);
        return kept;
    }

    std::vector<LevelFault> faults;

private:
    // The root's attributes that are good on their own, in file order.
    std::vector<const XmlAttr*> CheckRootAttributes(const XmlNode& root) {
        // The order of tests matters: the name set is filled before the range test, so if a first
        // value is out of range and a second copy follows, the first fails its range and the
        // second is refused as a duplicate, and neither is kept.
        std::vector<const XmlAttr*> accepted;
        std::set<std::string> names;
        for (int i = 0; i < root.AttrCount(); ++i) {
            const XmlAttr& attr = *root.AttrAt(i);
            const LevelValueRange* range = FindLevelRange(attr.name);
            if (!range) {
                Fault(attr.line, "unknown key \"" + attr.name + "\"");
            } else if (range->baseFileOnly && role == LevelFileRole::Difficulty) {
                Fault(attr.line, "\"" + attr.name + "\" counts only in the board's own file, not in a difficulty's");
            } else if (!names.insert(attr.name).second) {
                Fault(attr.line, "\"" + attr.name + "\" is given twice; the first counts");
            } else if (!LevelValueWithin(*range, attr.value)) {
                Fault(attr.line,
                      "\"" + attr.name + "\" is \"" + attr.value + "\"; the game plays " + DescribeRange(*range));
            } else if (attr.name == std::string("start_tip") && !ParseStartTip(attr.value)) {
                Fault(attr.line, "\"start_tip\" is \"" + attr.value + "\"; it takes four words: text, x, y, arrow");
            } else {
                accepted.push_back(&attr);
            }
        }
        return accepted;
    }

    // A minimum above its maximum: both go, and the level plays with the
    // pair the game had before it.
    void DropCrossedPairs(std::vector<const XmlAttr*>& accepted) {
        auto find = [&](const char* key) {
            return std::find_if(accepted.begin(), accepted.end(),
                                [&](const XmlAttr* attr) { return attr->name == key; });
        };
        // A pair is judged only when both halves were accepted alone; equal values pass.
        for (const LevelRangePair& pair : LevelRangePairs()) {
            const auto low = find(pair.lowKey);
            const auto high = find(pair.highKey);
            if (low == accepted.end() || high == accepted.end()) continue;
            if (ParseFloat((*low)->value) <= ParseFloat((*high)->value)) continue;
            Fault((*high)->line, std::string("\"") + pair.highKey + "\" is below \"" + pair.lowKey + "\"");
            // The later iterator is erased first; erasing the earlier one first would shift the
            // vector and leave the later iterator pointing past the wrong element.
            accepted.erase(std::max(low, high));
            accepted.erase(std::min(low, high));
        }
    }

    // Unknown and repeated lists are reported and skipped. A known list always gets a kept node,
    // even if all its entries fail.
    void CheckLists(const XmlNode& root, XmlNode& kept) {
        std::set<std::string> seen;
        for (int i = 0; i < root.ChildCount(); ++i) {
            const XmlNode& list = *root.ChildAt(i);
            const bool known = std::any_of(std::begin(kListNames), std::end(kListNames),
                                           [&](const char* name) { return list.name == name; });
            if (!known) {
                Fault(list.line, "unknown element <" + list.name + ">");
                continue;
            }
            if (!seen.insert(list.name).second) {
                Fault(list.line, "<" + list.name + "> is given twice; the first counts");
                continue;
            }
            XmlNode* keptList = kept.NewChild(list.name);
            keptList->line = list.line;
            if (list.name == "NeedBalls") CheckNeedBalls(list, *keptList);
            if (list.name == "BonusSlots") CheckBonusSlots(list, *keptList);
            if (list.name == "LockedBricks") CheckLockedBricks(list, *keptList);
            if (list.name == "frozen_lines") CheckFrozenLines(list, *keptList);
        }
    }

    // Each colour must name a basket, appear once and carry a count in range. A kept entry is
    // rebuilt with only color and count, so other attributes are dropped. A missing count is
    // reported at the entry's line.
    void CheckNeedBalls(const XmlNode& list, XmlNode& kept) {
        std::set<std::string> colours;
        for (int i = 0; i < list.ChildCount(); ++i) {
            const XmlNode& entry = *list.ChildAt(i);
            const XmlAttr* colour = entry.Attr("color");
            const XmlAttr* count = entry.Attr("count");
            const std::vector<std::string>& baskets = BasketColours();
            if (!colour) {
                Fault(entry.line, "a ball without \"color\"");
            } else if (std::find(baskets.begin(), baskets.end(), colour->value) == baskets.end()) {
                Fault(colour->line, "colour \"" + colour->value +
                                        "\" has no basket: its balls would fall with nowhere to go (the baskets are "
                                        "red, green, blue and yellow)");
            } else if (!colours.insert(colour->value).second) {
                Fault(colour->line, "colour \"" + colour->value + "\" is given twice; only the first is kept");
            } else if (!count || !LevelValueWithin(NeedBallsCountRange(), count->value)) {
                Fault(count ? count->line : entry.line,
                      "the count of \"" + colour->value + "\" is \"" + (count ? count->value : std::string()) +
                          "\"; the game plays " + DescribeRange(NeedBallsCountRange()));
            } else {
                XmlNode* ball = kept.NewChild(entry.name);
                ball->line = entry.line;
                ball->AddAttr("color", colour->value);
                ball->AddAttr("count", count->value);
            }
        }
    }

    void CheckBonusSlots(const XmlNode& list, XmlNode& kept) {
        // The slot count comes from the board size; entries past it are dropped.
        const int slots = BoardSlotCount(board.size);
        const std::vector<std::string>& spells = SlotSpellNames();
        for (int i = 0; i < list.ChildCount(); ++i) {
            const XmlNode& entry = *list.ChildAt(i);
            // A slot is known by its place, so a faulty one stays as a bare
            // entry: the slot then keeps the board's own spell.
            if (i >= slots) {
                Fault(entry.line,
                      "slot " + std::to_string(i + 1) + " is beyond the board's " + std::to_string(slots) + " slots");
                continue;
            }
            XmlNode* slot = kept.NewChild(entry.name);
            slot->line = entry.line;
            const XmlAttr* name = entry.Attr("name");
            if (!name) continue;
            if (std::find(spells.begin(), spells.end(), name->value) == spells.end())
                Fault(name->line, "slot " + std::to_string(i + 1) + " holds \"" + name->value + "\", no spell");
            else
                slot->AddAttr("name", name->value);
        }
    }

    // A missing x or y is reported as a lock with no brick. Duplicates are judged by the parsed
    // cell, so "3" and "03" lock the same brick, while the kept entry keeps the original text.
    void CheckLockedBricks(const XmlNode& list, XmlNode& kept) {
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < list.ChildCount(); ++i) {
            const XmlNode& entry = *list.ChildAt(i);
            const XmlAttr* x = entry.Attr("x");
            const XmlAttr* y = entry.Attr("y");
            const int column = x ? ParseInt(x->value) : -1;
            const int row = y ? ParseInt(y->value) : -1;
            if (!x || !y || !BoardHasBrick(board.size, column, row, board.look.bottomBrickRowsLeftOut)) {
                Fault(entry.line, "a lock at column \"" + (x ? x->value : std::string()) + "\", row \"" +
                                      (y ? y->value : std::string()) + "\" where the board has no brick");
            } else if (!cells.insert({column, row}).second) {
                Fault(entry.line, "the brick at column " + x->value + ", row " + y->value + " is locked twice");
            } else {
                XmlNode* brick = kept.NewChild(entry.name);
                brick->line = entry.line;
                brick->AddAttr("x", x->value);
                brick->AddAttr("y", y->value);
            }
        }
    }

    void CheckFrozenLines(const XmlNode& lines, XmlNode& kept) {
        for (int i = 0; i < lines.AttrCount(); ++i) {
            const XmlAttr& attr = *lines.AttrAt(i);
            const int row = ParseInt(attr.value);
            // The value must read back exactly as the row it parses to, so "03" is refused even
            // though it names row 3.
            if (!BoardHasRow(board.size, row, board.look.bottomBrickRowsLeftOut) || std::to_string(row) != attr.value)
                Fault(attr.line, "frozen row \"" + attr.value + "\" is none of the board's rows");
            else
                kept.AddAttr(attr.name, attr.value)->line = attr.line;
        }
        // Only one fault, at the first child, however many children there are.
        if (lines.ChildCount() > 0) Fault(lines.ChildAt(0)->line, "<frozen_lines> takes its rows as attributes");
    }

    std::string file;
    LevelFileRole role;
    // A copy, so the checker never depends on the caller's board living on.
    LevelBoard board;
};

// Only '/' separates folders here.
std::string FileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A line of 0 or less is left out, as for faults about a whole file.
std::string LevelFault::Describe() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
}

LevelFileCheck CheckLevelFile(std::string_view file, std::string_view text, LevelFileRole role,
                              const LevelBoard& board) {
    LevelFileCheck check;
    std::string error;
    int errorLine = 0;
    std::unique_ptr<XmlNode> root;
    // The size cap is applied before parsing. An oversized text keeps errorLine 0, so its fault
    // names no line.
    if (text.size() > kMaxLevelFileBytes)
        error = "larger than a level can be";
    else
        root = ParseXml(text, &error, &errorLine);
    if (!root) {
        check.faults.push_back({std::string(file), errorLine, "not a level file: broken XML (" + error + ")"});
        return check;
    }
    return CheckLevelTree(file, *root, role, board);
}

LevelFileCheck CheckLevelTree(std::string_view file, const XmlNode& root, LevelFileRole role, const LevelBoard& board) {
    LevelFileCheck check;
    // A board file is checked against the board read from its own unfiltered root; a difficulty
    // file is checked against the board passed in.
    Checker checker(file, role, role == LevelFileRole::Board ? BoardOf(root) : board);
    check.kept = checker.Check(root);
    check.faults = std::move(checker.faults);
    return check;
}

BoardSize BoardSizeOf(const XmlNode& boardRoot) {
    LevelSettings settings;
    ReadBoardSize(boardRoot, settings);
    return settings.boardSize;
}

LevelBoard BoardOf(const XmlNode& boardRoot) {
    LevelBoard board{BoardSizeOf(boardRoot), {}};
    ReadBoardLook(boardRoot, board.look);
    return board;
}

// The base file must exist. The difficulty files 0 and 2 are optional: one that is missing stays
// silent, but one that exists and cannot be read, or is over the cap, is reported. The lambda
// reads result.design when it is called, so the variants are checked against the board set from
// the base file's kept tree.
LevelCheck CheckLevel(const std::string& basePath) {
    LevelCheck result;
    auto checkFile = [&](const std::string& path, LevelFileRole role, bool required) -> std::unique_ptr<XmlNode> {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes, kMaxLevelFileBytes)) {
            std::error_code error;
            const bool there = std::filesystem::exists(path, error);
            if (required || there)
                result.faults.push_back(
                    {FileName(path), 0, there ? "unreadable, or larger than a level can be" : "missing or unreadable"});
            return nullptr;
        }
        // The bytes are viewed as text, not copied; the view lives only as long as bytes.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        LevelFileCheck check = CheckLevelFile(FileName(path), text, role, result.design.Board());
        for (LevelFault& fault : check.faults) result.faults.push_back(std::move(fault));
        return std::move(check.kept);
    };
    std::unique_ptr<XmlNode> board = checkFile(basePath, LevelFileRole::Board, true);
    // With no base file nothing else is read, and opened stays false.
    if (!board) return result;
    result.opened = true;
    const LevelBoard boardOfLevel = BoardOf(*board);
    result.design.boardSize = boardOfLevel.size;
    result.design.look = boardOfLevel.look;
    // The sheets are indexed by difficulty, and the base file fills the middle one.
    result.design.sheets[1] = ReadLevelSheet(*board);
    for (int difficulty : {0, 2}) {
        std::unique_ptr<XmlNode> variant =
            checkFile(DifficultyVariantPath(basePath, difficulty), LevelFileRole::Difficulty, false);
        if (variant) result.design.sheets[difficulty] = ReadLevelSheet(*variant);
    }
    return result;
}

}  // namespace Qorlu
