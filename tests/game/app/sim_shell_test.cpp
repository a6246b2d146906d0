// SPDX-License-Identifier: GPL-3.0-or-later
// The game from its first start through the simulator: the load screen
// leads to the main menu, a first player is asked for and written to disk,
// the menu's buttons and survival panel slide, the options keep their
// volumes past the end of the run, and the menu with every one of its
// dialogs, the map's awards and a level's spell book find all of their
// pictures, sounds and fonts.
//
// Each run spends about 19 s of game time on the load screen before its
// continue button can be pressed.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimShellTest = SimSession;

// Where to click is worked out from the sizes of the build folder's own
// pictures and the layout rules of each screen, so that repainted art moves
// the clicks with it.
struct Spot {
    int x = 0;
    int y = 0;
    std::string Text() const { return std::to_string(x) + " " + std::to_string(y); }
};

Spot PictureSize(const std::string& resource) {
    std::ifstream in(fs::path(QORLU_BUILD_DIR) / (resource + ".png"), std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 | int(header[at + 3]);
    };
    return {word(16), word(20)};  // the PNG header's width and height
}

// The middle of a picture placed with its top left corner at (x, y).
Spot Middle(int x, int y, const std::string& picture) {
    const Spot size = PictureSize(picture);
    return {x + size.x / 2, y + size.y / 2};
}

// Top left corner of a dialog centred on the screen, dy lower.
Spot DialogAt(const std::string& background, int dy = 0) {
    const Spot size = PictureSize(background);
    return {400 - size.x / 2, 300 - size.y / 2 + dy};
}

const std::string kMenu = "images/mainmenu/";

std::string ClickAt(int ms, Spot spot) { return "at " + std::to_string(ms) + " click " + spot.Text() + "\n"; }

// Leaves the load screen; the menu is there about 1.2 s later.
std::string Continue() { return ClickAt(19100, Middle(192, 476, kMenu + "loading_screen/loading_bar_button")); }

// The main menu's six buttons, top down from adventure.
Spot MainButton(int index, const char* name) {
    return Middle(528, 161 + 40 * index, kMenu + "main_menuparts/button_" + name);
}

Spot CreateOk() {
    const std::string background = kMenu + "profile_menuparts/new_player";
    const Spot at = DialogAt(background, 100);
    const int okWidth = PictureSize(kMenu + "profile_menuparts/button_ok").x;
    return Middle(at.x + PictureSize(background).x - okWidth - 40, at.y + 130, kMenu + "profile_menuparts/button_ok");
}

Spot CreateCancel() {
    const Spot at = DialogAt(kMenu + "profile_menuparts/new_player", 100);
    return Middle(at.x + 40, at.y + 130, kMenu + "profile_menuparts/button_cancel");
}

// The user manager's new player, delete player and OK buttons, side by side.
std::vector<Spot> ManagerButtons() {
    const std::string background = kMenu + "profile_menuparts/change_player";
    const Spot at = DialogAt(background), size = PictureSize(background);
    std::vector<std::string> pictures;
    int rowWidth = 2 * 8;
    for (const char* name : {"button_new_player", "button_delete_player", "button_ok"}) {
        pictures.push_back(kMenu + "profile_menuparts/" + name);
        rowWidth += PictureSize(pictures.back()).x;
    }
    std::vector<Spot> spots;
    int x = at.x + (size.x - rowWidth) / 2;
    for (const std::string& picture : pictures) {
        spots.push_back(Middle(x, at.y + size.y - 75, picture));
        x += PictureSize(picture).x + 8;
    }
    return spots;
}

Spot DeleteNo() {
    const std::string background = kMenu + "profile_menuparts/delete_player";
    const Spot at = DialogAt(background, 100);
    const Spot no = PictureSize(kMenu + "profile_menuparts/button_no");
    return {at.x + 3 * PictureSize(background).x / 4, at.y + 170 + no.y / 2};
}

struct OptionsSpots {
    Spot music, sound, close;
};
// A quarter along the music slider, three quarters along the sound slider;
// OK stands 80 pixels above the paper's lower edge.
OptionsSpots Options() {
    const std::string background = kMenu + "options_menuparts/options_menu";
    const Spot at = DialogAt(background), size = PictureSize(background);
    const Spot slider = PictureSize(kMenu + "options_menuparts/slider");
    const Spot ok = PictureSize(kMenu + "options_menuparts/button_ok");
    return {{at.x + 127 + slider.x / 4, at.y + 82 + slider.y / 2},
            {at.x + 127 + 3 * slider.x / 4, at.y + 121 + slider.y / 2},
            {at.x + size.x / 2, at.y + size.y - 80 + ok.y / 2}};
}

