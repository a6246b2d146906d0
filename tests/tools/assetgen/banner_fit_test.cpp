// SPDX-License-Identifier: GPL-3.0-or-later
// The level's banners spell their word on one line centred on the screen;
// the painted letters must stay between the upper side panels (their inner
// edges at x 170 and 625 where the line stands), or the word runs over them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "game/gamedata/banners.h"
#include "tests/tools/assetgen/each_language.h"
#include "tools/assetgen/families.h"

namespace Qorlu {
namespace {

constexpr int kLeftPanelEdge = 170, kRightPanelEdge = 625;

// The first or last column of a picture with a pixel at least half covered.
int SolidColumn(const ImageData& image, bool fromLeft) {
    for (int i = 0; i < image.width; ++i) {
        const int x = fromLeft ? i : image.width - 1 - i;
        for (int y = 0; y < image.height; ++y)
            if ((image.bits[size_t(y) * image.width + x] >> 24) >= 128) return x;
    }
    return -1;
}

// In English and in every language of the catalogues: a longer word gets
// smaller letters rather than run over the panels.
TEST(BannerLetters, StandBetweenTheSidePanels) {
    ForEachLanguage("qorlu-banners-", 0xBA11E5ull,
                    [](AssetContext& ctx, const LanguageCatalogue& catalogue, const std::string& folder) {
                        PaintBanners(ctx);
                        const auto own = [&](const std::string& path) {
                            return folder + "/" + LanguagePath(catalogue.code, path);
                        };
                        const Banners banners = LoadBanners(own("data/win_images.xml"), own("data/start_images.xml"));
                        for (const auto* strip : {&banners.win, &banners.start}) {
                            ASSERT_GE(strip->size(), 2u) << catalogue.code;
                            float total = 0;
                            for (const BannerLetter& letter : *strip) total += letter.width;
                            // Letters stand at 400 - total / 2 plus the advances before them.
                            const float start = 400 - total / 2;
                            const auto first = GetImage(own(strip->front().name), true);
                            const auto last = GetImage(own(strip->back().name), true);
                            ASSERT_TRUE(first && last) << catalogue.code << " " << strip->front().name;
                            const float left = start + float(SolidColumn(*first, true));
                            const float right = start + total - strip->back().width + float(SolidColumn(*last, false));
                            EXPECT_GE(left, kLeftPanelEdge) << catalogue.code << " " << strip->front().name;
                            EXPECT_LE(right, kRightPanelEdge) << catalogue.code << " " << strip->back().name;
                        }
                    });
}

}  // namespace
}  // namespace Qorlu
