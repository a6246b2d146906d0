// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-written part of the data pack: texts, dialogs, stories, the
// spell book, the settings with the world-map markers and the screen files.
// They live in the source tree under content/data/ as UTF-8 files and land
// under data/ in the forms the game reads: XML in Windows-1251 with its
// declaration, the text files in UTF-16.

#include <memory>
#include <string>
#include <string_view>

#include "game/xml/xml_node.h"
#include "tools/assetgen/asset_context.h"

namespace Qorlu {

// content/ of the source tree this generator was built from.
std::string DefaultContentDir();

// Converts every file below contentDir/data into the same place below the
// output folder. Anything it cannot convert faithfully (malformed UTF-8 or
// XML, a character Windows-1251 lacks, a faulty game-text line, a file kind
// it does not know) fails the run with a message naming the file.
bool WriteContent(const AssetContext& ctx, const std::string& contentDir = DefaultContentDir());

// The tree of a UTF-8 XML document with every name and value re-encoded in
// Windows-1251; null with the reason in error when it does not parse or a
// character has no Windows-1251 code.
std::unique_ptr<XmlNode> ParseUtf8XmlAsCp1251(std::string_view document, std::string& error);

}  // namespace Qorlu
