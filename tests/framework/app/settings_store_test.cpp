// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Qorlu {
namespace {

// A store is written out with Serialize and parsed into a new store, which must then read every
// value back exactly.
TEST(SettingsStore, ValuesSurviveATextRoundTrip) {
    SettingsStore out;
    ASSERT_TRUE(out.WriteInt("MusicVolume", 85));
    // The minimum int is spelled as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    ASSERT_TRUE(out.WriteInt("Negative", -2147483647 - 1));
    ASSERT_TRUE(out.WriteBool("WaitForVSync", true));
    // This string holds '=', a backslash, a newline, a tab, a control byte and brackets, and it
    // comes back whole only if Serialize escapes whatever would clash with the line format.
    ASSERT_TRUE(out.WriteString("Title", "a=b\\c\nd\te\x01 [x]"));
    // Backslashes split a name into sections, here Sub, then Deeper, then Value.
    ASSERT_TRUE(out.WriteInt("Sub\\Deeper\\Value", 7));
    ASSERT_TRUE(out.WriteString("Sub\\Name", ""));
    ASSERT_TRUE(out.WriteInt("Zed", 1));  // a root value sorting after the sections

    SettingsStore in;
    in.Parse(out.Serialize());
    int i = 0;
    bool b = false;
    std::string s;
    EXPECT_TRUE(in.ReadInt("MusicVolume", &i) && i == 85);
    EXPECT_TRUE(in.ReadInt("Negative", &i) && i == -2147483647 - 1);
    EXPECT_TRUE(in.ReadBool("WaitForVSync", &b) && b);
    EXPECT_TRUE(in.ReadString("Title", &s) && s == "a=b\\c\nd\te\x01 [x]") << s;
    EXPECT_TRUE(in.ReadInt("Sub\\Deeper\\Value", &i) && i == 7);
    EXPECT_TRUE(in.ReadString("Sub\\Name", &s) && s.empty());
    EXPECT_TRUE(in.ReadInt("Zed", &i) && i == 1) << out.Serialize();
    // Equal counts show that parsing created no extra entries.
    EXPECT_EQ(in.Count(), out.Count());
}

// A value read as another type fails instead of being converted, so the string "12" is not read as
// an int.
TEST(SettingsStore, ValuesKeepTheirType) {
    SettingsStore store;
    store.WriteString("Number", "12");
    store.WriteInt("Text", 12);
    int i = 0;
    std::string s;
    EXPECT_FALSE(store.ReadInt("Number", &i));
    EXPECT_FALSE(store.ReadString("Text", &s));
    EXPECT_FALSE(store.ReadInt("Missing", &i));
}

TEST(SettingsStore, NamesThatWouldBreakTheFileAreRefused) {
    // Refused names are the empty one, ones holding '=' or a bracket, ones starting with a comment
    // sign or a space, ones with a leading, trailing or doubled backslash, and ones with a
    // newline.
    const char* bad[] = {"", "a=b", "[a", "a]", "#a", ";a", "\\a", "a\\", "a\\\\b", "a\nb", " a"};
    SettingsStore store;
    for (const char* name : bad) EXPECT_FALSE(store.WriteInt(name, 1)) << '"' << name << '"';
    // One character over MaxNameLength is refused.
    EXPECT_FALSE(store.WriteInt(std::string(SettingsStore::MaxNameLength + 1, 'n'), 1));
    // None of the refused writes left an entry behind.
    EXPECT_EQ(store.Count(), 0u);
}

struct BadInput {
    const char* what;
    const char* text;
};

// Each text holds one line that must be ignored next to good lines that
// must still be read: a bad line costs only its own value.
TEST(SettingsStore, BadLinesKeepOnlyTheirOwnValueAtDefault) {
    // A last line without a newline is dropped, and 2147483648 is one past the largest int. Passed
    // as a C string, the garbage text stops at its \0, which leaves "Bad=" as a cut-off line.
    const BadInput cases[] = {
        {"cut-off last line", "Good=int:1\nBad=int:4"},
        {"no type", "Good=int:1\nBad=4\n"},
        {"unknown type", "Good=int:1\nBad=dword:4\n"},
        {"not a number", "Good=int:1\nBad=int:4x\n"},
        {"overflow", "Good=int:1\nBad=int:2147483648\n"},
        {"empty number", "Good=int:1\nBad=int:\n"},
        {"no equals", "Good=int:1\nBad\n"},
        {"bad escape", "Good=int:1\nBad=str:a\\q\n"},
        {"short hex escape", "Good=int:1\nBad=str:a\\x4\n"},
        {"escape at end", "Good=int:1\nBad=str:a\\\n"},
        {"value below an unreadable section", "Good=int:1\n[a\\\\b]\nBad=int:4\n"},
        {"unclosed section", "Good=int:1\n[Sub\nBad=int:4\n"},
        {"binary garbage", "Good=int:1\n\x01\xff\xfe=\x80int:4\nBad=\0int:4\n"},
    };
    for (const BadInput& c : cases) {
        SettingsStore store;
        store.Parse(c.text);
        int value = 0;
        EXPECT_TRUE(store.ReadInt("Good", &value) && value == 1) << c.what;
        EXPECT_FALSE(store.ReadInt("Bad", &value)) << c.what;
        // Checking Sub\Bad as well makes sure that a broken header such as "[Sub" does not open
        // the section Sub.
        EXPECT_FALSE(store.ReadInt("Sub\\Bad", &value)) << c.what;
    }
}

TEST(SettingsStore, ToleratesWindowsLineEndsAndBlanks) {
    SettingsStore store;
    // Spaces around names, the '=', the type colon and a bracketed section name are skipped, and
    // \r is dropped, but the trailing space of a string value is kept.
    store.Parse("# comment\r\n\r\n  Volume = int: 40\r\n[ Sub ]\r\nName=str:x y \r\n");
    int i = 0;
    std::string s;
    EXPECT_TRUE(store.ReadInt("Volume", &i) && i == 40);
    EXPECT_TRUE(store.ReadString("Sub\\Name", &s) && s == "x y ") << s;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the folder name is chosen here; nothing creates it, so Save has to make every
        // folder on the path.
        folder = std::filesystem::temp_directory_path() / ("qorlu-settings-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string PathOf(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(SettingsFile, SaveCreatesTheFolderAndLoadReadsItBack) {
    // Neither the folder nor "deep" exists yet, so this also tests that Save creates nested
    // folders.
    SettingsStore out(PathOf("deep/settings.ini"));
    out.WriteInt("A", 5);
    out.WriteString("Sub\\B", "text");
    ASSERT_TRUE(out.Save());

    SettingsStore in(PathOf("deep/settings.ini"));
    ASSERT_TRUE(in.Load());
    int i = 0;
    std::string s;
    EXPECT_TRUE(in.ReadInt("A", &i) && i == 5);
    EXPECT_TRUE(in.ReadString("Sub\\B", &s) && s == "text");
}

TEST_F(SettingsFile, MissingOrOversizedFileLoadsNothing) {
    SettingsStore missing(PathOf("none.ini"));
    EXPECT_FALSE(missing.Load());

    std::filesystem::create_directories(folder);
    {
        std::ofstream big(PathOf("big.ini"), std::ios::binary);
        std::string line = "A=int:1\n";
        // Lines of 8 bytes are written while n <= MaxFileBytes, so the file ends at the first
        // multiple of 8 above the limit: with a limit of 64, nine lines give 72 bytes.
        for (size_t n = 0; n <= SettingsStore::MaxFileBytes; n += line.size()) big << line;
    }
    SettingsStore store(PathOf("big.ini"));
    // The oversized file is refused as a whole, so none of its valid lines are kept.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.Count(), 0u);
}

}  // namespace
}  // namespace Qorlu
