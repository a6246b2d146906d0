// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "game/xml/xml_file.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary mode so byte order marks and UTF-16 bytes come back unchanged. A file
// that does not open gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Maps each regular file under root to its bytes, keyed by its path relative to root with forward
// slashes. Folders are not keys. Because std::map keeps keys sorted, two trees can be compared
// with ==.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = ReadBytes(entry.path());
    return files;
}

// The game's own reading of a UTF-16 text file, one wide string per line.
std::vector<std::wstring> Utf16Lines(const std::string& bytes) {
    std::wstring text;
    // Starts at byte 2 to step over the byte order mark and joins each byte pair low byte first. A
    // trailing odd byte is dropped because i + 1 must stay in range. Example: FF FE 41 00 0A 00
    // gives L"A\n".
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text +=
            static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    // Starts with one empty line, so text without a line feed still gives one line and text ending
    // in a line feed gives a final empty line. Carriage returns stay inside the line.
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The game's rules for a game-text line: "\n" and tabs expanded, the first
// word read as the id, the id and one character after it removed.
std::map<int, std::wstring> ReadGameTexts(const std::string& bytes) {
    std::map<int, std::wstring> texts;
    for (std::wstring line : Utf16Lines(bytes)) {
        // Turns the two characters backslash and n into a real line feed. A line feed is not an
        // 'n', so no replacement creates a new match and the loop ends.
        for (size_t at; (at = line.find(L"\\n")) != std::wstring::npos;) line.replace(at, 2, L"\n");
        // Tabs are expanded before the id is split off. So "12\tX" becomes "12    X", and the text
        // kept for 12 is three spaces followed by X.
        for (size_t at; (at = line.find(L'\t')) != std::wstring::npos;) line.replace(at, 1, L"    ");
        // wcstol reads the leading number. An empty line, a '#' note or any line without leading
        // digits gives 0, as does a literal 0 id, and all of these are skipped.
        const int id = static_cast<int>(std::wcstol(line.c_str(), nullptr, 10));
        if (id == 0) continue;
        // The text starts one character after the first space, so "12 Two" maps 12 to L"Two". A
        // number with no space maps to an empty text, which ExpectText reports as missing. A
        // repeated id keeps its last line.
        const size_t space = line.find(L' ');
        texts[id] = space == std::wstring::npos ? L"" : line.substr(space + 1);
    }
    return texts;
}

// Generates the content pack once for the whole suite into a per-process temporary folder and
// parses the game texts once. Every test begins with ASSERT_TRUE(ok), so a failed generation stops
// each test before it reads files that may not exist.
class ContentPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps concurrent runs of this binary apart. remove_all clears whatever an
        // earlier process with the same id left behind.
        dir = new fs::path(fs::temp_directory_path() / ("content_pack_test_" + std::to_string(::getpid())));
        fs::remove_all(*dir);
        // The same seed is used again in SecondRunWritesTheSameBytes, whose byte-for-byte
        // comparison relies on it.
        AssetContext ctx(dir->string(), 0x51F0C0DEull);
        ok = WriteContent(ctx);
        // If gametexts.txt was not written, ReadBytes gives an empty string and the map ends up
        // empty, so every ExpectText call then fails.
        texts = new std::map<int, std::wstring>(ReadGameTexts(ReadBytes(*dir / "data/gametexts.txt")));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir);
        delete dir;
        delete texts;
    }
    // The relative path is joined to the generated folder. Callers treat a null result as a file
    // that did not load.
    static std::unique_ptr<XmlNode> Load(const std::string& relative) {
        return LoadXmlFile((*dir / relative).string());
    }
    // The id must be a whole decimal string: "12" passes, while "12a" or "" fail. A failing ASSERT
    // here returns only from this helper, so the calling test goes on checking. The id's text must
    // then exist and be non-empty.
    static void ExpectText(const std::string& id, const std::string& where) {
        char* end = nullptr;
        const long number = std::strtol(id.c_str(), &end, 10);
        ASSERT_TRUE(!id.empty() && *end == '\0') << where << ": \"" << id << "\" is not a text id";
        const auto found = texts->find(static_cast<int>(number));
        EXPECT_TRUE(found != texts->end() && !found->second.empty()) << where << ": text " << id << " is missing";
    }
    // Created in SetUpTestSuite and deleted in TearDownTestSuite.
    static fs::path* dir;
    // Stays false unless WriteContent reports success.
    static bool ok;
    // Id-to-text map after the game's line rules: backslash-n expanded, tabs widened, and the id
    // plus one character removed.
    static std::map<int, std::wstring>* texts;
};
fs::path* ContentPack::dir = nullptr;
bool ContentPack::ok = false;
std::map<int, std::wstring>* ContentPack::texts = nullptr;

