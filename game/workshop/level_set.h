// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file players pass levels around in: one level or a set of them in one
// file. Its first line names the format and its version,
//
//     Qorlu level set 1
//
// and the rest is an XML document:
//
//     <level_set>
//       <entry name="Ice cave">
//         <easy><level .../></easy>
//         <normal><level board_size="small" ...>...</level></normal>
//         <hard><level .../></hard>
//       </entry>
//     </level_set>
//
// Each <level> is exactly what the level's file of that difficulty holds in
// the campaign's format. A later version of the format counts up the number
// on the first line; a reader refuses a version it does not know rather
// than guess.

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level_checker.h"
#include "game/levels/level_sheet.h"

namespace Qorlu {

inline constexpr const char* kLevelSetMagic = "Qorlu level set";
inline constexpr int kLevelSetVersion = 1;
// Refused above these: no one shares more, and a reader must not be made to
// hold a file of any size.
inline constexpr size_t kMaxLevelSetBytes = 4u << 20;
inline constexpr size_t kMaxLevelsInSet = 200;

struct NamedLevel {
    std::string name;
    LevelDesign design;
    bool operator==(const NamedLevel&) const = default;
};

std::string FormatLevelSet(const std::vector<NamedLevel>& levels);

// Why a file was refused as a whole.
enum class LevelSetRefusal {
    None,
    NotALevelSet,  // no magic line: some other file
    NewerVersion,  // made by a later Qorlu
    Damaged,       // the magic line is there, the rest does not read
    FaultyLevel,   // a level in it has faults (listed)
    TooLarge,
};

struct LevelSetRead {
    LevelSetRefusal refusal = LevelSetRefusal::None;
    // For a refusal: what exactly, in English, for a log or a details line.
    std::string detail;
    std::vector<LevelFault> faults;
    std::vector<NamedLevel> levels;
};

// `file` names the file in faults. Every level is checked as a level file;
// a set with any fault is refused whole, so that an import never brings in
// a level that differs from what its maker made.
LevelSetRead ReadLevelSet(std::string_view file, std::string_view text);

// A name a level can be stored and shared under: 1 to 40 bytes of letters
// (any language's, in UTF-8), digits, spaces and hyphens, starting with a
// letter or digit. No '_' (the game derives a level's number from the text
// after the last one), no '/' or '.', nothing that could leave the levels
// folder.
bool IsGoodLevelName(std::string_view name);
inline constexpr size_t kMaxLevelNameBytes = 40;

}  // namespace Qorlu