// With no player yet, the menu asks for one at once: a name replaces the
// suggested one and OK creates the player.
std::string CreatePlayer(const std::string& name) {
    return "at 20700 type " + name + "\n" + ClickAt(20900, CreateOk());
}

bool Inside(const JsonValue& rect, int x, int y) {
    return x >= rect[0].Int() && x < rect[0].Int() + rect[2].Int() && y >= rect[1].Int() &&
           y < rect[1].Int() + rect[3].Int();
}

std::vector<double> Numbers(const JsonValue& array) {
    std::vector<double> out;
    for (const JsonValue& item : array.Items()) out.push_back(item.Number());
    return out;
}

TEST_F(SimShellTest, FirstStartAsksForAPlayerAndTheMenuComesIn) {
    const Spot start = Middle(518, 333, kMenu + "survival_menuparts/button_start");
    const Spot next = Middle(640, 284, kMenu + "survival_menuparts/button_next");
    const std::string script = Continue() +
                               "at 19200 state {dir}/leaving.json\n"
                               "at 20600 state {dir}/asked.json\n" +
                               CreatePlayer("Alice") +
                               "at 20800 state {dir}/typed.json\n"
                               "at 21000 state {dir}/created.json\n"
                               "at 21400 state {dir}/sliding.json\n"
                               "at 22200 state {dir}/home.json\n" +
                               ClickAt(22300, MainButton(1, "survival")) + "at 27000 state {dir}/survival.json\n" +
                               ClickAt(27100, start) +  // a locked size: nothing happens
                               ClickAt(27200, next) +
                               "at 27300 state {dir}/medium.json\n"
                               "at 27310 quit\n";
    ASSERT_EQ(Run("first", script), 0) << Output("first");

    const JsonValue leaving = State("leaving.json");
    EXPECT_EQ(leaving["board"]["kind"].String(), "load_screen");
    EXPECT_TRUE(leaving["board"]["load_screen"]["continue_pressed"].Bool());

    const JsonValue asked = State("asked.json");
    EXPECT_EQ(asked["board"]["kind"].String(), "main_menu");
    EXPECT_EQ(asked["profile"]["count"].Int(), 0);
    ASSERT_EQ(asked["dialogs"].Size(), 1u);
    EXPECT_EQ(asked["dialogs"][0].Int(), 5) << "the create-player dialog";
    const JsonValue& askDialog = asked["dialog_states"]["5"];
    EXPECT_EQ(askDialog["stage"].String(), "shown");
    EXPECT_TRUE(Inside(askDialog["ok_button"]["rect"], CreateOk().x, CreateOk().y));

    const JsonValue typed = State("typed.json");
    EXPECT_EQ(typed["dialog_states"]["5"]["name"].String(), "Alice") << "typing replaced the suggestion";
    EXPECT_EQ(typed["dialog_states"]["5"]["name_check"].String(), "acceptable");
    EXPECT_FALSE(typed["dialog_states"]["5"]["ok_button"]["disabled"].Bool());

    const JsonValue created = State("created.json");
    EXPECT_EQ(created["profile"]["active"].String(), "Alice");
    EXPECT_EQ(created["profile"]["count"].Int(), 1);
    EXPECT_EQ(created["profile"]["current_level_file"].String(), "data/levels/level_1.xml");
    EXPECT_EQ(created["dialogs"].Size(), 0u);
    const fs::path files = Home("first") / "data" / "Qorlu";
    const std::string profilesXml = ReadTextFile(files / "profiles.xml");
    EXPECT_NE(profilesXml.find("level=\"1\" difficult=\"1\""), std::string::npos) << profilesXml;
    EXPECT_EQ(ReadTextFile(files / "profiles.names"), Utf16Lines({"Alice", "Alice"}));
    EXPECT_TRUE(fs::exists(files / "best_results.dat"));

    // The buttons come in from the right, the top one leading, and every
    // offset only shrinks until all are home.
    std::vector<std::vector<double>> offsets;
    for (const char* file : {"asked.json", "created.json", "sliding.json", "home.json"})
        offsets.push_back(Numbers(State(file)["board"]["button_offsets"]));
    ASSERT_EQ(offsets[0].size(), 8u);
    for (size_t i = 1; i < 8; ++i) EXPECT_GT(offsets[0][i], offsets[0][i - 1]) << "button " << i;
    EXPECT_GT(offsets[0][0], 0.0);
    for (size_t t = 1; t < offsets.size(); ++t)
        for (size_t i = 0; i < 8; ++i) EXPECT_LE(offsets[t][i], offsets[t - 1][i]) << "state " << t << " button " << i;
    EXPECT_EQ(offsets.back(), std::vector<double>(8, 0.0));

    const JsonValue survival = State("survival.json")["board"];
    EXPECT_EQ(survival["command"].String(), "to_survive");
    EXPECT_EQ(Numbers(survival["survival_offsets"]), std::vector<double>(4, 0.0));
    EXPECT_EQ(survival["results_offset"].Number(), 0.0);
    EXPECT_EQ(Numbers(survival["button_offsets"]), (std::vector<double>{400, 500, 600, 700, 800, 900, 1000, 1100}));
    ASSERT_EQ(survival["survival_unlocked"].Size(), 3u);
    for (const JsonValue& unlocked : survival["survival_unlocked"].Items()) EXPECT_FALSE(unlocked.Bool());
    EXPECT_EQ(survival["survival_size"].Int(), 1);
    EXPECT_TRUE(survival["buttons"]["survival_start"]["disabled"].Bool());
    EXPECT_TRUE(Inside(survival["buttons"]["survival_start"]["rect"], start.x, start.y));
    EXPECT_TRUE(Inside(survival["buttons"]["survival_next"]["rect"], next.x, next.y));

    const JsonValue medium = State("medium.json")["board"];
    EXPECT_EQ(medium["survival_size"].Int(), 2);
    EXPECT_TRUE(medium["buttons"]["survival_start"]["disabled"].Bool());
    EXPECT_EQ(medium["survival_level"].String(), "") << "a locked size cannot be started";
    EXPECT_EQ(medium["command"].String(), "to_survive");
}

