// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's road through the real game in the simulator: a new player
// from the menu through the start story to the map and a won level, the
// map's welcome back, a replay, a lost level, a boss level, the last level's
// way through the end story to the hall of fame, and a survival game's
// result. Levels are won with the developer's instant win (F1, turned on in
// each run's settings for the player "qorlute").
//
// Times in the scripts leave room around the game's own timings (load
// screen, banners, fades), so that small changes to those do not break the
// checks; states are taken where the game has settled.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/profiles/profile_manager.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using Qorlu::ProfileManager;
using SimCampaignTest = SimSession;

constexpr const char* kPlayer = "qorlute";
constexpr const char* kInstantWin = "key 112";  // F1

// Where the simulator keeps a home folder's player files.
fs::path PlayerFolder(const fs::path& home) { return home / "data" / "Qorlu"; }

// The resources the run asked for and did not find (the simulator's --missing).
std::vector<std::string> MissingResources(const std::string& output) {
    std::vector<std::string> missing;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("missing ", 0) == 0) missing.push_back(line.substr(8));
    return missing;
}

std::vector<long> Ints(const JsonValue& array) {
    std::vector<long> values;
    for (const JsonValue& item : array.Items()) values.push_back(item.Int());
    return values;
}

std::vector<std::string> Strings(const JsonValue& array) {
    std::vector<std::string> values;
    for (const JsonValue& item : array.Items()) values.push_back(item.String());
    return values;
}

// Load screen, a new player, the start story, level 1 won (its first
// dialog read) and the map after it, then level 1's replay dialog and its
// replay.
const std::string kNewPlayerRoad =
    // The continue button, then the create-player dialog with its name.
    "at 24000 click 400 498\n"
    "at 28000 type qorlute\n"
    "at 28500 click 475 452\n"
    "at 30000 move 628 179\n"
    "at 30100 click 628 179\n"
    "at 33000 state {dir}/story.json\n"
    // Four paragraphs: each click completes one, the next turns the page.
    "at 33500 click 400 300\nat 34000 click 400 300\nat 34500 click 400 300\nat 35000 click 400 300\n"
    "at 35500 click 400 300\nat 36000 click 400 300\nat 36500 click 400 300\nat 37000 click 400 300\n"
    "at 40000 state {dir}/map_before.json\n"
    "at 40500 move 66 260\n"
    "at 40600 click 66 260\n"
    "at 42000 state {dir}/level.json\n"
    "at 42000 key 112\n" +
    ReadDialogClicks(43000, 50000) +
    // The win dialog: counted and every award revealed, then OK.
    "at 64000 state {dir}/won.json\n"
    "at 64500 move 400 489\n"
    "at 64600 click 400 489\n"
    "at 64900 click 400 489\n"
    "at 76000 state {dir}/map_after.json\n"
    // Level 1 again: won, so its replay dialog.
    "at 76500 move 66 260\n"
    "at 76550 state {dir}/hover.json\n"
    "at 76600 click 66 260\n"
    "at 79000 state {dir}/replay.json\n"
    "at 79500 move 480 419\n"
    "at 79600 click 480 419\n"
    "at 84000 state {dir}/replayed.json\n"
    "at 84010 quit\n";

