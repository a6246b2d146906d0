// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/dialog_file.h"

#include <sstream>

#include "framework/util/number_parse.h"
#include "game/xml/xml_attr_read.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

namespace {

// Any other marker value is dropped, so no bottle is drawn.
constexpr const char* kBottleMarker = "need_draw_bottle";
constexpr const char* kHealthBottleMarker = "need_draw_bottle_2";

std::optional<PlacedName> ReadPlaced(const XmlNode& root, const char* attr) {
    std::string value;
    // A missing attribute gives nothing, and so does a value ParsePlacedName refuses.
    if (!ReadAttr(root, attr, value)) return std::nullopt;
    return ParsePlacedName(value);
}

}  // namespace

std::optional<PlacedName> ParsePlacedName(const std::string& value) {
    std::istringstream words(value);
    std::string name, x, y, extra;
    // "arrow_1 120 40" gives three words; "arrow_1 120" or a fourth word gives nothing.
    if (!(words >> name >> x >> y) || (words >> extra)) return std::nullopt;
    return PlacedName{name, ParseInt(x), ParseInt(y)};
}

DialogFile ReadDialogFile(const XmlNode& root) {
    DialogFile file;
    ReadAttr(root, "big_dialog", file.big);
    // The attribute's name is spelled so in every dialog file.
    std::string marker;
    if (ReadAttr(root, "specail_marker", marker) && (marker == kBottleMarker || marker == kHealthBottleMarker))
        file.marker = marker;
    file.drawImage = ReadPlaced(root, "draw_image");
    ReadAttr(root, "pos_y", file.posY);
    file.arrow = ReadPlaced(root, "arrow");
    // Children past 64 are ignored; a child without "text" keeps -1.
    for (int i = 0; i < root.ChildCount() && file.pageTexts.size() < DialogFile::kMaxPages; ++i) {
        int text = -1;
        ReadAttr(*root.ChildAt(i), "text", text);
        file.pageTexts.push_back(text);
    }
    return file;
}

DialogFile LoadDialogFile(const std::string& path) {
    const std::unique_ptr<XmlNode> root = LoadXmlFile(path, XmlPresence::Required);
    // A null tree gives an empty file: posY 216 and no pages, which CDialog::Update reports as
    // closed on its first call.
    return root ? ReadDialogFile(*root) : DialogFile{};
}

}  // namespace Qorlu
