// The game from its first start through the simulator: the load screen
// leads to the main menu, a first player is asked for and written to disk,
// the menu's buttons and survival panel slide, the options keep their
// volumes past the end of the run, and the menu with every one of its
// dialogs, the map's awards and a level's spell book find all of their
// pictures, sounds and fonts.
//
// Each run spends about 19 s of game time on the load screen before its
// continue button can be pressed at (400, 498).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimShellTest = SimSession;

// Leaves the load screen; the menu is there about 1.2 s later.
constexpr const char* kContinue = "at 19100 click 400 498\n";
// With no player yet, the menu asks for one at once: a name replaces the
// suggested one and OK (centred at (475, 452)) creates the player.
std::string CreatePlayer(const std::string& name) {
    // Typing at 20700 comes after the create-player dialog has appeared, since asked.json at 20600
    // already shows it. OK is clicked 200 ms later.
    return "at 20700 type " + name + "\nat 20900 click 475 452\n";
}

// The rect is [x, y, width, height] and is half-open: for [465, 440, 20, 24], x = 475 lies inside
// and x = 485 does not.
bool Inside(const JsonValue& rect, int x, int y) {
    return x >= rect[0].Int() && x < rect[0].Int() + rect[2].Int() && y >= rect[1].Int() &&
           y < rect[1].Int() + rect[3].Int();
}

std::vector<double> Numbers(const JsonValue& array) {
    std::vector<double> out;
    for (const JsonValue& item : array.Items()) out.push_back(item.Number());
    return out;
}

// Puts a zero byte after each byte, including each line's newline. For ASCII names like these this
// is little-endian UTF-16: "Al" becomes A 0 l 0 \n 0.
std::string Utf16Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        for (char c : line + "\n") out += std::string{c, '\0'};
    return out;
}

