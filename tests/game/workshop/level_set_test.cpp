// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_set.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// The two levels set many fields: per-sheet balls, locked bricks, frozen lines and key count, a
// speed on easy, fog time on hard, a bee spawn time with namesBallInterval, and the look. Any of
// them lost in a round trip makes the comparison fail.
std::vector<NamedLevel> TwoLevels() {
    NamedLevel cave{"Ice cave", {}};
    cave.design.boardSize = BoardSize::Small;
    for (LevelSheet& sheet : cave.design.sheets) {
        sheet.settings.needBalls = {{"red", 4}, {"blue", 5}};
        sheet.settings.lockedBricks = {{1, 2}};
        sheet.settings.frozenLines = {3};
        sheet.settings.keyCount = 1;
    }
    cave.design.sheets[0].settings.speedMultiplier = 0.8f;
    cave.design.sheets[2].timings.fogTime = 6.0f;
    NamedLevel garden{"Bee garden 2", {}};
    garden.design.sheets[1].settings.flyBeeSpawnTime = 9.0f;
    garden.design.sheets[1].namesBallInterval = true;
    garden.design.sheets[1].settings.needBalls = {{"yellow", 7}};
    // The look of a copied campaign level travels with it.
    garden.design.look = {true, 2};
    return {cave, garden};
}

// rfind at position 0 is a starts-with test for the header line "Qorlu level set 1" and its
// newline. Reading the text back must give no refusal and the same names and designs in the same
// order.
TEST(LevelSet, WrittenSetReadsBackTheSameLevels) {
    const std::vector<NamedLevel> levels = TwoLevels();
    const std::string text = FormatLevelSet(levels);
    EXPECT_EQ(text.rfind("Qorlu level set 1\n", 0), 0u) << text.substr(0, 40);
    const LevelSetRead read = ReadLevelSet("shared.qlevels", text);
    EXPECT_EQ(read.refusal, LevelSetRefusal::None) << read.detail;
    EXPECT_EQ(read.levels, levels) << text;
}

// Each case must come back refused with the given reason, a detail containing the phrase and no
// levels at all. A text of spaces one byte over kMaxLevelSetBytes gives TooLarge rather than
// NotALevelSet, so size is judged before the header. The good set cut in half is Damaged, with a
// line in the detail.
TEST(LevelSet, RefusesDamagedAndForeignFilesWithTheReason) {
    const std::string good = FormatLevelSet(TwoLevels());
    struct Case {
        std::string text;
        LevelSetRefusal refusal;
        const char* says;
    };
    const Case cases[] = {
        {"<level board_size=\"big\"/>", LevelSetRefusal::NotALevelSet, "first line"},
        {"\x89PNG\r\n\x1a\n", LevelSetRefusal::NotALevelSet, "first line"},
        {"", LevelSetRefusal::NotALevelSet, "first line"},
        {"Qorlu level set 2\n<level_set/>", LevelSetRefusal::NewerVersion, "format 2"},
        {"Qorlu level set 1", LevelSetRefusal::Damaged, "nothing after"},
        {good.substr(0, good.size() / 2), LevelSetRefusal::Damaged, "line"},
        {"Qorlu level set 1\n<level_set/>", LevelSetRefusal::Damaged, "no level"},
        {"Qorlu level set 1\n<levels/>", LevelSetRefusal::Damaged, "no <level_set>"},
        {std::string(kMaxLevelSetBytes + 1, ' '), LevelSetRefusal::TooLarge, "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        const LevelSetRead read = ReadLevelSet("shared.qlevels", c.text);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_NE(read.detail.find(c.says), std::string::npos) << read.detail;
        EXPECT_TRUE(read.levels.empty());
    }
}

TEST(LevelSet, ALevelWithAFaultRefusesTheSetAndNamesTheFault) {
    const std::string text =
        "Qorlu level set 1\n<level_set>\n<entry name=\"Cave\">\n<normal>\n"
        "<level board_size=\"small\" speed_multipler=\"9\"/>\n</normal>\n</entry>\n"
        "<entry name=\"../etc\"><normal><level/></normal></entry>\n"
        "<entry name=\"Fine\"><normal><level/></normal></entry>\n</level_set>\n";
    const LevelSetRead read = ReadLevelSet("shared.qlevels", text);
    EXPECT_EQ(read.refusal, LevelSetRefusal::FaultyLevel);
    EXPECT_TRUE(read.levels.empty());
    ASSERT_EQ(read.faults.size(), 2u);
    EXPECT_EQ(read.faults[0].Describe(),
              "shared.qlevels:5: level \"Cave\": normal: \"speed_multipler\" is \"9\"; the game plays 0.3 to 2");
    EXPECT_EQ(read.faults[1].line, 8);
    EXPECT_NE(read.faults[1].what.find("no level name"), std::string::npos);
}

// Accepted names may have inner spaces, digits, hyphens and non-ASCII letters. Refused are empty
// names, leading or trailing spaces, "..", slashes, underscores, a leading dot, an inner ".xml", a
// tab and a name of 41 characters. The last three byte strings must be refused too.
TEST(LevelSet, LevelNamesStayInsideTheFolder) {
    for (const char* name : {"Ice cave", "Level 2", "a", "Eishöhle", "x-y"}) EXPECT_TRUE(IsGoodLevelName(name)) << name;
    for (const char* name : {"", " lead", "trail ", "../x", "a/b", "a_3", ".hidden", "a.xml", "tab\there",
                             "0123456789012345678901234567890123456789x", "\xc0\xaf", "caf\xe9", "\xe2\x82"})
        EXPECT_FALSE(IsGoodLevelName(name)) << name;
}

}  // namespace
}  // namespace Qorlu
