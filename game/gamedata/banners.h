// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter strips of the level start and level won banners, from
// "data/start_images.xml" and "data/win_images.xml". Image names are kept as
// resource paths; the application preloads them through its image cache.

#include <string>
#include <vector>

namespace Qorlu {

class XmlNode;

inline constexpr const char* kStartImagesPath = "data/start_images.xml";
inline constexpr const char* kWinImagesPath = "data/win_images.xml";
inline constexpr float kDefaultBannerY = 150.0f;

struct BannerLetter {
    std::string name;  // image resource path
    float width = 0;   // horizontal advance of this image in the strip
};

struct Banners {
    std::vector<BannerLetter> start;  // file order
    std::vector<BannerLetter> win;
    // One position for both banners.
    float bannerY = kDefaultBannerY;
};

// A banner word has a handful of letters; a damaged file stops here.
inline constexpr size_t kMaxBannerLetters = 1000;

// The strip's letters; bannerY changes only when the root has "pos_y".
std::vector<BannerLetter> ReadBannerStrip(const XmlNode& root, float& bannerY);

// The win file first, then the start file, so the start file's "pos_y" wins
// when both have one. A missing or malformed file gives an empty strip.
Banners LoadBanners(const std::string& winPath = kWinImagesPath, const std::string& startPath = kStartImagesPath);

}  // namespace Qorlu
