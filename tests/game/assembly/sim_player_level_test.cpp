// SPDX-License-Identifier: GPL-3.0-or-later
// A player's own level played in the real game: a campaign level's design
// saved into the player's levels under a screen's name, then played as the
// workshop plays it.

#include <regex>

#include "game/levels/level_sheet.h"
#include "game/workshop/level_library.h"
#include "game/workshop/level_results.h"
#include "tests/support/sim_session.h"

namespace Qorlu::Testing {
namespace {

// The middle of a control in a dialog's state ("rect": x, y, width, height).
std::string ClickOn(long atMs, const JsonValue& control) {
    const JsonValue& rect = control["rect"];
    return "at " + std::to_string(atMs) + " click " + std::to_string(rect[size_t(0)].Int() + rect[2].Int() / 2) + " " +
           std::to_string(rect[1].Int() + rect[3].Int() / 2) + "\n";
}

class SimPlayerLevelTest : public SimSession {
protected:
    // Level 3 of the campaign, as the workshop saves a copy of it, under a
    // name the screens go by.
    LevelDesign SaveLevel(const std::string& run) const {
        const std::optional<LevelDesign> design = ReadLevelDesign(
            (fs::path(QORLU_BUILD_DIR) / "data" / "levels" / "level_3.xml").string(), LevelOrigin::Game);
        EXPECT_TRUE(design.has_value());
        LevelLibrary library(LevelLibrary::FolderIn(Files(run).string()));
        EXPECT_EQ(library.Save(kName, design.value_or(LevelDesign{}), false), LevelStoreResult::Saved);
        return design.value_or(LevelDesign{});
    }

    std::optional<LevelBest> Best(const std::string& run, const LevelDesign& design, int difficulty) const {
        LevelResults results(LevelLibrary(LevelLibrary::FolderIn(Files(run).string())).ResultsPath());
        results.Load();
        const LevelRecord* record = results.Find(kName, design);
        return record ? record->best[size_t(difficulty)] : std::nullopt;
    }

    // What the campaign keeps of the player.
    std::string Campaign(const std::string& run) const {
        return ReadTextFile(Files(run) / "profiles.xml") + ReadTextFile(Files(run) / "best_results.dat");
    }

    fs::path Files(const std::string& run) const { return Home(run) / "data" / "Qorlu"; }

