// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues: reading gettext's files, the template made from the
// English sources, the game's tables made from a catalogue, and the fonts
// carrying every character a translation uses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/gamedata/game_texts.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/fonts/fonts.h"
#include "tools/assetgen/i18n/catalogues.h"
#include "tools/assetgen/i18n/language_pictures.h"
#include "tools/assetgen/i18n/language_tables.h"
#include "tools/assetgen/i18n/po_file.h"

namespace Qorlu {
namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parent folders are made first because ofstream does not create them; binary mode writes the
// text byte for byte.
void Spill(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PoFile, ReadsContextsLinesEscapesAndFlags) {
    // Five blocks: a header with an empty msgid, a noted entry spread over continuation lines, a
    // fuzzy entry, a plural entry and #~ lines. The test expects only the two entries with
    // contexts 12 and 13 back.
    const std::string po =
        "# header\nmsgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "#. a note\nmsgctxt \"12\"\nmsgid \"One\\n\"\n\"Two\"\nmsgstr \"\"\n\"Eins\\n\"\n\"Zwei \\\"2\\\"\"\n\n"
        "#, fuzzy\nmsgctxt \"13\"\nmsgid \"Guess\"\nmsgstr \"Vielleicht\"\n\n"
        "msgid \"apple\"\nmsgid_plural \"apples\"\nmsgstr[0] \"Apfel\"\nmsgstr[1] \"Äpfel\"\n\n"
        "#~ msgid \"gone\"\n#~ msgstr \"weg\"\n";
    std::vector<PoEntry> entries;
    std::string error;
    ASSERT_TRUE(ParsePo(po, entries, error)) << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].context, "12");
    // Continuation strings are joined, and the escapes \n and \" are decoded.
    EXPECT_EQ(entries[0].source, "One\nTwo");
    EXPECT_EQ(entries[0].translation, "Eins\nZwei \"2\"");
    EXPECT_EQ(entries[0].notes, std::vector<std::string>{"a note"});
    EXPECT_FALSE(entries[0].fuzzy);
    EXPECT_TRUE(entries[1].fuzzy);
}

