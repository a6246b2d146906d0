// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "framework/pak/pak_name.h"

namespace Qorlu {
namespace {

struct NameCase {
    const char* name;
    const char* expected;
};

TEST(PakName, NormalisesEverySpellingOfOneEntry) {
    const NameCase cases[] = {
        {"DATA\\LEVELS\\LEVEL_1.XML", "DATA\\LEVELS\\LEVEL_1.XML"},
        {"data/levels/level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML"},
        {"data\\\\levels\\\\level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML"},
        {"data//\\levels/level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML"},
        {"data/images/../levels/level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML"},
        {"data/a/b/../../levels/level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML"},
        // Only whole ".." components climb.
        {"data/x../levels", "DATA\\X..\\LEVELS"},
        {"data/..x/levels", "DATA\\..X\\LEVELS"},
        // Nothing left to remove: the ".." stays, so it cannot alias a real entry.
        {"../data/x", "..\\DATA\\X"},
        {"a/../../x", "..\\X"},
        {"/game/data/x", "\\GAME\\DATA\\X"},  // outside the working folder
        {"/work/game/data/x", "DATA\\X"},     // inside it
        {"/WORK/GAME//data/x", "DATA\\X"},
        {"/work/gamedata/x", "\\WORK\\GAMEDATA\\X"},  // a sibling that only shares letters
        {"c:\\work\\game\\data\\x", "C:\\WORK\\GAME\\DATA\\X"},
        {"folder/", "FOLDER\\"},
        {"", ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(NormalisePakName(c.name, "/work/game"), c.expected) << "name \"" << c.name << "\"";
}

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(PakName, PatternsMatchPrefixAndSuffixAroundTheStar) {
    const PatternCase cases[] = {
        {"DATA\\LEVELS\\*.XML", "DATA\\LEVELS\\LEVEL_1.XML", true},
        {"DATA\\LEVELS\\*.XML", "DATA\\LEVELS\\SUB\\X.XML", true},
        {"DATA\\LEVELS\\*.XML", "DATA\\LEVELS\\LEVEL_1.PNG", false},
        {"DATA\\LEVELS\\*.XML", "DATA\\LEVEL.XML", false},
        {"DATA\\*", "DATA\\ANYTHING", true},
        {"DATA\\*.*", "DATA\\NO_EXTENSION", true},
        {"*", "X", true},
        {"DATA\\X", "DATA\\X", false},  // no star, no match
        // Prefix and suffix may not share characters.
        {"AB*BC", "ABC", false},
        {"AB*BC", "ABBC", true},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(MatchesPakPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

}  // namespace
}  // namespace Qorlu