TEST_F(SimShellTest, FirstStartAsksForAPlayerAndTheMenuComesIn) {
    const std::string script = std::string(kContinue) +
                               "at 19200 state {dir}/leaving.json\n"
                               "at 20600 state {dir}/asked.json\n" + CreatePlayer("Alice") +
                               "at 20800 state {dir}/typed.json\n"
                               "at 21000 state {dir}/created.json\n"
                               "at 21400 state {dir}/sliding.json\n"
                               "at 22200 state {dir}/home.json\n"
                               "at 22300 click 628 219\n"  // survival
                               "at 27000 state {dir}/survival.json\n"
                               "at 27100 click 638 351\n"  // survival start: locked, nothing happens
                               "at 27200 click 695 302\n"  // next size
                               "at 27300 state {dir}/medium.json\n"
                               "at 27310 quit\n";
    ASSERT_EQ(Run("first", script), 0) << Output("first");

    // At 19200 the board is still the load screen, but the continue click at 19100 has been
    // registered.
    const JsonValue leaving = State("leaving.json");
    EXPECT_EQ(leaving["board"]["kind"].String(), "load_screen");
    EXPECT_TRUE(leaving["board"]["load_screen"]["continue_pressed"].Bool());

    // With no profile yet, the menu opens only dialog 5. Its OK button must lie where CreatePlayer
    // clicks, so a layout change fails here and not later.
    const JsonValue asked = State("asked.json");
    EXPECT_EQ(asked["board"]["kind"].String(), "main_menu");
    EXPECT_EQ(asked["profile"]["count"].Int(), 0);
    ASSERT_EQ(asked["dialogs"].Size(), 1u);
    EXPECT_EQ(asked["dialogs"][0].Int(), 5) << "the create-player dialog";
    const JsonValue& askDialog = asked["dialog_states"]["5"];
    EXPECT_EQ(askDialog["stage"].String(), "shown");
    EXPECT_TRUE(Inside(askDialog["ok_button"]["rect"], 475, 452));

    // typed.json is taken at 20800, between the typing at 20700 and the OK click at 20900.
    const JsonValue typed = State("typed.json");
    EXPECT_EQ(typed["dialog_states"]["5"]["name"].String(), "Alice") << "typing replaced the suggestion";
    EXPECT_EQ(typed["dialog_states"]["5"]["name_check"].String(), "acceptable");
    EXPECT_FALSE(typed["dialog_states"]["5"]["ok_button"]["disabled"].Bool());

    // After OK the profile exists, its first level file is set, and the dialog has closed.
    const JsonValue created = State("created.json");
    EXPECT_EQ(created["profile"]["active"].String(), "Alice");
    EXPECT_EQ(created["profile"]["count"].Int(), 1);
    EXPECT_EQ(created["profile"]["current_level_file"].String(), "data/levels/level_1.xml");
    EXPECT_EQ(created["dialogs"].Size(), 0u);
    const fs::path files = Home("first") / "data" / "Qorlu";
    const std::string profilesXml = ReadTextFile(files / "profiles.xml");
    // The profile is written to disk at once, starting at level 1.
    EXPECT_NE(profilesXml.find("level=\"1\" difficult=\"1\""), std::string::npos) << profilesXml;
    // The names file holds the new name twice, one line each.
    EXPECT_EQ(ReadTextFile(files / "profiles.names"), Utf16Lines({"Alice", "Alice"}));
    EXPECT_TRUE(fs::exists(files / "best_results.dat"));

    // The buttons come in from the right, the top one leading, and every
    // offset only shrinks until all are home.
    std::vector<std::vector<double>> offsets;
    // Snapshots in time order, from the dialog being shown to the menu having settled.
    for (const char* file : {"asked.json", "created.json", "sliding.json", "home.json"})
        offsets.push_back(Numbers(State(file)["board"]["button_offsets"]));
    ASSERT_EQ(offsets[0].size(), 6u);
    // At the first snapshot each button lies further out than the one above it, and the top one is
    // still off its place.
    for (size_t i = 1; i < 6; ++i) EXPECT_GT(offsets[0][i], offsets[0][i - 1]) << "button " << i;
    EXPECT_GT(offsets[0][0], 0.0);
    // No offset ever grows between two later snapshots.
    for (size_t t = 1; t < offsets.size(); ++t)
        for (size_t i = 0; i < 6; ++i) EXPECT_LE(offsets[t][i], offsets[t - 1][i]) << "state " << t << " button " << i;
    EXPECT_EQ(offsets.back(), std::vector<double>(6, 0.0));

    // After the survival click the survival panel and the results are fully in. The six main
    // buttons stand 400 to 900 out, 100 apart.
    const JsonValue survival = State("survival.json")["board"];
    EXPECT_EQ(survival["command"].String(), "to_survive");
    EXPECT_EQ(Numbers(survival["survival_offsets"]), std::vector<double>(4, 0.0));
    EXPECT_EQ(survival["results_offset"].Number(), 0.0);
    EXPECT_EQ(Numbers(survival["button_offsets"]), (std::vector<double>{400, 500, 600, 700, 800, 900}));
    // A new player has all three survival sizes locked, so start stays disabled.
    ASSERT_EQ(survival["survival_unlocked"].Size(), 3u);
    for (const JsonValue& unlocked : survival["survival_unlocked"].Items()) EXPECT_FALSE(unlocked.Bool());
    EXPECT_EQ(survival["survival_size"].Int(), 1);
    EXPECT_TRUE(survival["buttons"]["survival_start"]["disabled"].Bool());
    EXPECT_TRUE(Inside(survival["buttons"]["survival_start"]["rect"], 638, 351));
    EXPECT_TRUE(Inside(survival["buttons"]["survival_next"]["rect"], 695, 302));

    // The next-size click moved to size 2. The earlier click on the disabled start chose no level,
    // and the menu still shows survival.
    const JsonValue medium = State("medium.json")["board"];
    EXPECT_EQ(medium["survival_size"].Int(), 2);
    EXPECT_TRUE(medium["buttons"]["survival_start"]["disabled"].Bool());
    EXPECT_EQ(medium["survival_level"].String(), "") << "a locked size cannot be started";
    EXPECT_EQ(medium["command"].String(), "to_survive");
}