// Walks the whole output tree, so XML files in any folder are checked.
TEST_F(ContentPack, EveryXmlFileLoadsAndDeclaresWindows1251) {
    ASSERT_TRUE(ok);
    int files = 0;
    for (const auto& [relative, bytes] : ReadTree(*dir)) {
        if (fs::path(relative).extension() != ".xml") continue;
        ++files;
        // rfind with position 0 can only match at the start, so this is a prefix test: the
        // declaration must open the file at byte 0.
        EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"windows-1251\"", 0), 0u) << relative;
        EXPECT_NE(Load(relative), nullptr) << relative;
    }
    // Guards against passing vacuously when no XML file was written at all.
    EXPECT_GT(files, 0);
}

TEST_F(ContentPack, EveryDataFileTheGameAsksForIsWrittenExceptBanners) {
    ASSERT_TRUE(ok);
    for (const ManifestEntry& entry : Manifest()) {
        if (entry.kind != ResourceKind::Data) continue;
        // Both directions are checked: these two files must be absent, and every other Data entry
        // must exist as a regular file.
        const bool othersWrite = entry.path == "data/start_images.xml" || entry.path == "data/win_images.xml";
        EXPECT_EQ(fs::is_regular_file(*dir / entry.path), !othersWrite) << entry.path;
    }
}

TEST_F(ContentPack, TextFilesAreUtf16WithByteOrderMarkAndWellFormedLines) {
    ASSERT_TRUE(ok);
    for (const char* file : {"data/gametexts.txt", "data/credits.txt"}) {
        const std::string bytes = ReadBytes(*dir / file);
        // Guarantees two bytes exist before the byte order mark is compared. FF FE marks
        // little-endian, and an even size means whole two-byte units.
        ASSERT_GE(bytes.size(), 2u) << file;
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << file;
        EXPECT_EQ(bytes.size() % 2, 0u) << file;
    }
    const std::vector<std::wstring> lines = Utf16Lines(ReadBytes(*dir / "data/gametexts.txt"));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        // Carriage returns are refused on every line, notes and empty lines included, because this
        // check runs before they are skipped.
        EXPECT_EQ(line.find(L'\r'), std::wstring::npos) << "line " << i + 1;
        if (line.empty() || line[0] == L'#') continue;
        size_t digits = 0;
        while (digits < line.size() && iswdigit(line[digits])) ++digits;
        // Example: "12 Hi" passes. "012 Hi" fails on the leading zero. "12 " fails because no
        // character follows the space (digits + 1 == size). "12x" fails because a space must
        // follow the digits.
        EXPECT_TRUE(digits > 0 && line[0] != L'0' && digits + 1 < line.size() && line[digits] == L' ')
            << "line " << i + 1 << " is neither a note nor a number, a space and a text";
    }
    // The game turns every line feed of the credits into a line.
    const std::vector<std::wstring> credits = Utf16Lines(ReadBytes(*dir / "data/credits.txt"));
    // Utf16Lines always returns at least one line, even for empty input.
    ASSERT_FALSE(credits.empty());
    // A credits file ending in a line feed makes Utf16Lines yield a trailing empty line, so this
    // fails for a final line feed.
    EXPECT_FALSE(credits.back().empty()) << "the credits end in an empty line";
}

