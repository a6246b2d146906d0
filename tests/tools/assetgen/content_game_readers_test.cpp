// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/gamedata/book.h"
#include "game/gamedata/credits.h"
#include "game/gamedata/game_settings.h"
#include "game/gamedata/game_texts.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// The pack as the game itself reads it at start-up.
class ContentThroughGameReaders : public ::testing::Test {
protected:
    // The pack is written once for the whole suite from the built-in content. Each test asserts ok
    // first, so a failed write shows in every test rather than as a crash.
    static void SetUpTestSuite() {
        dir = new fs::path(fs::temp_directory_path() / ("content_readers_test_" + std::to_string(::getpid())));
        fs::remove_all(*dir);
        AssetContext ctx(dir->string(), 0x51F0C0DEull);
        ok = WriteContent(ctx);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir);
        delete dir;
    }
    static std::string PathOf(const char* relative) { return (*dir / relative).string(); }
    static fs::path* dir;
    static bool ok;
};
// The static members need definitions outside the class; dir stays null until the suite sets up.
fs::path* ContentThroughGameReaders::dir = nullptr;
bool ContentThroughGameReaders::ok = false;

TEST_F(ContentThroughGameReaders, TextsLoadWithTheirLineFeedsAndSpacesIntact) {
    ASSERT_TRUE(ok);
    GameTexts texts;
    ASSERT_TRUE(texts.Load(PathOf("data/gametexts.txt")));
    EXPECT_EQ(texts.Get(1), L"Qorlu");
    // The trailing space must survive writing and loading, or the name would not follow the
    // greeting directly.
    EXPECT_EQ(texts.Get(10), L"Welcome, ") << "the name follows the greeting directly";
    EXPECT_EQ(texts.Get(63), L"Level %i");
    // An id with no text gives an empty string.
    EXPECT_EQ(texts.Get(0), L"");
}

TEST_F(ContentThroughGameReaders, SettingsGiveEveryLevelItsMarkerInOrder) {
    ASSERT_TRUE(ok);
    ASSERT_TRUE(LoadGameSettings(PathOf("data/gameSettings.xml")));
    const GameSettings& settings = GetGameSettings();
    ASSERT_EQ(settings.mapSettings.size(), size_t(GameData::kLevelCount));
    // Level numbers are 1-based and follow the order of the entries.
    for (size_t i = 0; i < settings.mapSettings.size(); ++i) EXPECT_EQ(settings.mapSettings[i].level, int(i) + 1);
    EXPECT_FLOAT_EQ(settings.damping, 0.4f);
    EXPECT_FLOAT_EQ(settings.flyBeeMaxSpeedMult, 1.3f);
}

TEST_F(ContentThroughGameReaders, BookPagesCarryHeadersAndTexts) {
    ASSERT_TRUE(ok);
    GameTexts texts;
    ASSERT_TRUE(texts.Load(PathOf("data/gametexts.txt")));
    const Book book = LoadBook(texts, PathOf("data/book.xml"));
    // Every spell and award page must get a non-empty header and text.
    EXPECT_EQ(book.spells.size(), 12u);
    EXPECT_EQ(book.awards.size(), 18u);
    for (const std::vector<BookEntry>* pages : {&book.spells, &book.awards})
        for (const BookEntry& page : *pages) {
            EXPECT_FALSE(page.header.empty()) << page.icon;
            EXPECT_FALSE(page.text.empty()) << page.icon;
        }
}

TEST_F(ContentThroughGameReaders, CreditsEndWithTheirLastWords) {
    ASSERT_TRUE(ok);
    const std::vector<std::wstring> lines = LoadCredits(PathOf("data/credits.txt"));
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines.front(), L"QORLU");
    // The converter drops trailing line feeds, so the last line read is real text.
    EXPECT_FALSE(lines.back().empty());
}

}  // namespace
}  // namespace Qorlu