TEST_F(SimShellTest, OptionsVolumesOutliveTheRun) {
    // The sliders stand at (347, 222) and (347, 261), 180 wide: a click
    // beside the thumb sets the value to where it fell.
    constexpr int kMusicX = 392, kSoundX = 482;
    const std::string script = std::string(kContinue) + CreatePlayer("Bob") +
                               "at 22200 click 628 299\n"  // options
                               "at 26000 state {dir}/options.json\n"
                               "at 26100 click 392 232\n"
                               "at 26200 click 482 271\n"
                               "at 26300 state {dir}/moved.json\n"
                               "at 26400 click 400 367\n"  // OK
                               "at 29000 state {dir}/closed.json\n"
                               "at 29010 quit\n";
    ASSERT_EQ(Run("options", script), 0) << Output("options");

    const JsonValue options = State("options.json");
    EXPECT_EQ(options["board"]["command"].String(), "start_options");
    const JsonValue& dialog = options["dialog_states"]["3"];
    // On failure the whole state file is printed.
    ASSERT_EQ(dialog["stage"].String(), "shown") << ReadTextFile(dir / "options.json");
    // The sliders open at the volumes currently in force.
    EXPECT_DOUBLE_EQ(dialog["music_slider"].Number(), options["music_volume"].Number());
    EXPECT_DOUBLE_EQ(dialog["sound_slider"].Number(), options["sound_volume"].Number());
    const JsonValue& music = dialog["music"]["rect"];
    const JsonValue& sound = dialog["sound"]["rect"];
    // The slider rects are read from the state, so these asserts catch clicks that would miss
    // them.
    ASSERT_TRUE(Inside(music, kMusicX, 232));
    ASSERT_TRUE(Inside(sound, kSoundX, 271));
    ASSERT_TRUE(Inside(dialog["close_button"]["rect"], 400, 367));

    const JsonValue moved = State("moved.json");
    // The expected volume is derived from the live rect, so a moved slider changes the expectation
    // along with it.
    const double musicVolume = double(kMusicX - music[0].Int()) / double(music[2].Int());
    const double soundVolume = double(kSoundX - sound[0].Int()) / double(sound[2].Int());
    EXPECT_DOUBLE_EQ(moved["music_volume"].Number(), musicVolume);
    EXPECT_DOUBLE_EQ(moved["sound_volume"].Number(), soundVolume);

    const JsonValue closed = State("closed.json");
    EXPECT_EQ(closed["dialogs"].Size(), 0u);
    // Closing the options brings the main buttons home and clears the menu command.
    EXPECT_EQ(closed["board"]["command"].String(), "") << "the buttons are home again";
    EXPECT_EQ(Numbers(closed["board"]["button_offsets"]), std::vector<double>(6, 0.0));

    // settings.ini stores whole percents, so 0.25 is written as 25. The newline in the search
    // keeps 25 from matching 250.
    const long musicPercent = std::lround(musicVolume * 100), soundPercent = std::lround(soundVolume * 100);
    const std::string settings = ReadTextFile(Home("options") / "config" / "Qorlu" / "settings.ini");
    EXPECT_NE(settings.find("MusicVolume=int:" + std::to_string(musicPercent) + "\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SfxVolume=int:" + std::to_string(soundPercent) + "\n"), std::string::npos) << settings;

    // The next start of the game hears the volumes it was left with.
    ASSERT_EQ(Run("again", "at 500 state {dir}/again.json\nat 510 quit\n", {}, "options"), 0) << Output("again");
    const JsonValue again = State("again.json");
    // Only the rounded percent survives a restart, so the volumes come back as percent / 100.
    EXPECT_DOUBLE_EQ(again["music_volume"].Number(), musicPercent / 100.0);
    EXPECT_DOUBLE_EQ(again["sound_volume"].Number(), soundPercent / 100.0);
}