TEST_F(ContentPack, EveryTextTheGameShowsByNumberExists) {
    ASSERT_TRUE(ok);
    // Title, menu, results, panels, floating texts, profile dialogs, map,
    // tips and hints, the click prompt, the boss hits and the medal texts.
    const std::pair<int, int> ranges[] = {
        {1, 1},   {10, 13}, {15, 17}, {30, 31}, {34, 34}, {36, 49},     {52, 54},
        {56, 66}, {70, 78}, {80, 84}, {90, 94}, {97, 99}, {1030, 1048},
    };
    // The ranges are inclusive on both ends and cover 80 ids in all, for example 1030 to 1048 is
    // 19 ids. Each id is turned into its decimal string and checked like an id read from a file.
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id) ExpectText(std::to_string(id), "the game");
}

TEST_F(ContentPack, OnlyTheFormattedTextsCarryOneNumberPlaceholder) {
    ASSERT_TRUE(ok);
    // The texts the game formats with a number, the one it formats with
    // words ("Allowed: %ls"), and a caption that shows a percent sign as it
    // is and is never formatted.
    const std::set<int> numbered = {41, 63, 1305, 1457, 1470, 1708, 1712, 1765};
    const int worded = 1769, percentShown = 1764;
    // Only texts present in the file are visited, so a listed id that is absent is not reported
    // here. Absent ids are caught by the id checks elsewhere.
    for (const auto& [id, text] : *texts) {
        const size_t percent = text.find(L'%');
        if (numbered.count(id) || id == worded) {
            // Numbered texts need %i, and the worded one needs %ls.
            EXPECT_NE(text.find(id == worded ? L"%ls" : L"%i"), std::wstring::npos) << id;
            // The search starts just after the first '%', so any second '%' fails. For example,
            // "%i of %i" is refused.
            EXPECT_EQ(text.find(L'%', percent + 1), std::wstring::npos) << id;
        } else if (id == percentShown) {
            // The first '%' in this caption must be the one directly before ')'.
            EXPECT_EQ(text.find(L"%)"), percent) << id;
        } else {
            // Any '%' in a text not listed above fails.
            EXPECT_EQ(percent, std::wstring::npos) << "text " << id << " would be read as a format";
        }
    }
}

TEST_F(ContentPack, DialogsTheGameOpensHavePagesWithTextsAndValidExtras) {
    ASSERT_TRUE(ok);
    // These dialogs must exist. Every file actually found in data/dialogs is checked as well,
    // including ones not named here.
    const std::set<std::string> opened = {
        "dialog_1",
        "dialog_3",
        "dialog_4",
        "dialog_5",
        "dialog_6",
        "dialog_7",
        "dialog_8",
        "dialog_9",
        "dialog_in_level_6_add_spell",
        "dialog_in_level_35",
        "dialog_in_level_35_end",
        "dialog_in_hall_of_fame",
    };
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(*dir / "data/dialogs")) {
        const std::string name = entry.path().stem().string();
        const std::string where = "dialogs/" + name;
        // The stem is used so that dialog_1.xml matches the name dialog_1.
        found.insert(name);
        const std::unique_ptr<XmlNode> root = Load("data/dialogs/" + entry.path().filename().string());
        ASSERT_NE(root, nullptr) << where;
        EXPECT_GT(root->ChildCount(), 0) << where;
        for (int i = 0; i < root->ChildCount(); ++i) {
            const XmlAttr* text = root->ChildAt(i)->Attr("text");
            // ASSERT ends the whole test at the first page without a text.
            ASSERT_NE(text, nullptr) << where << " page " << i;
            ExpectText(text->value, where);
        }
        // The attribute is optional; when present it may hold only one of these two values.
        if (const XmlAttr* marker = root->Attr("specail_marker")) {
            EXPECT_TRUE(marker->value == "need_draw_bottle" || marker->value == "need_draw_bottle_2") << where;
        }
        if (const XmlAttr* arrow = root->Attr("arrow")) {
            // %15s leaves the sixteenth byte for the terminator. sscanf must fill all three
            // fields.
            char name[16] = {};
            int x = -1, y = -1;
            ASSERT_EQ(std::sscanf(arrow->value.c_str(), "%15s %d %d", name, &x, &y), 3) << where;
            EXPECT_TRUE(std::set<std::string>({"arrow_1", "arrow_3", "arrow_7", "arrow_9"}).count(name)) << where;
            // The arrow position must lie inside 0..799 by 0..599.
            EXPECT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 600) << where;
        }
    }
    // Checked after the directory walk, so every missing dialog is named, not just the first.
    for (const std::string& name : opened) EXPECT_TRUE(found.count(name)) << name << " is missing";
}

