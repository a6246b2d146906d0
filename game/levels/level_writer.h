// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a level back into the campaign's own file format: the board's file
// (its size and the normal difficulty) and one file for easy and for hard.
// Reading what it writes gives the same level (ReadLevelSheet,
// ReadLevelDesign). A value equal to what an absent attribute gives is left
// out, so the files stay as short as hand-written ones.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level_sheet.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

// The root element of one level-wide file; the board's size and look go
// only into the board's own file, the look only where it has one.
std::unique_ptr<XmlNode> WriteLevelSheet(const LevelSheet& sheet, std::optional<LevelBoard> board = std::nullopt);

// The three files' texts, easy, normal (the board's file) and hard.
struct LevelFileTexts {
    std::string easy;
    std::string normal;
    std::string hard;
};
LevelFileTexts FormatLevelDesign(const LevelDesign& design);

// Writes the three files beside each other (basePath and the names
// DifficultyVariantPath gives), replaced as one group the way the player
// files are: whenever the program dies, the level is afterwards all old or
// all new, once RecoverLevelDesign has run. False when the files could not
// be written.
bool SaveLevelDesign(const std::string& basePath, const LevelDesign& design);
// Finishes or drops a save of the level that was cut short; readers call it
// before reading the level's files.
void RecoverLevelDesign(const std::string& basePath);
// The files of the level: easy, normal (basePath) and hard.
std::vector<std::string> LevelDesignFiles(const std::string& basePath);

// The shortest decimal text that reads back as exactly this value.
std::string FormatLevelNumber(float value);

}  // namespace Qorlu