// Every dialog of the menu opened once, each answered the harmless way:
// nothing any of them draws or plays may be missing from the data pack.
TEST_F(SimShellTest, MenuAndItsDialogsFindEverything) {
    // The manager opens at 22200. From it, new player, cancel, reopen, delete, no and OK are each
    // clicked 100 to 200 ms apart. Credits and options each get a few seconds to slide in before
    // their state is taken and escape closes them.
    const std::string script = std::string(kContinue) + CreatePlayer("Cleo") +
                               "at 22200 click 160 228\n"  // change player: the manager
                               "at 22300 state {dir}/manager.json\n"
                               "at 22400 click 282 412\n"  // new player
                               "at 22500 state {dir}/create.json\n"
                               "at 22600 click 325 452\n"  // cancel
                               "at 22700 click 160 228\n"
                               "at 22800 click 400 412\n"  // delete player
                               "at 22900 state {dir}/delete.json\n"
                               "at 23000 click 490 472\n"  // no
                               "at 23100 click 518 412\n"  // OK
                               "at 23200 click 628 339\n"  // credits
                               "at 26500 state {dir}/credits.json\n"
                               "at 26600 key escape\n"
                               "at 29000 click 628 299\n"  // options
                               "at 32500 state {dir}/options.json\n"
                               "at 32600 key escape\n"
                               "at 33500 state {dir}/end.json\n"
                               "at 33510 quit\n";
    // The --missing flag is passed, and the next check fails on any output line containing
    // "missing ".
    ASSERT_EQ(Run("dialogs", script, "--missing"), 0) << Output("dialogs");
    EXPECT_EQ(Output("dialogs").find("missing "), std::string::npos) << Output("dialogs");

    // The manager lists only Cleo, selected, and its three buttons must lie where the script
    // clicks.
    const JsonValue manager = State("manager.json")["dialog_states"]["4"];
    ASSERT_EQ(manager["names"].Size(), 1u);
    EXPECT_EQ(manager["names"][0].String(), "Cleo");
    EXPECT_EQ(manager["selected"].Int(), 0);
    EXPECT_TRUE(Inside(manager["new_player_button"]["rect"], 282, 412));
    EXPECT_TRUE(Inside(manager["delete_player_button"]["rect"], 400, 412));
    EXPECT_TRUE(Inside(manager["ok_button"]["rect"], 518, 412));

    const JsonValue create = State("create.json");
    // Dialog 5 is the only one open, so the manager was closed and not stacked under it.
    ASSERT_EQ(create["dialogs"].Size(), 1u) << "the manager made way for the new player";
    EXPECT_EQ(create["dialogs"][0].Int(), 5);
    EXPECT_TRUE(Inside(create["dialog_states"]["5"]["cancel_button"]["rect"], 325, 452));

    // The delete confirmation is dialog 6 and names the player it would delete.
    const JsonValue remove = State("delete.json");
    EXPECT_EQ(remove["dialog_states"]["6"]["name"].String(), "Cleo");
    EXPECT_TRUE(Inside(remove["dialog_states"]["6"]["no_button"]["rect"], 490, 472));

    const JsonValue credits = State("credits.json");
    EXPECT_EQ(credits["dialog_states"]["9"]["stage"].String(), "shown");
    // Credits must have produced at least one line.
    EXPECT_GT(credits["dialog_states"]["9"]["lines"].Int(), 0);
    EXPECT_EQ(State("options.json")["dialog_states"]["3"]["stage"].String(), "shown");

    const JsonValue end = State("end.json");
    // Cancel, no and OK change nothing, so Cleo is still the only, active player.
    EXPECT_EQ(end["profile"]["active"].String(), "Cleo") << "no answer deleted or replaced the player";
    EXPECT_EQ(end["profile"]["count"].Int(), 1);
    EXPECT_EQ(end["dialogs"].Size(), 0u);
}