TEST_F(SimCampaignTest, NewPlayerWinsTheFirstLevelAndReplaysIt) {
    AllowDeveloperKeys("road", kPlayer);
    ASSERT_EQ(Run("road", kNewPlayerRoad, "--missing --draw-every 0"), 0) << Output("road");
    EXPECT_EQ(MissingResources(Output("road")), std::vector<std::string>{});

    const JsonValue story = State("story.json");
    EXPECT_EQ(story["board"]["kind"].String(), "story");
    EXPECT_EQ(story["profile"]["active"].String(), kPlayer);

    const JsonValue before = State("map_before.json");
    ASSERT_EQ(before["board"]["kind"].String(), "map") << "the last page of the start story leads to the map";
    const JsonValue& firstMap = before["board"]["map"];
    EXPECT_EQ(firstMap["current_level"].Int(), 1);
    EXPECT_EQ(firstMap["won_levels"].Size(), 0u);
    EXPECT_TRUE(firstMap["arrow"]["visible"].Bool());
    EXPECT_EQ(firstMap["arrow"]["x"].Int(), 66 - 45) << "the arrow points at level 1's marker";
    EXPECT_EQ(firstMap["arrow"]["y"].Int(), 260 - 45);

    const JsonValue level = State("level.json");
    EXPECT_EQ(level["board"]["kind"].String(), "level");
    EXPECT_EQ(level["board"]["path"].String(), "data/levels/level_1.xml");

    const JsonValue won = State("won.json");
    ASSERT_TRUE(DialogOpen(won, 0)) << "the win dialog";
    const JsonValue& win = won["dialog_states"]["0"];
    EXPECT_EQ(win["level"].Int(), 1);
    EXPECT_EQ(win["stage"].String(), "shown");
    EXPECT_FALSE(win["counting"].Bool());
    EXPECT_EQ(win["shown_score"].Int(), win["score"].Int());
    EXPECT_EQ(Strings(win["awards"]), std::vector<std::string>{"award_level_gold"}) << "no life lost: gold";
    EXPECT_EQ(win["revealed_awards"].Int(), 1);

    const JsonValue after = State("map_after.json");
    ASSERT_EQ(after["board"]["kind"].String(), "map");
    const JsonValue& map = after["board"]["map"];
    EXPECT_EQ(map["current_level"].Int(), 2);
    EXPECT_EQ(map["won_level"].Int(), 1) << "the map was told which level was won";
    EXPECT_EQ(map["next_level"].Int(), 2);
    EXPECT_EQ(map["arrival_state"].Int(), 0) << "the star has played and the arrow arrived";
    EXPECT_EQ(map["arrow"]["x"].Int(), 90 - 45) << "the arrow moved on to level 2's marker";
    EXPECT_EQ(map["arrow"]["y"].Int(), 232 - 45);
    EXPECT_EQ(Ints(map["won_levels"]), std::vector<long>{1});
    EXPECT_EQ(map["medals"]["1"].String(), "award_level_gold") << "level 1's marker shows its medal";
    EXPECT_EQ(map["total_score"].Int(), win["score"].Int());

    // What the next run of the game will read.
    ProfileManager saved(PlayerFolder(Home("road")).string());
    saved.Load();
    ASSERT_NE(saved.ActiveProfile(), nullptr);
    EXPECT_EQ(saved.ActiveProfile()->level, 2);
    EXPECT_TRUE(saved.HasMedal(1, "level_complete_flag"));
    EXPECT_TRUE(saved.HasMedal(1, "award_level_gold"));
    EXPECT_EQ(saved.LevelScore(1), win["score"].Int());

    EXPECT_EQ(State("hover.json")["board"]["map"]["hovered_level"].Int(), 1);
    const JsonValue replay = State("replay.json");
    ASSERT_TRUE(DialogOpen(replay, 12)) << "a won level opens its replay dialog";
    const JsonValue& replayDialog = replay["dialog_states"]["12"];
    EXPECT_EQ(replayDialog["level"].Int(), 1);
    EXPECT_EQ(replayDialog["stage"].String(), "shown");
    EXPECT_EQ(replayDialog["score"].Int(), win["score"].Int());
    EXPECT_EQ(Strings(replayDialog["marks"]), std::vector<std::string>{"award_level_gold"})
        << "the marks without the completion flag";

    const JsonValue replayed = State("replayed.json");
    EXPECT_EQ(replayed["board"]["kind"].String(), "level") << "replay starts the level again";
    EXPECT_EQ(replayed["board"]["path"].String(), "data/levels/level_1.xml");
    EXPECT_EQ(replayed["dialogs"].Size(), 0u);
}

