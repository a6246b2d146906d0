// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/banners.h"

#include <algorithm>

#include "framework/util/number_parse.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

std::vector<BannerLetter> LoadStrip(const std::string& path, float& bannerY) {
    std::unique_ptr<XmlNode> root = LoadXmlFile(path, XmlPresence::Required);
    // A null root from LoadXmlFile becomes an empty strip, and bannerY is left as it was.
    return root ? ReadBannerStrip(*root, bannerY) : std::vector<BannerLetter>();
}

}  // namespace

std::vector<BannerLetter> ReadBannerStrip(const XmlNode& root, float& bannerY) {
    if (const XmlAttr* posY = root.Attr("pos_y")) bannerY = ParseFloat(posY->value);
    std::vector<BannerLetter> letters;
    // The clamp bounds the loop. Each index below ChildCount is dereferenced without a null check.
    int count = std::min(root.ChildCount(), int(kMaxBannerLetters));
    for (int i = 0; i < count; ++i) {
        const XmlNode& child = *root.ChildAt(i);
        BannerLetter letter;
        // A child without "name" keeps an empty image path, and one without "width" advances by 0,
        // but either still takes its place in the strip.
        if (const XmlAttr* name = child.Attr("name")) letter.name = name->value;
        if (const XmlAttr* width = child.Attr("width")) letter.width = ParseFloat(width->value);
        letters.push_back(std::move(letter));
    }
    return letters;
}

Banners LoadBanners(const std::string& winPath, const std::string& startPath) {
    Banners banners;
    // Both strips write into the same bannerY, so whichever file is read last decides the
    // position. If neither file has "pos_y", kDefaultBannerY stays.
    banners.win = LoadStrip(winPath, banners.bannerY);
    banners.start = LoadStrip(startPath, banners.bannerY);
    return banners;
}

}  // namespace Qorlu
