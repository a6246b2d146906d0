// SPDX-License-Identifier: GPL-3.0-or-later
// Demo files through the simulator: a run recorded from the load screen
// through the menu (a player manager with typing), the map and a level
// (clicks, spells cast by key) plays back to the same state and the same
// pixels, in a home of its own; a demo cut short plays up to the cut and
// says so; a demo made on other data is refused.
//
// The level is the pack's level 2, replaced in a copy of the pack by one
// whose slots all hold slow motion and whose balls are half coins, so that
// spells reach the panel early.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

const char* const kSpellLevel =
    "<level time_between_balls=\"0.5\" bonus_count=\"30\">"
    "<NeedBalls><b color=\"red\" count=\"30\"/></NeedBalls>"
    "<BonusSlots><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/>"
    "<s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/></BonusSlots>"
    "</level>";

class SimDemoTest : public SimSession {
protected:
    // A copy of the build folder's pack whose level 2 is the spell level.
    fs::path MakeSpellPack() {
        const fs::path pack = dir / "pack";
        const fs::path build = QORLU_BUILD_DIR;
        fs::create_directories(pack);
        for (const char* shared : {"main.pak", "fonts", "images", "particles", "sounds", "music"})
            if (fs::exists(build / shared)) fs::create_symlink(build / shared, pack / shared);
        fs::copy(build / "data", pack / "data", fs::copy_options::recursive);
        std::ofstream(pack / "data" / "levels" / "level_2.xml") << kSpellLevel;
        return pack;
    }

    std::string MenuWithTyping() {
        // Continue; the player manager, a new player typed and cancelled.
        return "at 19100 click 400 498\n"
               "at 22500 click 160 257\n"
               "at 22700 click 282 412\n"
               "at 22900 type Bob\n"
               "at 23000 state {dir}/typed.json\n"
               "at 23100 click 325 452\n";
    }

    // Adventure, level 2's marker on the map, then "1" every 1.5 s casts
    // the first spell in the panel; the automatic player plays the level.
    std::string MapAndLevel() {
        const std::string settings = ReadTextFile(fs::path(QORLU_BUILD_DIR) / "data" / "gameSettings.xml");
        std::smatch marker;
        EXPECT_TRUE(std::regex_search(settings, marker, std::regex("xml=\"level_2.xml\" x=\"(\\d+)\" y=\"(\\d+)\"")));
        const std::string at = std::string(marker[1]) + " " + std::string(marker[2]);
        std::string script = "at 23500 click 628 179\nat 26400 move " + at + "\nat 26500 click " + at + "\n";
        for (long t = 33000; t < 120000; t += 1500) script += "at " + std::to_string(t) + " key 1\n";
        for (long t = 55000; t <= 70000; t += 500)
            script += "at " + std::to_string(t) + " state {dir}/level_" + std::to_string(t) + ".json\n";
        return script;
    }

    // Plays `demo` back on `pack`; the run's own script is empty.
    int Play(const std::string& name, const fs::path& demo, const fs::path& pack) {
        return Run(name, "",
                   "--play " + demo.string() + " --data " + pack.string() + " --draw-every 0 --state " +
                       (dir / (name + ".json")).string() + " --screenshot " + (dir / (name + ".png")).string());
    }
};

TEST_F(SimDemoTest, ARecordedRunPlaysBackToTheSameStateAndPixelsAndOnlyOnItsOwnData) {
    const fs::path pack = MakeSpellPack();
    const fs::path demo = dir / "run.qdemo";
    PresetPlayerPastLevel1("record");
    ASSERT_EQ(
        Run("record", MenuWithTyping() + MapAndLevel(),
            "--autoplay --seconds 200 --draw-every 0 --data " + pack.string() + " --record " + demo.string() +
                " --state " + (dir / "recorded.json").string() + " --screenshot " + (dir / "recorded.png").string()),
        0)
        << Output("record");

    // What the recording went through.
    EXPECT_EQ(State("typed.json")["dialog_states"]["5"]["name"].String(), "Bob");
    bool slowed = false;
    for (long t = 55000; t <= 70000; t += 500)
        slowed |= LevelOf(State("level_" + std::to_string(t) + ".json"))["gameSpeed"].Number() < 1.0;
    EXPECT_TRUE(slowed) << "no spell was cast";
    const JsonValue recorded = State("recorded.json");
    EXPECT_EQ(LevelOf(recorded)["number"].Int(), 2);

    // Played back in a home without any player: the demo brings Tess along
    // and the run leaves this home's own files alone.
    ASSERT_EQ(Play("played", demo, pack), 0) << Output("played");
    EXPECT_NE(Output("played").find("Playback finished"), std::string::npos) << Output("played");
    EXPECT_EQ(ReadTextFile(dir / "played.json"), ReadTextFile(dir / "recorded.json"));
    EXPECT_TRUE(ReadTextFile(dir / "played.png") == ReadTextFile(dir / "recorded.png")) << "the screens differ";
    EXPECT_FALSE(fs::exists(Home("played") / "data" / "Qorlu" / "profiles.xml"));

    // The build folder's own pack has another level 2.
    EXPECT_NE(Play("other", demo, QORLU_BUILD_DIR), 0);
    EXPECT_NE(Output("other").find("recorded with another data pack"), std::string::npos) << Output("other");
    EXPECT_FALSE(fs::exists(dir / "other.json")) << "a refused demo is not played at all";
}

