// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints and checks once per language of the game, English first, each in a
// scratch folder of its own that goes afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/gamedata/language.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/i18n/catalogues.h"
#include "tools/assetgen/i18n/language_tables.h"

namespace Qorlu {

using LanguagePaintCheck =
    std::function<void(AssetContext& ctx, const LanguageCatalogue& catalogue, const std::string& folder)>;

// English comes first with an empty catalogue and keeps the context's own texts. Every other
// language gets its translated texts through SetLanguage. A fatal failure inside paintAndCheck
// returns only from the callback, so the folder is still removed. A failed load or folder ASSERT
// returns from this function, leaving the remaining languages unrun.
inline void ForEachLanguage(const char* folderPrefix, uint64_t seed, const LanguagePaintCheck& paintAndCheck) {
    std::vector<PoEntry> english;
    std::vector<LanguageCatalogue> catalogues;
    std::string error;
    ASSERT_TRUE(EnglishEntries(DefaultContentDir(), english, error)) << error;
    ASSERT_TRUE(LoadCatalogues(DefaultPoDir(), catalogues, error)) << error;
    catalogues.insert(catalogues.begin(), LanguageCatalogue{kEnglish, {}});
    for (const LanguageCatalogue& catalogue : catalogues) {
        const std::string folder = MakeTempFolder(folderPrefix);
        ASSERT_FALSE(folder.empty());
        AssetContext ctx(folder, seed);
        if (catalogue.code != kEnglish) ctx.SetLanguage(catalogue.code, TranslatedTexts(english, catalogue, nullptr));
        paintAndCheck(ctx, catalogue, folder);
        std::filesystem::remove_all(folder);
    }
}

}  // namespace Qorlu
