// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/game_settings.h"

#include <gtest/gtest.h>

#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"
#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::ScratchFolder;

// EXPECT_NE records a parse failure but lets the test go on. A null root then falls back to
// default settings, so later checks fail on values rather than crash on a null dereference.
GameSettings Read(const std::string& document) {
    std::unique_ptr<XmlNode> root = ParseXml(document);
    EXPECT_NE(root, nullptr) << document;
    return root ? ReadGameSettings(*root) : GameSettings();
}

// These are the defaults that a root with no attributes and no children must leave in place.
TEST(GameSettingsTest, EmptyRootKeepsEveryDefault) {
    GameSettings settings = Read("<settings/>");
    EXPECT_FLOAT_EQ(settings.damping, 0.4f);
    EXPECT_FLOAT_EQ(settings.friction, 10.0f);
    EXPECT_FLOAT_EQ(settings.elasticity, 0.0f);
    EXPECT_FLOAT_EQ(settings.brickRotSpeed, 1.0f);
    EXPECT_FLOAT_EQ(settings.skeletonShieldTimeMin, 8.0f);
    EXPECT_FLOAT_EQ(settings.skeletonShieldTimeMax, 16.0f);
    EXPECT_FLOAT_EQ(settings.fogChangeSpellFlySpeed, 0.3f);
    EXPECT_FLOAT_EQ(settings.flyBeeMinSpeedMult, 1.0f);
    EXPECT_FLOAT_EQ(settings.flyBeeMaxSpeedMult, 1.3f);
    EXPECT_TRUE(settings.mapSettings.empty());
}

// field points at the member the attribute fills, so one test body can check every float in
// GameSettings.
struct OverrideCase {
    const char* attribute;
    const char* value;
    float GameSettings::*field;
    float expected;
};

class GameSettingsOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(GameSettingsOverrideTest, FileValueReplacesOnlyItsDefault) {
    const OverrideCase& c = GetParam();
    // This builds a one-element document such as <s damping="0.9"/>. The root element's name plays
    // no part in the reading.
    GameSettings settings = Read(std::string("<s ") + c.attribute + "=\"" + c.value + "\"/>");
    EXPECT_FLOAT_EQ(settings.*c.field, c.expected) << c.attribute << "=" << c.value;

    // Every other value keeps its default.
    GameSettings defaults;
    // A default object with only the tested field changed gives the expected value for all nine
    // members, so the comparisons below need no special case. Exact equality is intended, since
    // untouched fields must keep the very same default.
    defaults.*c.field = c.expected;
    EXPECT_EQ(settings.damping, defaults.damping);
    EXPECT_EQ(settings.friction, defaults.friction);
    EXPECT_EQ(settings.elasticity, defaults.elasticity);
    EXPECT_EQ(settings.brickRotSpeed, defaults.brickRotSpeed);
    EXPECT_EQ(settings.skeletonShieldTimeMin, defaults.skeletonShieldTimeMin);
    EXPECT_EQ(settings.skeletonShieldTimeMax, defaults.skeletonShieldTimeMax);
    EXPECT_EQ(settings.fogChangeSpellFlySpeed, defaults.fogChangeSpellFlySpeed);
    EXPECT_EQ(settings.flyBeeMinSpeedMult, defaults.flyBeeMinSpeedMult);
    EXPECT_EQ(settings.flyBeeMaxSpeedMult, defaults.flyBeeMaxSpeedMult);
}

// The last three cases show how a value is read: "abc" gives 0, " 1.5xyz" gives 1.5 because the
// leading space is skipped and the trailing letters are ignored, and "1,5" stops at the comma and
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Attributes, GameSettingsOverrideTest,
    ::testing::Values(OverrideCase{"damping", "0.9", &GameSettings::damping, 0.9f},
                      OverrideCase{"friction", "2.5", &GameSettings::friction, 2.5f},
                      OverrideCase{"elasticity", "0.25", &GameSettings::elasticity, 0.25f},
                      OverrideCase{"brick_rot_speed", "3", &GameSettings::brickRotSpeed, 3.0f},
                      OverrideCase{"skeleton_shield_time_min", "4", &GameSettings::skeletonShieldTimeMin, 4.0f},
                      OverrideCase{"skeleton_shield_time_max", "30", &GameSettings::skeletonShieldTimeMax, 30.0f},
                      OverrideCase{"fog_change_spell_fly_speed", "0.5", &GameSettings::fogChangeSpellFlySpeed, 0.5f},
                      OverrideCase{"fly_bee_min_speed_mult", "0.75", &GameSettings::flyBeeMinSpeedMult, 0.75f},
                      OverrideCase{"fly_bee_max_speed_mult", "2", &GameSettings::flyBeeMaxSpeedMult, 2.0f},
                      OverrideCase{"damping", "abc", &GameSettings::damping, 0.0f},
                      OverrideCase{"friction", " 1.5xyz", &GameSettings::friction, 1.5f},
                      OverrideCase{"elasticity", "1,5", &GameSettings::elasticity, 1.0f}));

TEST(GameSettingsTest, UnknownAttributesAreIgnored) {
    // gravity is not a known attribute, so it is skipped without affecting damping.
    GameSettings settings = Read("<s gravity=\"5\" damping=\"0.1\"/>");
    EXPECT_FLOAT_EQ(settings.damping, 0.1f);
}

struct LevelNumberCase {
    const char* xml;
    int level;
};

class MapLevelNumberTest : public ::testing::TestWithParam<LevelNumberCase> {};

