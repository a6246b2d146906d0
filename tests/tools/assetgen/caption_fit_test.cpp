// SPDX-License-Identifier: GPL-3.0-or-later
// Every worded picture of every language (buttons, titles, labels, the
// awards table's headings, the map's words) holds its words within its
// room at no less than the smallest caption size: a picture whose words do
// not fit fails, and none may.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/gamedata/language.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/i18n/catalogues.h"
#include "tools/assetgen/i18n/language_tables.h"

namespace Qorlu {
namespace {

TEST(CaptionFit, EveryWordedPictureOfEveryLanguage) {
    std::vector<PoEntry> english;
    std::vector<LanguageCatalogue> catalogues;
    std::string error;
    ASSERT_TRUE(EnglishEntries(DefaultContentDir(), english, error)) << error;
    ASSERT_TRUE(LoadCatalogues(DefaultPoDir(), catalogues, error)) << error;
    catalogues.insert(catalogues.begin(), LanguageCatalogue{kEnglish, {}});
    for (const LanguageCatalogue& catalogue : catalogues) {
        const std::string folder = MakeTempFolder("qorlu-captions-");
        ASSERT_FALSE(folder.empty());
        AssetContext ctx(folder, 0xCA97105ull);
        if (catalogue.code != kEnglish) ctx.SetLanguage(catalogue.code, TranslatedTexts(english, catalogue, nullptr));
        PaintMenuWords(ctx);
        PaintFieldButtons(ctx);
        PaintEffectWords(ctx);
        for (size_t i = 0; i < ctx.Failed().size(); ++i) ADD_FAILURE() << catalogue.code << ": " << ctx.Failed()[i];
        EXPECT_GT(ctx.Written().size(), 50u) << catalogue.code;
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace Qorlu