TEST_F(ContentPack, StoriesTellEnoughParagraphsForTheirPictures) {
    ASSERT_TRUE(ok);
    // The start story brings its second and third pictures with the second
    // and third paragraph, the end story its second picture with the second.
    const std::pair<const char*, int> stories[] = {{"data/start_story.xml", 3}, {"data/end_story.xml", 2}};
    // least is the number of paragraphs the pictures need. Every attribute of the root, whatever
    // its name, must be a valid text id.
    for (const auto& [file, least] : stories) {
        const std::unique_ptr<XmlNode> root = Load(file);
        ASSERT_NE(root, nullptr) << file;
        EXPECT_GE(root->AttrCount(), least) << file;
        for (int i = 0; i < root->AttrCount(); ++i) ExpectText(root->AttrAt(i)->value, file);
    }
}

TEST_F(ContentPack, BookHasAPageForEverySpellAndEveryGrantedMedal) {
    ASSERT_TRUE(ok);
    const std::unique_ptr<XmlNode> root = Load("data/book.xml");
    ASSERT_NE(root, nullptr);
    std::set<std::string> images;
    // Only pictures the manifest lists count as valid page icons.
    for (const ManifestEntry& entry : Manifest())
        if (entry.kind == ResourceKind::Image) images.insert(entry.path);

    // Collects the icons of one tab's pages. When the tab is missing, the EXPECT fails, the `pages
    // &&` guard skips the loop, and the empty set then makes the caller's comparison fail too.
    const auto icons = [&](const char* tab) -> std::set<std::string> {
        std::set<std::string> seen;
        const XmlNode* pages = root->Child(tab);
        EXPECT_NE(pages, nullptr) << tab;
        for (int i = 0; pages && i < pages->ChildCount(); ++i) {
            const XmlNode& page = *pages->ChildAt(i);
            const std::string where = std::string("book ") + tab + " page " + std::to_string(i);
            // A page missing any of the three attributes is failed and skipped, so its icon never
            // reaches the returned set.
            if (!page.Attr("icon") || !page.Attr("header") || !page.Attr("text")) {
                ADD_FAILURE() << where << " lacks an icon, a header or a text";
                continue;
            }
            ExpectText(page.Attr("header")->value, where);
            ExpectText(page.Attr("text")->value, where);
            EXPECT_TRUE(images.count(page.Attr("icon")->value)) << where << ": no such picture";
            seen.insert(page.Attr("icon")->value);
        }
        return seen;
    };
    std::set<std::string> spells;
    for (const char* icon : {"slowmo", "slowmoboss", "change_basket", "revert_time", "collect_red", "collect_green",
                             "collect_blue", "collect_yellow", "collect_all", "freeze", "key", "ice_hammer"})
        spells.insert(std::string("images/hud/buttons/") + icon);
    // Set equality requires each of the 12 spells to have a page and forbids extra icons.
    // Duplicate pages collapse into one entry.
    EXPECT_EQ(icons("Spells"), spells);
    std::set<std::string> medals;
    for (const char* family : {"level", "rich_man", "spell_master", "bees_hunter", "ice_lord", "unlocker"})
        for (const char* grade : {"gold", "silver", "bronze"})
            medals.insert(std::string("images/hud/awards/award_") + family + "_" + grade);
    EXPECT_EQ(icons("Awards"), medals);
}