// Cut at every eighth of its length, a demo plays up to the cut: a later cut
// gets at least as far, a cut in the header is refused, and each says why.
TEST_F(SimDemoTest, ADemoCutShortPlaysToTheCutAndSaysSo) {
    const fs::path demo = dir / "menu.qdemo";
    PresetPlayerPastLevel1("record");
    // The mouse wanders as a player's does: most of a demo is input.
    std::string moves;
    for (long t = 19000; t < 24000; t += 50)
        moves += "at " + std::to_string(t) + " move " + std::to_string(300 + t % 200) + " 300\n";
    ASSERT_EQ(Run("record", MenuWithTyping() + moves + "at 24000 quit\n", "--record " + demo.string()), 0)
        << Output("record");
    const std::string bytes = ReadTextFile(demo);

    int lastUpdate = -1;
    int played = 0;
    for (int eighth = 1; eighth < 8; ++eighth) {
        const std::string name = "cut" + std::to_string(eighth);
        const fs::path cut = dir / (name + ".qdemo");
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() * eighth / 8);
        EXPECT_NE(Play(name, cut, QORLU_BUILD_DIR), 0) << name;
        const std::string out = Output(name);
        std::smatch stopped;
        if (std::regex_search(out, stopped,
                              std::regex("Playback stopped at update (\\d+): the demo file .*cut short"))) {
            const int update = std::stoi(stopped[1]);
            EXPECT_GE(update, lastUpdate) << name;
            EXPECT_LE(update, 2400) << name;
            lastUpdate = update;
            ++played;
            EXPECT_TRUE(fs::exists(dir / (name + ".json"))) << "the run's state where it stopped";
        } else {
            EXPECT_EQ(played, 0) << "only cuts in the header come before the played ones: " << out;
            EXPECT_NE(out.find("This demo cannot be played"), std::string::npos) << out;
            EXPECT_NE(out.find("cut short in its header"), std::string::npos) << out;
        }
    }
    EXPECT_GE(played, 4) << "most of the file is input, not header";
}

// F11 and F12 are the player's: neither reaches the game, and neither shows
// in what the game draws, so runs with and without them are the same.
TEST_F(SimDemoTest, ScreenshotAndOverlayKeysLeaveTheRunAlone) {
    const fs::path pictures = dir / "pictures";
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    const std::string end = "at 21000 screenshot {dir}/{name}.png\nat 21000 state {dir}/{name}.json\nat 21010 quit\n";
    ASSERT_EQ(Run("keys", "at 19100 click 400 498\nat 19500 key 122\nat 20000 key 123\n" + end), 0) << Output("keys");
    ASSERT_EQ(Run("plain", "at 19100 click 400 498\n" + end), 0) << Output("plain");
    unsetenv("XDG_PICTURES_DIR");

    EXPECT_EQ(ReadTextFile(dir / "keys.json"), ReadTextFile(dir / "plain.json"));
    EXPECT_TRUE(ReadTextFile(dir / "keys.png") == ReadTextFile(dir / "plain.png")) << "the overlay got into the screen";
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures / "Qorlu")) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_EQ(ReadTextFile(saved[0]).substr(1, 3), "PNG");
    EXPECT_NE(Output("keys").find("Screenshot saved: " + saved[0].string()), std::string::npos) << Output("keys");
}

// The texts' lengths set how long a dialog page types: a demo plays back in
// the language it was recorded in, whatever the viewer's, with the name
// typed in it as typed.
TEST_F(SimDemoTest, PlaysBackInTheLanguageItWasRecordedIn) {
    const fs::path demo = dir / "polish.qdemo";
    const std::string script =
        "at 19100 click 400 498\nat 21000 type \xC5\x81ucja\nat 21600 key return\n"
        "at 24000 state {dir}/{name}.json\nat 24100 quit\n";
    ASSERT_EQ(Run("polish", script, "--language pl --draw-every 0 --record " + demo.string()), 0) << Output("polish");
    ASSERT_EQ(
        Run("viewer", "",
            "--language de --draw-every 0 --play " + demo.string() + " --state " + (dir / "viewer.json").string()),
        0)
        << Output("viewer");
    EXPECT_EQ(State("polish.json")["language"].String(), "pl");
    EXPECT_EQ(State("viewer.json")["language"].String(), "pl");
    EXPECT_EQ(State("viewer.json")["profile"]["active"].String(), State("polish.json")["profile"]["active"].String());
    EXPECT_EQ(State("polish.json")["profile"]["active"].String(), "\xC5\x81ucja");
}

}  // namespace