TEST(PoFile, NamesTheLineItCannotRead) {
    // Each case pairs a broken text with the line its error must begin with: an unclosed quote, a
    // msgstr with no msgid, a stray word, and an unknown escape \q.
    const std::pair<const char*, const char*> cases[] = {
        {"msgid \"a\"\nmsgstr \"b\nmsgid \"c\"\n", "line 2"},
        {"msgstr \"b\"\n", "line 1"},
        {"msgid \"a\"\nmsgstr \"b\"\nbogus\n", "line 3"},
        {"msgid \"a\\q\"\nmsgstr \"b\"\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        std::vector<PoEntry> entries;
        std::string error;
        EXPECT_FALSE(ParsePo(text, entries, error)) << text;
        // rfind from position 0 is a prefix test: the error must start with the named line.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    }
}

TEST(PoFile, TemplateReadsBackAsItWasWritten) {
    std::vector<PoEntry> entries(2);
    entries[0] = {"41", "%i in a row!", "", {"Floating texts"}, false};
    // The second source has quotes, a newline and a tab, so the writer must escape all three for
    // the parser to read them back unchanged.
    entries[1] = {"credits", "Line \"one\"\nand two\ttabbed", "", {}, false};
    std::vector<PoEntry> read;
    std::string error;
    const std::string pot = FormatPot(entries);
    ASSERT_TRUE(ParsePo(pot, read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].source, entries[0].source);
    EXPECT_EQ(read[1].source, entries[1].source);
    EXPECT_EQ(read[1].context, "credits");
    // The c-format flag must stand directly before the msgctxt line of the text that holds %i.
    EXPECT_NE(pot.find("#, c-format\nmsgctxt \"41\""), std::string::npos) << "msgfmt --check must see the %i";
}

// The template holds every text the game reads, each as the game reads it.
TEST(PoFile, EnglishSourcesGiveEveryNumberedTextAsTheGameReadsIt) {
    std::vector<PoEntry> english;
    std::string error;
    ASSERT_TRUE(EnglishEntries(DefaultContentDir(), english, error)) << error;
    // Only numbered texts are kept, keyed by their number, so they can be compared one by one with
    // what the game loads.
    const std::map<int, std::wstring> numbered = NumberedTexts(english);
    const std::string folder = MakeTempFolder("qorlu-texts-");
    ASSERT_TRUE(WriteContent(AssetContext(folder, 1)));
    GameTexts game;
    ASSERT_TRUE(game.Load(folder + "/data/gametexts.txt"));
    // Equal counts plus a match for each number mean the game holds no text that the template
    // lacks.
    EXPECT_EQ(numbered.size(), game.Count());
    for (const auto& [id, text] : numbered) EXPECT_EQ(text, game.Get(id)) << id;
    std::filesystem::remove_all(folder);
}

// A catalogue of two texts, one with a changed directive, over English
// sources of four.
class LanguageTables : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder("qorlu-tables-");
        // The English sources hold four numbered texts, 11, 12, 41 and 102, plus credits lines.
        // The catalogue translates 11 and 102 plainly, changes %i to %s in 41, marks 12 fuzzy and
        // translates one credits line.
        Spill(folder + "/content/data/gametexts.txt", "# notes\n11 Easy\n12 Normal\n41 %i in a row!\n102 One\\nTwo\n");
        Spill(folder + "/content/data/credits.txt", "QORLU\n\nGame design\nThe team\n");
        Spill(folder + "/po/LINGUAS", "# languages\nde\n");
        Spill(folder + "/po/de.po",
              "msgctxt \"11\"\nmsgid \"Easy\"\nmsgstr \"Leicht\"\n\n"
              "msgctxt \"41\"\nmsgid \"%i in a row!\"\nmsgstr \"%s in Folge!\"\n\n"
              "msgctxt \"102\"\nmsgid \"One\\nTwo\"\nmsgstr \"Eins\\nZwei\"\n\n"
              "#, fuzzy\nmsgctxt \"12\"\nmsgid \"Normal\"\nmsgstr \"Normaal\"\n\n"
              "msgctxt \"credits\"\nmsgid \"Game design\"\nmsgstr \"Spieldesign\"\n");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(LanguageTables, TranslatedTextsOverEnglishAndTheRestListedAsMissing) {
    std::vector<PoEntry> english;
    std::vector<LanguageCatalogue> catalogues;
    std::string error;
    ASSERT_TRUE(EnglishEntries(folder + "/content", english, error)) << error;
    ASSERT_TRUE(LoadCatalogues(folder + "/po", catalogues, error)) << error;
    ASSERT_EQ(catalogues.size(), 1u);
    std::vector<int> missing;
    const std::map<int, std::wstring> de = TranslatedTexts(english, catalogues[0], &missing);
    // The list comes back in ascending order: 12 is missing because it is fuzzy and 41 because its
    // directive changed; 11 and 102 count as translated.
    EXPECT_EQ(missing, (std::vector<int>{12, 41})) << "fuzzy and a changed %i stay English";
    EXPECT_EQ(de.at(102), L"Eins\nZwei");

    const AssetContext ctx(folder + "/out", 1);
    ASSERT_TRUE(WriteLanguageTables(ctx, english, catalogues, folder + "/content"));
    GameTexts texts;
    // English is parsed first and the German table is loaded over it, so the texts left out of
    // that table keep their English wording.
    texts.Parse(L"11 Easy\n12 Normal\n41 %i in a row!\n");
    ASSERT_TRUE(texts.LoadOver(folder + "/out/data/lang/de/gametexts.txt"));
    EXPECT_EQ(texts.Get(11), L"Leicht");
    EXPECT_EQ(texts.Get(12), L"Normal");
    EXPECT_EQ(texts.Get(41), L"%i in a row!");
    EXPECT_EQ(texts.Get(102), L"Eins\nZwei");
    const std::string credits = Slurp(folder + "/out/data/lang/de/credits.txt");
    // The credits are written in two-byte units with the zero byte second, so "Spiel" is searched
    // as ten bytes.
    EXPECT_NE(credits.find(std::string("S\0p\0i\0e\0l\0", 10)), std::string::npos);
}

TEST_F(LanguageTables, ListedLanguageWithoutACatalogueIsAnError) {
    // LINGUAS now lists fr, but no fr.po file exists, so the error must name the missing file.
    Spill(folder + "/po/LINGUAS", "de fr\n");
    std::vector<LanguageCatalogue> catalogues;
    std::string error;
    EXPECT_FALSE(LoadCatalogues(folder + "/po", catalogues, error));
    EXPECT_NE(error.find("fr.po"), std::string::npos) << error;
}

// The fonts carry a translation's letters beyond their standard set, and a
// character the face has no glyph for fails the run and is named.
TEST(TranslatedGlyphs, FontsCarryTheCataloguesLettersAndRefuseUnknownOnes) {
    const std::string folder = MakeTempFolder("qorlu-glyphs-");
    // Only the first glyph set and the styles drawn from it are generated, which keeps the run
    // small.
    std::vector<GlyphSet> sets = {GlyphSets().front()};
    std::vector<FontStyle> styles;
    for (const FontStyle& style : FontStyles())
        if (style.glyphSet == sets.front().name) styles.push_back(style);
    ASSERT_FALSE(styles.empty());

    AssetContext polish(folder + "/pl", 1);
    // Three letters outside the standard set are handed in as if a translation used them.
    polish.SetTextCharacters({U'\u0141', U'\u017C', U'\u0105'});
    GenerateFonts(polish, sets, styles);
    EXPECT_EQ(polish.Failures(), 0);
    const std::string descriptor = Slurp(folder + "/pl/fonts/" + styles.front().name + ".txt");
    // The descriptor is UTF-16: L with stroke is 41 01.
    EXPECT_NE(descriptor.find(std::string("\x41\x01", 2)), std::string::npos) << "no glyph for the Polish L";

    AssetContext planted(folder + "/cjk", 1);
    // The second character has no glyph in the face, so the run must record at least one failure.
    planted.SetTextCharacters({U'\u0141', U'\u4E2D'});
    GenerateFonts(planted, sets, styles);
    ASSERT_GT(planted.Failures(), 0) << "a character without a glyph must fail the run";
    std::filesystem::remove_all(folder);
}

TEST(LanguagePictures, NamesOfTheGamesPictures) {
    // The language folder and the .png ending are stripped, giving the name of the picture the
    // game loads. A path for another language, or one outside the images, gives an empty string.
    EXPECT_EQ(LanguagePictureName("de", "images/lang/de/mainmenu/options_menuparts/button_ok.png"),
              "images/mainmenu/options_menuparts/button_ok");
    EXPECT_EQ(LanguagePictureName("de", "images/lang/fr/mainmenu/x.png"), "");
    EXPECT_EQ(LanguagePictureName("de", "data/lang/de/gametexts.txt"), "");
}

}  // namespace
}  // namespace Qorlu