// A player past level 1 goes from the menu straight to the map, looks at
// the awards there, plays level 2 and leafs through the spell book: none of
// it may miss a file either.
TEST_F(SimShellTest, AwardsAndTheSpellBookFindEverything) {
    // The profile is written before the run, so the game starts with Tess at level 2 and a gold
    // award for level 1.
    const fs::path files = Home("book") / "data" / "Qorlu";
    fs::create_directories(files);
    std::ofstream(files / "profiles.xml")
        << "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>\n"
           "<root active_user_name=\"Tess\">\n"
           "    <user time_to_boss=\"0\" level=\"2\" difficult=\"1\">\n"
           "        <medals>\n"
           "            <level_1 level_scores=\"100\" medal_0=\"level_complete_flag\" medal_1=\"award_level_gold\" />\n"
           "        </medals>\n"
           "    </user>\n"
           "</root>\n";
    std::ofstream(files / "profiles.names", std::ios::binary) << Utf16Lines({"Tess", "Tess"});

    // With a player already present, the menu asks no questions, and adventure is clicked at
    // 21500. The map's awards open at 24500 and close at 26100, the level starts at 27600, and the
    // book opens at 35000.
    const std::string script = std::string(kContinue) +
                               "at 21500 click 628 179\n"  // adventure
                               "at 24500 click 471 540\n"  // the map's awards
                               "at 26000 state {dir}/awards.json\n"
                               "at 26100 click 400 463\n"  // back
                               "at 27500 move 68 231\n"    // level 2's marker
                               "at 27600 click 68 231\n"
                               "at 35000 click 108 62\n"  // the level's book button
                               "at 36800 state {dir}/book.json\n"
                               "at 36900 click 243 101\n"  // awards tab
                               "at 38200 click 737 300\n"  // next spread
                               "at 38300 state {dir}/turned.json\n"
                               "at 38400 click 483 82\n"  // close bookmark
                               "at 40000 state {dir}/closed.json\n"
                               "at 40010 quit\n";
    ASSERT_EQ(Run("book", script, "--missing"), 0) << Output("book");
    EXPECT_EQ(Output("book").find("missing "), std::string::npos) << Output("book");

    const JsonValue awards = State("awards.json");
    // A player past level 1 goes straight to the map.
    EXPECT_EQ(awards["board"]["kind"].String(), "map") << "no start story for a player past level 1";
    const JsonValue& table = awards["dialog_states"]["11"];
    EXPECT_EQ(table["stage"].String(), "shown");
    // The single award_level_gold medal in the profile counts as one gold; silver stays at zero.
    EXPECT_EQ(table["counts"]["award_level_gold"].Int(), 1);
    EXPECT_EQ(table["counts"]["award_level_silver"].Int(), 0);
    EXPECT_TRUE(Inside(table["back_button"]["rect"], 400, 463));

    const JsonValue book = State("book.json");
    EXPECT_EQ(book["board"]["kind"].String(), "level");
    // The book is dialog 8 and opens on the spells tab. Each control the script clicks later must
    // be under its click point.
    const JsonValue& opened = book["dialog_states"]["8"];
    ASSERT_EQ(opened["stage"].String(), "shown") << ReadTextFile(dir / "book.json");
    EXPECT_EQ(opened["tab"].String(), "spells");
    EXPECT_TRUE(Inside(opened["elements_bookmark"]["rect"], 243, 101));
    EXPECT_TRUE(Inside(opened["next_page"]["rect"], 737, 300));
    EXPECT_TRUE(Inside(opened["close_bookmark"]["rect"], 483, 82));

    const JsonValue& turned = State("turned.json")["dialog_states"]["8"];
    // The click at (243, 101) lands in the elements bookmark, so the tab becomes elements. One
    // next-spread click leaves it at index 2, while the spells tab keeps its index 0.
    EXPECT_EQ(turned["tab"].String(), "elements");
    EXPECT_EQ(turned["elements_index"].Int(), 2);
    EXPECT_EQ(turned["spells_index"].Int(), 0) << "each tab keeps its own page";

    // The close bookmark shuts the book and no dialog remains.
    EXPECT_EQ(State("closed.json")["dialogs"].Size(), 0u);
}

}  // namespace
