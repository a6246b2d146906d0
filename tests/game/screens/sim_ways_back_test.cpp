// SPDX-License-Identifier: GPL-3.0-or-later
// A newcomer's ways in and out, through the real game in the simulator:
// Escape backs out of every screen and dialog (through a story, out of the
// level-failed dialog, and out of the game after asking), the map shows its
// way to the main menu, leaving a level in progress asks first, and a
// player who clicks through a level's entry is playing within seconds.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
class SimWaysBackTest : public SimSession {
protected:
    // Runs `script` on level 3 with a state every 250 ms; the first time at
    // which a ball has dropped, or -1.
    long FirstBallMs(const std::string& name, std::string script, long until) {
        for (long t = 0; t <= until; t += 250)
            script += "at " + std::to_string(t) + " state {dir}/" + name + "_" + std::to_string(t) + ".json\n";
        script += "at " + std::to_string(until + 10) + " quit\n";
        EXPECT_EQ(Run(name, script, "--draw-every 0 --level data/levels/level_3.xml"), 0) << Output(name);
        for (long t = 0; t <= until; t += 250)
            if (LevelOf(State(name + "_" + std::to_string(t) + ".json"))["spawnCount"].Int() > 0) return t;
        return -1;
    }
};

constexpr int kLose = 1, kOptions = 3, kUserManager = 4, kCreatePlayer = 5, kBook = 8, kConfirm = 14;

// A new player "qorlute" from the load screen into the main menu.
constexpr const char* kIntoTheMenu =
    "at 24000 click 400 498\n"
    "at 28000 type qorlute\n"
    "at 28500 click 475 452\n";

constexpr const char* kEscapeEverywhere =
    // The player list, and the create-player dialog opened from it.
    "at 29500 click 160 257\n"
    "at 31000 state {dir}/manager.json\n"
    "at 31100 key escape\n"
    "at 31600 state {dir}/manager_gone.json\n"
    "at 32000 click 160 257\n"
    "at 33500 click 282 412\n"
    "at 34500 state {dir}/create.json\n"
    "at 34600 key escape\n"
    "at 35100 state {dir}/create_gone.json\n"
    // The survival panel.
    "at 36000 click 628 219\n"
    "at 40000 state {dir}/survival.json\n"
    "at 40100 key escape\n"
    "at 44000 state {dir}/survival_gone.json\n"
    // The hall of fame with its first explanation.
    "at 44500 click 628 339\n"
    "at 50000 state {dir}/hall.json\n"
    "at 50100 key escape\n"
    "at 52000 state {dir}/hall_hint_gone.json\n"
    "at 52100 key escape\n"
    "at 57000 state {dir}/hall_left.json\n"
    // A level: the spell book, the pause menu, and the question before leaving.
    "at 57500 level data/levels/level_3.xml\n"
    "at 66000 click 107 21\n"
    "at 68500 state {dir}/book.json\n"
    "at 68600 key escape\n"
    "at 70500 state {dir}/book_gone.json\n"
    "at 70600 key escape\n"
    "at 72500 state {dir}/paused.json\n"
    "at 72600 click 400 430\n"
    "at 73000 state {dir}/asked.json\n"
    "at 73100 key escape\n"
    "at 73500 state {dir}/not_left.json\n"
    "at 73600 key escape\n"
    "at 75000 state {dir}/playing.json\n"
    "at 75010 quit\n";