// Level 2 left alone (but for reading its start dialog) loses its balls to
// the wrong baskets; the lose dialog's restart plays it afresh, and after
// the second loss it leads to the map.
const std::string kLoseTwice = ReadDialogClicks(3000, 9000) +
                               "at 75000 state {dir}/lost.json\n"
                               "at 75500 move 485 408\n"
                               "at 75600 click 485 408\n"
                               "at 78000 state {dir}/restarted.json\n" +
                               ReadDialogClicks(79000, 85000) +
                               "at 126000 state {dir}/lost_again.json\n"
                               "at 126500 move 315 408\n"
                               "at 126600 click 315 408\n"
                               "at 132000 state {dir}/map.json\n"
                               "at 132010 quit\n";

TEST_F(SimCampaignTest, LostLevelRestartsAndLeadsBackToTheMap) {
    ASSERT_EQ(Run("lose", kLoseTwice, "--missing --draw-every 0 --level data/levels/level_2.xml"), 0) << Output("lose");
    EXPECT_EQ(MissingResources(Output("lose")), std::vector<std::string>{});

    const JsonValue lost = State("lost.json");
    ASSERT_TRUE(DialogOpen(lost, 1)) << "the lose dialog";
    EXPECT_EQ(lost["dialog_states"]["1"]["stage"].String(), "shown");
    EXPECT_LT(lost["board"]["level"]["lives"].Int(), 0);

    const JsonValue restarted = State("restarted.json");
    EXPECT_EQ(restarted["dialogs"].Size(), 0u);
    EXPECT_EQ(restarted["board"]["path"].String(), "data/levels/level_2.xml");
    EXPECT_EQ(restarted["board"]["level"]["lives"].Int(), 3) << "a fresh play";
    EXPECT_LT(restarted["board"]["level"]["playTime"].Number(), 3.0);

    const JsonValue lostAgain = State("lost_again.json");
    ASSERT_TRUE(DialogOpen(lostAgain, 1)) << "the restarted level is lost too";
    const JsonValue map = State("map.json");
    EXPECT_EQ(map["board"]["kind"].String(), "map");
    EXPECT_EQ(map["dialogs"].Size(), 0u);
    EXPECT_EQ(map["board"]["map"]["current_level"].Int(), 1) << "a lost level is not passed";
    EXPECT_EQ(map["board"]["map"]["won_levels"].Size(), 0u);
}

// The player "qorlute" has won every level before `level`, with a gold,
// silver or bronze medal in turn.
void WinLevelsBefore(ProfileManager& profiles, int level) {
    profiles.AddProfile(L"qorlute");
    const char* medals[] = {"award_level_gold", "award_level_silver", "award_level_bronze"};
    for (int won = 1; won < level; ++won) {
        const std::string key = std::to_string(won);
        profiles.AddMedal(key, "level_complete_flag");
        profiles.AddMedal(key, medals[won % 3]);
        profiles.SetLevelScore(won, 100 * won);
        profiles.LevelCompleted(won);
    }
}

// Closes the result dialog of a won level, whichever it is: the win dialog's
// OK (the first press may only complete its count) or the boss win dialog's
// button higher up. A press beside a dialog does nothing.
std::string CloseWinDialog(long atMs) {
    std::string script;
    for (const char* target : {"400 489", "400 410", "400 489"}) {
        script += "at " + std::to_string(atMs) + " move " + target + "\n";
        script += "at " + std::to_string(atMs + 50) + " click " + target + "\n";
        atMs += 300;
    }
    return script;
}

// The last boss, beaten at once, still flies off the field, saying its
// farewell and then the enchantress her last words, before the level is won.
const std::string kLastLevel = ReadDialogClicks(1000, 8000) + "at 8500 key 112\n" + ReadDialogClicks(9000, 40000) +
                               "at 53000 state {dir}/won.json\n" + CloseWinDialog(53500) +
                               "at 60500 state {dir}/end_story.json\n"
                               "at 61000 click 400 300\nat 61500 click 400 300\nat 62000 click 400 300\n"
                               "at 62500 click 400 300\nat 63000 click 400 300\nat 63500 click 400 300\n"
                               "at 74000 state {dir}/hall_of_fame.json\n"
                               // Back to the menu and into the hall of fame again from there.
                               "at 74500 move 400 536\n"
                               "at 74600 click 400 536\n"
                               "at 82000 move 628 339\n"
                               "at 82100 click 628 339\n"
                               "at 87000 state {dir}/visit.json\n"
                               "at 87010 quit\n";

