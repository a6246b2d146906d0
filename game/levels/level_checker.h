// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a level file written by hand or brought from elsewhere: every fault
// is named with the file, its line and what is wrong, and the file is kept
// with the faulty pieces taken out, so that it opens with the rest intact
// and the game's defaults where the faults were.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level_sheet.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

struct LevelFault {
    std::string file;
    int line = 0;  // 0 when the fault is the file's as a whole
    std::string what;

    // "level_3.xml:12: ..." as compilers and other checkers name them.
    std::string Describe() const;
};

// Whether the file is the board's own (which also gives the board size) or
// one of its difficulty files.
enum class LevelFileRole { Board, Difficulty };

struct LevelFileCheck {
    std::vector<LevelFault> faults;
    // The file without its faulty pieces; null when it is not XML at all.
    std::unique_ptr<XmlNode> kept;
};

// `file` names the file in the faults. A difficulty file is checked against
// the board (its size and look) of its board's file.
LevelFileCheck CheckLevelFile(std::string_view file, std::string_view text, LevelFileRole role,
                              const LevelBoard& board = {});

// The same for a level already parsed (one inside a shared set of levels);
// the faults name the tree's lines.
LevelFileCheck CheckLevelTree(std::string_view file, const XmlNode& root, LevelFileRole role,
                              const LevelBoard& board = {});

// The board size a board's file gives, read as the game reads it (a value
// the game does not know gives the big board); BoardOf adds the look.
BoardSize BoardSizeOf(const XmlNode& boardRoot);
LevelBoard BoardOf(const XmlNode& boardRoot);

// A whole level: the board's file and its difficulty files, each checked,
// the design read from what was kept (defaults for a file that is not XML
// at all or missing). Missing difficulty files are no fault.
struct LevelCheck {
    std::vector<LevelFault> faults;
    LevelDesign design;
    // False when the board's own file is missing or not XML at all.
    bool opened = false;
};
LevelCheck CheckLevel(const std::string& basePath);

}  // namespace Qorlu