TEST_F(SimShellTest, OptionsVolumesOutliveTheRun) {
    // A click beside a slider's thumb sets the value to where it fell.
    const OptionsSpots spots = Options();
    const std::string script = Continue() + CreatePlayer("Bob") + ClickAt(22200, MainButton(5, "options")) +
                               "at 26000 state {dir}/options.json\n" + ClickAt(26100, spots.music) +
                               ClickAt(26200, spots.sound) + "at 26300 state {dir}/moved.json\n" +
                               ClickAt(26400, spots.close) +
                               "at 29000 state {dir}/closed.json\n"
                               "at 29010 quit\n";
    ASSERT_EQ(Run("options", script), 0) << Output("options");

    const JsonValue options = State("options.json");
    EXPECT_EQ(options["board"]["command"].String(), "start_options");
    const JsonValue& dialog = options["dialog_states"]["3"];
    ASSERT_EQ(dialog["stage"].String(), "shown") << ReadTextFile(dir / "options.json");
    EXPECT_DOUBLE_EQ(dialog["music_slider"].Number(), options["music_volume"].Number());
    EXPECT_DOUBLE_EQ(dialog["sound_slider"].Number(), options["sound_volume"].Number());
    const JsonValue& music = dialog["music"]["rect"];
    const JsonValue& sound = dialog["sound"]["rect"];
    ASSERT_TRUE(Inside(music, spots.music.x, spots.music.y));
    ASSERT_TRUE(Inside(sound, spots.sound.x, spots.sound.y));
    ASSERT_TRUE(Inside(dialog["close_button"]["rect"], spots.close.x, spots.close.y));

    const JsonValue moved = State("moved.json");
    const double musicVolume = double(spots.music.x - music[0].Int()) / double(music[2].Int());
    const double soundVolume = double(spots.sound.x - sound[0].Int()) / double(sound[2].Int());
    EXPECT_DOUBLE_EQ(moved["music_volume"].Number(), musicVolume);
    EXPECT_DOUBLE_EQ(moved["sound_volume"].Number(), soundVolume);

    const JsonValue closed = State("closed.json");
    EXPECT_EQ(closed["dialogs"].Size(), 0u);
    EXPECT_EQ(closed["board"]["command"].String(), "") << "the buttons are home again";
    EXPECT_EQ(Numbers(closed["board"]["button_offsets"]), std::vector<double>(8, 0.0));

    const long musicPercent = std::lround(musicVolume * 100), soundPercent = std::lround(soundVolume * 100);
    const std::string settings = ReadTextFile(Home("options") / "config" / "Qorlu" / "settings.ini");
    EXPECT_NE(settings.find("MusicVolume=int:" + std::to_string(musicPercent) + "\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SfxVolume=int:" + std::to_string(soundPercent) + "\n"), std::string::npos) << settings;

    // The next start of the game hears the volumes it was left with.
    ASSERT_EQ(Run("again", "at 500 state {dir}/again.json\nat 510 quit\n", {}, "options"), 0) << Output("again");
    const JsonValue again = State("again.json");
    EXPECT_DOUBLE_EQ(again["music_volume"].Number(), musicPercent / 100.0);
    EXPECT_DOUBLE_EQ(again["sound_volume"].Number(), soundPercent / 100.0);
}