    static constexpr const char* kName = "map";
    // A run that leaves the player files as the game writes them, with
    // nothing new in them, to compare with after the player's level.
    static constexpr const char* kBefore = "--level data/levels/level_1.xml --player Tess";
};

TEST_F(SimPlayerLevelTest, AWinIsKeptWithTheLevelAndNothingOfTheCampaign) {
    PresetPlayerPastLevel1("won");
    const LevelDesign design = SaveLevel("won");
    ASSERT_EQ(Run("before", "at 100 quit\n", kBefore, "won"), 0) << Output("before");
    const std::string campaign = Campaign("won");

    ASSERT_EQ(Run("won", "",
                  "--my-level map --difficulty 0 --player Tess --autoplay --seconds 900 --draw-every 0 --state " +
                      (dir / "won.json").string()),
              0)
        << Output("won");
    std::smatch result;
    const std::string output = Output("won");
    ASSERT_TRUE(std::regex_search(output, result, std::regex("autoplay map difficulty 0: won .* score (\\d+)")))
        << output;
    const int score = std::stoi(result[1]);

    const JsonValue state = State("won.json");
    EXPECT_EQ(state["board"]["kind"].String(), "level");
    EXPECT_EQ(state["board"]["player_level"].String(), kName);
    EXPECT_EQ(state["board"]["player_level_difficulty"].Int(), 0);
    EXPECT_EQ(LevelOf(state)["number"].Int(), 0);
    ASSERT_TRUE(DialogOpen(state, kDialogWin));
    const JsonValue& dialog = state["dialog_states"][std::to_string(kDialogWin)];
    EXPECT_EQ(dialog["score"].Int(), score);
    EXPECT_TRUE(dialog["new_best"].Bool());

    const std::optional<LevelBest> best = Best("won", design, 0);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->score, score);
    EXPECT_GT(best->seconds, 10.0f);
    EXPECT_FALSE(Best("won", design, 1).has_value());
    EXPECT_FALSE(Best("won", design, 2).has_value());
    EXPECT_EQ(Campaign("won"), campaign);
}

// Back, Replay and the in-level menu's way back (which says "Main menu"
// here): the first and the last lead where the level was started from (here
// the main menu), Replay plays the same level again.
TEST_F(SimPlayerLevelTest, EveryWayOutLeadsBackAndReplayPlaysItAgain) {
    PresetPlayerPastLevel1("ways");
    const LevelDesign design = SaveLevel("ways");
    AllowDeveloperKeys("ways", "Tess");
    ASSERT_EQ(Run("before", "at 100 quit\n", kBefore, "ways"), 0) << Output("before");
    const std::string campaign = Campaign("ways");
    const std::string args = "--my-level map --player Tess --draw-every 0";
    // F1 wins at once; the dialog is up twelve seconds later.
    const std::string win = "at 5000 key 112\nat 18000 state {dir}/{name}-won.json\n";

    ASSERT_EQ(Run("back", win + "at 18500 key escape\nat 27000 state {dir}/back.json\nat 27010 quit\n", args, "ways"),
              0)
        << Output("back");
    const JsonValue won = State("back-won.json");
    ASSERT_TRUE(DialogOpen(won, kDialogWin)) << Output("back");
    EXPECT_EQ(State("back.json")["board"]["path"].String(), "data/mainmenu.xml");
    ASSERT_TRUE(Best("ways", design, 1).has_value());
    EXPECT_EQ(Best("ways", design, 1)->score, 0);

    const JsonValue& dialog = won["dialog_states"][std::to_string(kDialogWin)];
    ASSERT_EQ(Run("replay",
                  win + ClickOn(18500, dialog["replay_button"]) +
                      "at 21000 state {dir}/replayed.json\nat 22000 key escape\nat 24000 state {dir}/menu.json\n"
                      "at 24010 quit\n",
                  args, "ways"),
              0)
        << Output("replay");
    const JsonValue replayed = State("replayed.json");
    EXPECT_EQ(replayed["board"]["player_level"].String(), kName);
    EXPECT_FALSE(LevelOf(replayed)["won"].Bool());
    EXPECT_LT(LevelOf(replayed)["playTime"].Number(), 3.0);

    const JsonValue menu = State("menu.json");
    ASSERT_TRUE(DialogOpen(menu, kDialogOptions)) << Output("replay");
    const std::string toMap = win + ClickOn(18500, dialog["replay_button"]) + "at 22000 key escape\n" +
                              ClickOn(24000, menu["dialog_states"][std::to_string(kDialogOptions)]["to_map_button"]);
    ASSERT_EQ(Run("asked", toMap + "at 25000 state {dir}/asked.json\nat 25010 quit\n", args, "ways"), 0)
        << Output("asked");
    const JsonValue asked = State("asked.json");
    ASSERT_TRUE(DialogOpen(asked, kDialogConfirm)) << "leaving a level in progress asks first";
    ASSERT_EQ(Run("to_map",
                  toMap + ClickOn(25500, asked["dialog_states"][std::to_string(kDialogConfirm)]["yes_button"]) +
                      "at 32000 state {dir}/left.json\nat 32010 quit\n",
                  args, "ways"),
              0)
        << Output("to_map");
    EXPECT_EQ(State("left.json")["board"]["path"].String(), "data/mainmenu.xml");
    EXPECT_EQ(Campaign("ways"), campaign);
}

// A level played from My levels: its menu's way back says "Back to My
// levels" and leads there; its "Main menu" leads to the main menu.
TEST_F(SimPlayerLevelTest, TheMenuOfALevelFromMyLevelsLeadsWhereItsButtonsSay) {
    PresetPlayerPastLevel1("menu");
    SaveLevel("menu");
    // Straight to My levels once the game has loaded, and the level from there.
    const std::string args = "--level data/levels/level_1.xml --player Tess --draw-every 0";
    const std::string menu = "at 100 screen data/my_levels.xml\nat 1500 my_level 1 map\nat 6000 key escape\n";
    ASSERT_EQ(Run("menu", menu + "at 8000 state {dir}/menu.json\nat 8010 quit\n", args, "menu"), 0) << Output("menu");
    const JsonValue opened = State("menu.json");
    ASSERT_TRUE(DialogOpen(opened, kDialogOptions)) << Output("menu");
    EXPECT_EQ(opened["board"]["return_path"].String(), "data/my_levels.xml");
    const JsonValue& options = opened["dialog_states"][std::to_string(kDialogOptions)];
    EXPECT_EQ(options["to_map_picture"].String(), "images/mainmenu/options_menuparts/button_inmylevels");

    const struct {
        const char* button;
        const char* to;
    } ways[] = {{"to_map_button", "data/my_levels.xml"}, {"to_main_menu_button", "data/mainmenu.xml"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        const std::string name = way.button;
        const std::string asking = menu + ClickOn(8500, options[way.button]);
        ASSERT_EQ(Run(name + "_asked", asking + "at 9500 state {dir}/asked.json\nat 9510 quit\n", args, "menu"), 0);
        const JsonValue asked = State("asked.json");
        ASSERT_TRUE(DialogOpen(asked, kDialogConfirm)) << "leaving a level in progress asks first";
        ASSERT_EQ(Run(name,
                      asking + ClickOn(10000, asked["dialog_states"][std::to_string(kDialogConfirm)]["yes_button"]) +
                          "at 16000 state {dir}/left.json\nat 16010 quit\n",
                      args, "menu"),
                  0)
            << Output(name);
        EXPECT_EQ(State("left.json")["board"]["path"].String(), way.to);
    }
}

TEST_F(SimPlayerLevelTest, AMissingLevelOrAMalformedLineIsRefused) {
    EXPECT_EQ(Run("missing", "", "--my-level Nowhere --seconds 1"), 2 << 8);
    EXPECT_NE(Output("missing").find("no level \"Nowhere\""), std::string::npos) << Output("missing");
    for (const char* line : {"at 100 my_level 3 map\n", "at 100 my_level 1\n", "at 100 my_level map\n"}) {
        EXPECT_NE(Run("malformed", line), 0) << line;
        EXPECT_NE(Output("malformed").find("line 1: my_level needs"), std::string::npos) << Output("malformed");
    }
    // A script line for a level the folder does not hold fails the run.
    EXPECT_NE(Run("absent", "at 100 my_level 1 Nowhere\nat 200 quit\n"), 0);
    EXPECT_NE(Output("absent").find("no level \"Nowhere\""), std::string::npos) << Output("absent");
}

}  // namespace
}  // namespace Qorlu::Testing
