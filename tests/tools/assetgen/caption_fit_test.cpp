// SPDX-License-Identifier: GPL-3.0-or-later
// Every worded picture of every language (buttons, titles, labels, the
// awards table's headings, the map's words) holds its words within its
// room at no less than the smallest caption size: a picture whose words do
// not fit fails, and none may.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/assetgen/each_language.h"
#include "tools/assetgen/families.h"

namespace Qorlu {
namespace {

TEST(CaptionFit, EveryWordedPictureOfEveryLanguage) {
    ForEachLanguage("qorlu-captions-", 0xCA97105ull,
                    [](AssetContext& ctx, const LanguageCatalogue& catalogue, const std::string&) {
                        PaintMenuWords(ctx);
                        PaintFieldButtons(ctx);
                        PaintEffectWords(ctx);
                        for (const std::string& failure : ctx.Failed())
                            ADD_FAILURE() << catalogue.code << ": " << failure;
                        EXPECT_GT(ctx.Written().size(), 50u) << catalogue.code;
                    });
}

}  // namespace
}  // namespace Qorlu