TEST_F(SimWaysBackTest, EscapeBacksOutOfEveryScreenAndDialog) {
    ASSERT_EQ(Run("escape", std::string(kIntoTheMenu) + kEscapeEverywhere, "--draw-every 0"), 0) << Output("escape");

    EXPECT_TRUE(DialogOpen(State("manager.json"), kUserManager));
    EXPECT_FALSE(DialogOpen(State("manager_gone.json"), kUserManager)) << "Escape closes the player list";
    EXPECT_TRUE(DialogOpen(State("create.json"), kCreatePlayer));
    const JsonValue createGone = State("create_gone.json");
    EXPECT_FALSE(DialogOpen(createGone, kCreatePlayer)) << "Escape cancels the new player";
    EXPECT_EQ(createGone["profile"]["active"].String(), "qorlute");

    EXPECT_EQ(State("survival.json")["board"]["command"].String(), "to_survive");
    const JsonValue survivalGone = State("survival_gone.json");
    EXPECT_EQ(survivalGone["board"]["kind"].String(), "main_menu");
    EXPECT_EQ(survivalGone["board"]["command"].String(), "") << "Escape leaves the survival panel";

    EXPECT_EQ(State("hall.json")["board"]["kind"].String(), "hall_of_fame");
    EXPECT_EQ(State("hall_left.json")["board"]["kind"].String(), "main_menu")
        << "the first Escape closes the explanation, the second leaves the hall of fame";

    EXPECT_TRUE(DialogOpen(State("book.json"), kBook));
    EXPECT_FALSE(DialogOpen(State("book_gone.json"), kBook)) << "Escape closes the spell book";
    EXPECT_TRUE(DialogOpen(State("paused.json"), kOptions)) << "Escape in a level pauses it";
    EXPECT_TRUE(DialogOpen(State("asked.json"), kConfirm)) << "leaving a level in progress asks first";
    const JsonValue notLeft = State("not_left.json");
    EXPECT_FALSE(DialogOpen(notLeft, kConfirm));
    EXPECT_TRUE(DialogOpen(notLeft, kOptions)) << "Escape answers no";
    EXPECT_EQ(notLeft["board"]["kind"].String(), "level");
    const JsonValue playing = State("playing.json");
    EXPECT_EQ(playing["dialogs"].Size(), 0u);
    EXPECT_EQ(LevelOf(playing)["state"].Int(), 2) << "back in play";
}

// The start story leads a new player to the map; its own button leads back
// to the menu, and Escape there still opens the options.
constexpr const char* kMapRoad =
    "at 30000 move 628 179\n"
    "at 30100 click 628 179\n"
    "at 33500 click 400 300\nat 34000 click 400 300\nat 34500 click 400 300\nat 35000 click 400 300\n"
    "at 35500 click 400 300\nat 36000 click 400 300\nat 36500 click 400 300\nat 37000 click 400 300\n"
    "at 40000 state {dir}/map.json\n"
    "at 40000 screenshot {dir}/map.png\n"
    "at 40100 key escape\n"
    "at 42000 state {dir}/map_options.json\n"
    "at 42100 key escape\n"
    "at 44000 move 229 540\n"
    "at 44100 click 229 540\n"
    "at 47000 state {dir}/menu.json\n"
    "at 47010 quit\n";

TEST_F(SimWaysBackTest, TheMapShowsTheWayToTheMainMenu) {
    ASSERT_EQ(Run("map", std::string(kIntoTheMenu) + kMapRoad, "--draw-every 0"), 0) << Output("map");
    ASSERT_EQ(State("map.json")["board"]["kind"].String(), "map");
    EXPECT_TRUE(DialogOpen(State("map_options.json"), kOptions)) << "Escape on the map opens the options";
    EXPECT_EQ(State("menu.json")["board"]["kind"].String(), "main_menu");
}

constexpr const char* kEscapeThroughTheStory =
    "at 30000 move 628 179\n"
    "at 30100 click 628 179\n"
    "at 33500 state {dir}/story.json\n"
    "at 33600 key escape\n"
    "at 33700 state {dir}/story_next.json\n"
    "at 33800 key escape\n"
    "at 33900 key escape\n"
    "at 34000 state {dir}/story_last.json\n"
    "at 34100 key escape\n"
    "at 37000 state {dir}/map.json\n"
    "at 37010 quit\n";

TEST_F(SimWaysBackTest, EscapeOnAStoryTurnsThePageAndAfterTheLastGoesOn) {
    ASSERT_EQ(Run("story", std::string(kIntoTheMenu) + kEscapeThroughTheStory, "--draw-every 0"), 0) << Output("story");
    const JsonValue story = State("story.json");
    ASSERT_EQ(story["board"]["kind"].String(), "story");
    const long pages = story["board"]["text_count"].Int();
    ASSERT_EQ(pages, 4);
    EXPECT_EQ(story["board"]["text_index"].Int(), 0);
    EXPECT_EQ(State("story_next.json")["board"]["text_index"].Int(), 1) << "Escape turns to the next page";
    EXPECT_EQ(State("story_last.json")["board"]["text_index"].Int(), pages - 1);
    EXPECT_TRUE(State("story_last.json")["dialogs"].Items().empty()) << "and opens nothing";
    EXPECT_EQ(State("map.json")["board"]["kind"].String(), "map") << "Escape on the last page leaves the story";
}