// Every dialog of the menu opened once, each answered the harmless way:
// nothing any of them draws or plays may be missing from the data pack.
TEST_F(SimShellTest, MenuAndItsDialogsFindEverything) {
    const Spot welcome = Middle(20, 212, kMenu + "profile_menuparts/welcome_player_button");
    const std::vector<Spot> manager = ManagerButtons();  // new player, delete player, OK
    const std::string script =
        Continue() + CreatePlayer("Cleo") + ClickAt(22200, welcome) + "at 22300 state {dir}/manager.json\n" +
        ClickAt(22400, manager[0]) + "at 22500 state {dir}/create.json\n" + ClickAt(22600, CreateCancel()) +
        ClickAt(22700, welcome) + ClickAt(22800, manager[1]) + "at 22900 state {dir}/delete.json\n" +
        ClickAt(23000, DeleteNo()) + ClickAt(23100, manager[2]) + ClickAt(23200, MainButton(6, "credits")) +
        "at 26500 state {dir}/credits.json\n"
        "at 26600 key escape\n" +
        ClickAt(29000, MainButton(5, "options")) +
        "at 32500 state {dir}/options.json\n"
        "at 32600 key escape\n"
        "at 33500 state {dir}/end.json\n"
        "at 33510 quit\n";
    ASSERT_EQ(Run("dialogs", script, "--missing"), 0) << Output("dialogs");
    EXPECT_EQ(Output("dialogs").find("missing "), std::string::npos) << Output("dialogs");

    const JsonValue managerState = State("manager.json")["dialog_states"]["4"];
    ASSERT_EQ(managerState["names"].Size(), 1u);
    EXPECT_EQ(managerState["names"][0].String(), "Cleo");
    EXPECT_EQ(managerState["selected"].Int(), 0);
    EXPECT_TRUE(Inside(managerState["new_player_button"]["rect"], manager[0].x, manager[0].y));
    EXPECT_TRUE(Inside(managerState["delete_player_button"]["rect"], manager[1].x, manager[1].y));
    EXPECT_TRUE(Inside(managerState["ok_button"]["rect"], manager[2].x, manager[2].y));

    const JsonValue create = State("create.json");
    ASSERT_EQ(create["dialogs"].Size(), 1u) << "the manager made way for the new player";
    EXPECT_EQ(create["dialogs"][0].Int(), 5);
    EXPECT_TRUE(Inside(create["dialog_states"]["5"]["cancel_button"]["rect"], CreateCancel().x, CreateCancel().y));

    const JsonValue remove = State("delete.json");
    EXPECT_EQ(remove["dialog_states"]["6"]["name"].String(), "Cleo");
    EXPECT_TRUE(Inside(remove["dialog_states"]["6"]["no_button"]["rect"], DeleteNo().x, DeleteNo().y));

    const JsonValue credits = State("credits.json");
    EXPECT_EQ(credits["dialog_states"]["9"]["stage"].String(), "shown");
    EXPECT_GT(credits["dialog_states"]["9"]["lines"].Int(), 0);
    EXPECT_EQ(State("options.json")["dialog_states"]["3"]["stage"].String(), "shown");

    const JsonValue end = State("end.json");
    EXPECT_EQ(end["profile"]["active"].String(), "Cleo") << "no answer deleted or replaced the player";
    EXPECT_EQ(end["profile"]["count"].Int(), 1);
    EXPECT_EQ(end["dialogs"].Size(), 0u);
}