TEST_F(SimCampaignTest, LastLevelLeadsThroughTheEndStoryToTheHallOfFameOnce) {
    {
        // Another player already leads the hall of fame.
        ProfileManager profiles(PlayerFolder(Home("last")).string());
        profiles.AddProfile(L"Bob");
        profiles.AddMedal("1", "award_level_gold");
        profiles.SetLevelScore(1, 1000000);
        profiles.AddHallOfFameEntry();
        WinLevelsBefore(profiles, 35);
    }
    AllowDeveloperKeys("last", kPlayer);
    ASSERT_EQ(Run("last", kLastLevel, "--missing --draw-every 0 --player qorlute --level data/levels/level_35.xml"), 0)
        << Output("last");
    EXPECT_EQ(MissingResources(Output("last")), std::vector<std::string>{});

    const JsonValue won = State("won.json");
    ASSERT_EQ(won["dialog_states"].Size(), 1u) << "one result dialog for the last level";
    EXPECT_EQ(State("end_story.json")["board"]["kind"].String(), "end_story");

    const JsonValue hall = State("hall_of_fame.json");
    ASSERT_EQ(hall["board"]["kind"].String(), "hall_of_fame") << "the end story's last page leads on";
    const JsonValue& board = hall["board"];
    EXPECT_EQ(board["panel_offset"].Int(), 0);
    EXPECT_EQ(board["highlighted_row"].Int(), 1) << "the new entry, after the leader";
    EXPECT_GT(board["sparkle_records"].Int(), 0) << "its row glitters";
    EXPECT_FALSE(board["tutorial_offered"].Bool()) << "reached from the end story";
    EXPECT_EQ(hall["music"]["main"].String(), "sounds\\interface\\win_melody.ogg");

    const JsonValue visit = State("visit.json");
    ASSERT_EQ(visit["board"]["kind"].String(), "hall_of_fame");
    EXPECT_EQ(visit["board"]["highlighted_row"].Int(), -1) << "the new entry was celebrated once";
    EXPECT_EQ(visit["board"]["sparkle_records"].Int(), 0);
    EXPECT_TRUE(visit["board"]["tutorial_offered"].Bool()) << "the player's first visit from the menu";
    EXPECT_EQ(visit["music"]["main"].String(), "music\\menu_theme.ogg") << "no melody from the menu";

    ProfileManager saved(PlayerFolder(Home("last")).string());
    saved.Load();
    ASSERT_EQ(saved.HallOfFame().size(), 2u);
    EXPECT_EQ(saved.HallOfFame()[0].name, L"Bob");
    const Qorlu::HallOfFameEntry& entry = saved.HallOfFame()[1];
    EXPECT_EQ(entry.name, L"qorlute");
    EXPECT_EQ(entry.scores, saved.TotalScore());
    EXPECT_EQ(entry.gold, saved.CountMedal("award_level_gold"));
    EXPECT_EQ(entry.silver, 12) << "levels 1, 4 ... 34";
    EXPECT_EQ(entry.bronze, 11) << "levels 2, 5 ... 32";
    EXPECT_TRUE(saved.IsLevelDone(35));
}

// A boss level ended with the instant win (the boss takes hits until it
// dies): the map takes the player on, and the beaten boss's level opens
// the boss variant of the replay dialog, whose back button closes it.
const std::string kBossLevel = ReadDialogClicks(1000, 8000) +
                               "at 8500 key 112\n"
                               "at 21000 state {dir}/won.json\n" +
                               CloseWinDialog(21500) +
                               "at 33000 state {dir}/map.json\n"
                               "at 33500 move 162 264\n"
                               "at 33600 click 162 264\n"
                               "at 36000 state {dir}/replay.json\n"
                               "at 36500 move 325 410\n"
                               "at 36600 click 325 410\n"
                               "at 38500 state {dir}/back.json\n"
                               "at 38510 quit\n";