constexpr const char* kEscapeInTheMenu =
    "at 30000 key escape\n"
    "at 30500 state {dir}/asked.json\n"
    "at 30600 key escape\n"
    "at 31000 state {dir}/stayed.json\n"
    "at 31100 move 628 459\n"
    "at 31200 click 628 459\n"
    "at 31700 state {dir}/quit_asked.json\n"
    "at 31710 quit\n";

TEST_F(SimWaysBackTest, EscapeAndQuitInTheMainMenuAskBeforeLeavingTheGame) {
    ASSERT_EQ(Run("menu", std::string(kIntoTheMenu) + kEscapeInTheMenu, "--draw-every 0"), 0) << Output("menu");
    const JsonValue asked = State("asked.json");
    EXPECT_EQ(asked["board"]["kind"].String(), "main_menu");
    EXPECT_TRUE(DialogOpen(asked, kConfirm)) << "Escape in the menu asks whether to quit";
    const JsonValue stayed = State("stayed.json");
    EXPECT_FALSE(DialogOpen(stayed, kConfirm)) << "Escape again answers no";
    EXPECT_EQ(stayed["board"]["kind"].String(), "main_menu");
    EXPECT_TRUE(DialogOpen(State("quit_asked.json"), kConfirm)) << "the quit button asks too";
}

// Level 4 left alone until it is lost, then Escape on the level-failed
// dialog: the same seed and input play the same level up to that point.
TEST_F(SimWaysBackTest, EscapeOnTheLevelFailedDialogLeavesToTheMap) {
    const std::string level = "--draw-every 0 --player qorlute --level data/levels/level_4.xml";
    const long end = 240000;
    std::string watch;
    for (long t = 0; t <= end; t += 1000)
        watch += "at " + std::to_string(t) + " state {dir}/lose_" + std::to_string(t) + ".json\n";
    ASSERT_EQ(Run("lose", watch + "at " + std::to_string(end) + " quit\n", level), 0) << Output("lose");
    long lost = -1;
    for (long t = 0; t <= end && lost < 0; t += 1000)
        if (LevelOf(State("lose_" + std::to_string(t) + ".json"))["lost"].Bool()) lost = t;
    ASSERT_GE(lost, 0) << "four lost balls never came in four minutes";

    const std::string escape = "at " + std::to_string(lost + 3900) + " state {dir}/failed.json\n" + "at " +
                               std::to_string(lost + 4000) + " key escape\n" + "at " + std::to_string(lost + 9000) +
                               " state {dir}/after.json\n" + "at " + std::to_string(lost + 9010) + " quit\n";
    ASSERT_EQ(Run("escape_lose", escape, level), 0) << Output("escape_lose");
    EXPECT_TRUE(DialogOpen(State("failed.json"), kLose));
    const JsonValue after = State("after.json");
    EXPECT_FALSE(DialogOpen(after, kLose));
    EXPECT_EQ(after["board"]["kind"].String(), "map") << "Escape on the level-failed dialog goes back to the map";
}

TEST_F(SimWaysBackTest, AClickDuringTheEntryStartsPlayAtOnce) {
    std::string clicks;
    for (long t = 100; t < 8000; t += 300) clicks += "at " + std::to_string(t) + " click 400 300\n";
    const long waited = FirstBallMs("waiting", "", 20000);
    const long clicked = FirstBallMs("clicking", clicks, 20000);
    EXPECT_GT(waited, 6000) << "left alone, the entry plays out in full";
    ASSERT_GE(clicked, 0);
    EXPECT_LE(clicked, 3000) << "a clicking player has the first ball within seconds";
}

}  // namespace