// A player past level 1 goes from the menu straight to the map, looks at
// the awards there, plays level 2 and leafs through the spell book: none of
// it may miss a file either.
TEST_F(SimShellTest, AwardsAndTheSpellBookFindEverything) {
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

    // Level 2's marker stands where the game's settings put it on the map;
    // level 2 is a small board, whose book button stands at (63, 45).
    const std::string settings = ReadTextFile(fs::path(QORLU_BUILD_DIR) / "data" / "gameSettings.xml");
    std::smatch marker;
    ASSERT_TRUE(std::regex_search(settings, marker, std::regex("xml=\"level_2.xml\" x=\"(\\d+)\" y=\"(\\d+)\"")));
    const Spot level2{std::stoi(marker[1]), std::stoi(marker[2])};
    const std::string bookParts = kMenu + "book_menuparts/";
    const std::string background = bookParts + "book";
    const Spot bookAt = DialogAt(background), bookSize = PictureSize(background);
    const Spot elements = Middle(bookAt.x + 148, bookAt.y + 24, bookParts + "bookmark_elements");
    const Spot next =
        Middle(bookAt.x + bookSize.x - 33, bookAt.y + (bookSize.y - PictureSize(bookParts + "book_right_arrow").y) / 2,
               bookParts + "book_right_arrow");
    const Spot close = Middle(bookAt.x + 388, bookAt.y + 5, bookParts + "bookmark_close");
    const std::string awardsBackground = kMenu + "hall_of_fame_menuparts/awards_menu";
    const std::string backPicture = kMenu + "hall_of_fame_menuparts/button_back";
    const Spot awardsAt = DialogAt(awardsBackground), awardsSize = PictureSize(awardsBackground);
    const Spot back{awardsAt.x + awardsSize.x / 2, awardsAt.y + awardsSize.y - 30 - PictureSize(backPicture).y / 2};
    const std::string script = Continue() + ClickAt(21500, MainButton(0, "adventure")) +
                               ClickAt(24500, Middle(417, 520, kMenu + "worldmap_menuparts/button_map_awards")) +
                               "at 26000 state {dir}/awards.json\n" + ClickAt(26100, back) + "at 27500 move " +
                               level2.Text() + "\n" + ClickAt(27600, level2) + ReadDialogClicks(31000, 36000) +
                               ClickAt(41000, Middle(63, 45, kMenu + "gui/part_11_book")) +
                               "at 42800 state {dir}/book.json\n" + ClickAt(42900, elements) + ClickAt(44200, next) +
                               "at 44300 state {dir}/turned.json\n" + ClickAt(44400, close) +
                               "at 46000 state {dir}/closed.json\n"
                               "at 46010 quit\n";
    ASSERT_EQ(Run("book", script, "--missing"), 0) << Output("book");
    EXPECT_EQ(Output("book").find("missing "), std::string::npos) << Output("book");

    const JsonValue awards = State("awards.json");
    EXPECT_EQ(awards["board"]["kind"].String(), "map") << "no start story for a player past level 1";
    const JsonValue& table = awards["dialog_states"]["11"];
    EXPECT_EQ(table["stage"].String(), "shown");
    EXPECT_EQ(table["counts"]["award_level_gold"].Int(), 1);
    EXPECT_EQ(table["counts"]["award_level_silver"].Int(), 0);
    EXPECT_TRUE(Inside(table["back_button"]["rect"], back.x, back.y));

    const JsonValue book = State("book.json");
    EXPECT_EQ(book["board"]["kind"].String(), "level");
    const JsonValue& opened = book["dialog_states"]["8"];
    ASSERT_EQ(opened["stage"].String(), "shown") << ReadTextFile(dir / "book.json");
    EXPECT_EQ(opened["tab"].String(), "spells");
    EXPECT_TRUE(Inside(opened["elements_bookmark"]["rect"], elements.x, elements.y));
    EXPECT_TRUE(Inside(opened["next_page"]["rect"], next.x, next.y));
    EXPECT_TRUE(Inside(opened["close_bookmark"]["rect"], close.x, close.y));

    const JsonValue& turned = State("turned.json")["dialog_states"]["8"];
    EXPECT_EQ(turned["tab"].String(), "elements");
    EXPECT_EQ(turned["elements_index"].Int(), 2);
    EXPECT_EQ(turned["spells_index"].Int(), 0) << "each tab keeps its own page";

    EXPECT_EQ(State("closed.json")["dialogs"].Size(), 0u);
}

}  // namespace