TEST_F(SimCampaignTest, BossLevelWonLeadsOnAndOpensTheBossReplay) {
    {
        ProfileManager profiles(PlayerFolder(Home("boss")).string());
        WinLevelsBefore(profiles, 5);
    }
    AllowDeveloperKeys("boss", kPlayer);
    ASSERT_EQ(Run("boss", kBossLevel, "--missing --draw-every 0 --player qorlute --level data/levels/level_5.xml"), 0)
        << Output("boss");
    EXPECT_EQ(MissingResources(Output("boss")), std::vector<std::string>{});
    ASSERT_EQ(State("won.json")["dialog_states"].Size(), 1u) << "one result dialog";

    const JsonValue after = State("map.json");
    ASSERT_EQ(after["board"]["kind"].String(), "map");
    const JsonValue& map = after["board"]["map"];
    EXPECT_EQ(map["current_level"].Int(), 6);
    EXPECT_EQ(map["won_level"].Int(), 5);
    EXPECT_EQ(map["arrival_state"].Int(), 0);
    EXPECT_EQ(map["arrow"]["x"].Int(), 171 - 45) << "on to level 6's marker";
    EXPECT_EQ(map["arrow"]["y"].Int(), 420 - 45);
    EXPECT_EQ(Ints(map["won_levels"]), (std::vector<long>{1, 2, 3, 4, 5}));

    const JsonValue replay = State("replay.json");
    ASSERT_TRUE(DialogOpen(replay, 13)) << "the boss replay dialog";
    EXPECT_EQ(replay["dialog_states"]["13"]["level"].Int(), 5);
    EXPECT_EQ(replay["dialog_states"]["13"]["stage"].String(), "shown");

    const JsonValue back = State("back.json");
    EXPECT_EQ(back["dialogs"].Size(), 0u) << "back closes the dialog";
    EXPECT_EQ(back["board"]["kind"].String(), "map") << "and the map stays";
}

// A survival game left alone ends soon; its statistics count up, OK leads to
// the main menu's survival panel with the new result's row marked, and the
// result is in the table on disk.
constexpr const char* kSurvival =
    "at 52000 state {dir}/over.json\n"
    "at 52500 move 400 369\n"
    "at 52600 click 400 369\n"
    "at 60000 state {dir}/menu.json\n"
    "at 60010 quit\n";

TEST_F(SimCampaignTest, SurvivalGameOverCountsItsResultAndShowsItInTheMenu) {
    // A seed whose unattended game scores (a result of 0 enters no table).
    seed = 1;
    ASSERT_EQ(Run("survival", kSurvival, "--draw-every 0 --level data/levels/survival_small.xml"), 0)
        << Output("survival");

    const JsonValue over = State("over.json");
    ASSERT_TRUE(DialogOpen(over, 10)) << "the survival statistics";
    const JsonValue& stats = over["dialog_states"]["10"];
    EXPECT_EQ(stats["board_size"].String(), "small");
    ASSERT_GT(stats["score"].Int(), 0) << "the run must score for its result to be listed";
    EXPECT_EQ(stats["score"].Int(), over["board"]["level"]["score"].Int());
    EXPECT_GT(stats["seconds"].Int(), 0);
    EXPECT_FALSE(stats["counting"].Bool());
    EXPECT_EQ(stats["shown_score"].Int(), stats["score"].Int());
    EXPECT_EQ(stats["shown_seconds"].Int(), stats["seconds"].Int());

    const JsonValue menu = State("menu.json");
    ASSERT_EQ(menu["board"]["kind"].String(), "main_menu");
    EXPECT_EQ(menu["board"]["command"].String(), "to_survive") << "the survival panel is open";
    EXPECT_EQ(menu["board"]["highlighted_row"].Int(), 0) << "the only result leads the table";

    ProfileManager saved(PlayerFolder(Home("survival")).string());
    saved.Load();
    const Qorlu::BestResult& best = saved.BestResults("small")[0];
    EXPECT_EQ(best.scores, stats["score"].Int());
    EXPECT_EQ(best.time, stats["seconds"].Int());
    EXPECT_EQ(best.name, L"Player");
}

}  // namespace