TEST_P(MapLevelNumberTest, ReadsNumberAfterLastUnderscore) {
    // The level number is the run of digits after the last underscore, read up to the first
    // non-digit. "level_5.xml.bak" gives 5 and "a.xml_9.xml" gives 9. Without an underscore the
    // name is read from its start, so "12.xml" gives 12 but "level7.xml" gives 0, as does
    // "level_.xml".
    EXPECT_EQ(MapLevelNumber(GetParam().xml), GetParam().level) << GetParam().xml;
}

INSTANTIATE_TEST_SUITE_P(Names, MapLevelNumberTest,
                         ::testing::Values(LevelNumberCase{"level_12.xml", 12}, LevelNumberCase{"boss_level_3.xml", 3},
                                           LevelNumberCase{"level_x.xml", 0}, LevelNumberCase{"12.xml", 12},
                                           LevelNumberCase{"level_5.xml.bak", 5}, LevelNumberCase{"level_7", 7},
                                           LevelNumberCase{"level7.xml", 0}, LevelNumberCase{"level_.xml", 0},
                                           LevelNumberCase{"a.xml_9.xml", 9}, LevelNumberCase{"", 0}));

TEST(GameSettingsTest, MapMarkersInFileOrderFromTheFirstMapSetting) {
    // Only the first map_setting is read, which is why level_99 never appears and the count is 3.
    // Children count whatever their element name, whether level or marker.
    GameSettings settings = Read(R"(<s>
        <map_setting>
            <level x="10" y="20" xml="level_2.xml"/>
            <marker xml="boss_level_3.xml" x="30.9" y="-4"/>
            <level y="7"/>
        </map_setting>
        <map_setting><level x="1" y="1" xml="level_99.xml"/></map_setting>
    </s>)");
    ASSERT_EQ(settings.mapSettings.size(), 3u);
    EXPECT_EQ(settings.mapSettings[0].xml, "level_2.xml");
    // level is not an attribute; it is derived from xml via the number after the last underscore,
    // so "level_2.xml" gives 2.
    EXPECT_EQ(settings.mapSettings[0].level, 2);
    EXPECT_EQ(settings.mapSettings[0].x, 10.0f);
    EXPECT_EQ(settings.mapSettings[0].y, 20.0f);
    EXPECT_EQ(settings.mapSettings[1].level, 3);
    // x="30.9" reads as 30 because the coordinates are parsed as integers and then stored as
    // floats.
    EXPECT_EQ(settings.mapSettings[1].x, 30.0f) << "positions are read as integers";
    EXPECT_EQ(settings.mapSettings[1].y, -4.0f);
    // A marker lacking attributes keeps its place with defaults.
    EXPECT_EQ(settings.mapSettings[2].xml, "");
    EXPECT_EQ(settings.mapSettings[2].level, 0);
    EXPECT_EQ(settings.mapSettings[2].x, 0.0f);
    EXPECT_EQ(settings.mapSettings[2].y, 7.0f);
}

TEST(GameSettingsTest, MarkerCountIsBounded) {
    std::string document = "<s><map_setting>";
    // This writes five markers beyond the limit, so the count must stop at exactly kMaxMapSettings
    // and not reach kMaxMapSettings + 5.
    for (size_t i = 0; i < kMaxMapSettings + 5; ++i) document += "<l xml=\"level_1.xml\"/>";
    document += "</map_setting></s>";
    EXPECT_EQ(Read(document).mapSettings.size(), kMaxMapSettings);
}

// LoadGameSettings fills the shared object returned by GetGameSettings, so this state carries over
// between tests. The test checks that each load starts from the defaults.
TEST(GameSettingsTest, LoadResetsToDefaultsBeforeReading) {
    ScratchFolder folder;
    std::string path =
        folder.Write("gameSettings.xml",
                     "<s friction=\"3\"><map_setting><l xml=\"level_1.xml\" x=\"1\" y=\"2\"/></map_setting></s>");
    ASSERT_TRUE(LoadGameSettings(path));
    EXPECT_FLOAT_EQ(GetGameSettings().friction, 3.0f);
    EXPECT_FLOAT_EQ(GetGameSettings().damping, 0.4f);
    EXPECT_EQ(GetGameSettings().mapSettings.size(), 1u);

    std::string other = folder.Write("other.xml", "<s damping=\"0.2\"/>");
    ASSERT_TRUE(LoadGameSettings(other));
    // other.xml sets no friction and has no markers, so friction returns to 10 and the marker list
    // from the first file is gone.
    EXPECT_FLOAT_EQ(GetGameSettings().friction, 10.0f);
    EXPECT_FLOAT_EQ(GetGameSettings().damping, 0.2f);
    EXPECT_TRUE(GetGameSettings().mapSettings.empty());
}

TEST(GameSettingsTest, MissingOrMalformedFileKeepsDefaults) {
    ScratchFolder folder;
    for (const std::string& path :
         {folder.Path("absent.xml"), folder.Write("bad.xml", "<s damping=\"0.2\"><map_setting>")}) {
        // damping is set to 5 first, so that reading 0.4 afterwards proves a failed load resets to
        // the defaults rather than leaving the old values.
        GetGameSettings().damping = 5;
        EXPECT_FALSE(LoadGameSettings(path)) << path;
        EXPECT_FLOAT_EQ(GetGameSettings().damping, 0.4f) << path;
        EXPECT_TRUE(GetGameSettings().mapSettings.empty()) << path;
    }
}

}  // namespace
}  // namespace Qorlu