TEST_F(ContentPack, SettingsHoldTheTuningValuesAndOneMarkerPerLevelOnAnIsland) {
    ASSERT_TRUE(ok);
    const std::unique_ptr<XmlNode> root = Load("data/gameSettings.xml");
    ASSERT_NE(root, nullptr);
    for (const char* value : {"damping", "friction", "elasticity", "brick_rot_speed", "skeleton_shield_time_min",
                              "skeleton_shield_time_max", "fog_change_spell_fly_speed", "fly_bee_min_speed_mult",
                              "fly_bee_max_speed_mult"}) {
        const XmlAttr* attr = root->Attr(value);
        ASSERT_NE(attr, nullptr) << value;
        char* end = nullptr;
        // The whole attribute must be used up by strtod. For example, "0.5" passes and "0.5x"
        // stops at 'x'.
        std::strtod(attr->value.c_str(), &end);
        EXPECT_EQ(*end, '\0') << value << " is not a number";
    }

    // The map picture the markers must sit on.
    const fs::path art = *dir / "art";
    // Painted under dir/art, which is why SecondRunWritesTheSameBytes leaves art/ out of its
    // comparison.
    AssetContext artCtx(art.string(), 0x51F0C0DEull);
    PaintMap(artCtx);
    const std::unique_ptr<ImageData> islands =
        GetImage((art / "images/mainmenu/worldmap_menuparts/world_map_top").string(), true);
    ASSERT_NE(islands, nullptr);

    const XmlNode* markers = root->Child("map_setting");
    ASSERT_NE(markers, nullptr);
    // Exactly one marker per level. ASSERT stops the test before any index could run past the
    // markers.
    ASSERT_EQ(markers->ChildCount(), GameData::kLevelCount);
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < markers->ChildCount(); ++i) {
        const XmlNode& marker = *markers->ChildAt(i);
        const std::string where = "marker " + std::to_string(i + 1);
        for (const char* field : {"xml", "x", "y"}) ASSERT_NE(marker.Attr(field), nullptr) << where << " " << field;
        // Marker i, counted from 0, must point at level i+1. The first marker must name
        // level_1.xml.
        EXPECT_EQ(marker.Attr("xml")->value, "level_" + std::to_string(i + 1) + ".xml") << where;
        // atoi gives 0 for a value that is not a number, and the range check below then refuses
        // it.
        const int x = std::atoi(marker.Attr("x")->value.c_str()), y = std::atoi(marker.Attr("y")->value.c_str());
        // The marker picture (36 pixels) stays inside the map's wooden frame.
        ASSERT_TRUE(x >= 33 && x <= 767 && y >= 33 && y <= 500) << where << " at " << x << "," << y;
        // Pixels are stored row by row. A pixel whose top byte is zero counts as sea, anything
        // above it as island.
        EXPECT_GT(islands->bits[y * islands->width + x] >> 24, 0u) << where << " lies in the sea";
        // Example: markers at (100,100) and (120,110) are about 22.4 apart, so the pair check
        // below fails them.
        points.emplace_back(x, y);
    }
    // The map takes the first marker within 15 pixels of the mouse, so two
    // closer than 30 would hide part of the later one.
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            EXPECT_GE(std::hypot(points[a].first - points[b].first, points[a].second - points[b].second), 30.0)
                << "markers " << a + 1 << " and " << b + 1;
}

TEST_F(ContentPack, SecondRunWritesTheSameBytes) {
    ASSERT_TRUE(ok);
    // A sibling folder, not one inside dir, so ReadTree(*dir) does not pick up the second run.
    const fs::path again = dir->string() + "_again";
    fs::remove_all(again);
    AssetContext ctx(again.string(), 0x51F0C0DEull);
    // Uses the same seed as the suite setup, so matching bytes show the output depends only on the
    // seed.
    ASSERT_TRUE(WriteContent(ctx));
    std::map<std::string, std::string> first = ReadTree(*dir);
    for (auto it = first.begin(); it != first.end();)
        it = it->first.rfind("art/", 0) == 0 ? first.erase(it) : std::next(it);
    // Map equality needs the same relative paths and identical bytes in both trees.
    EXPECT_TRUE(first == ReadTree(again));
    fs::remove_all(again);
}

}  // namespace
}  // namespace Qorlu
