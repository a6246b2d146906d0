// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-level dialog files of "data/dialogs/": the root element's
// attributes say how the dialog looks, and each child element, in document
// order, is one page whose "text" names a game text. Every piece is
// optional; a file that cannot be read gives a dialog without pages.

#include <optional>
#include <string>
#include <vector>

namespace Qorlu {

class XmlNode;

// A name placed at a point: the "draw_image" picture or the "arrow".
struct PlacedName {
    std::string name;
    int x = 0;
    int y = 0;
};

struct DialogFile {
    static constexpr int kDefaultPosY = 216;
    // A hostile file may hold thousands of children; no dialog of the game
    // needs more pages than a player would read.
    static constexpr size_t kMaxPages = 64;

    bool big = false;
    // "need_draw_bottle" or "need_draw_bottle_2" switch on the bottle.
    std::string marker;
    std::optional<PlacedName> drawImage;
    int posY = kDefaultPosY;
    std::optional<PlacedName> arrow;
    // -1 for a page without a text.
    std::vector<int> pageTexts;
};

DialogFile ReadDialogFile(const XmlNode& root);
// Null tree (missing, unreadable or malformed file): no pages.
DialogFile LoadDialogFile(const std::string& path);

// "name x y" with runs of spaces as one separator; nothing unless there are
// exactly three words.
std::optional<PlacedName> ParsePlacedName(const std::string& value);

}  // namespace Qorlu
