// SPDX-License-Identifier: GPL-3.0-or-later
// "My levels" through the real game in the simulator: reached from the main
// menu, its list of the player's levels scrolls, a level is proved by the
// real simulator run in the background (its mark and the campaign level it
// plays like kept in the levels' results), exported into the exports
// folder, a damaged shared file refused with its reason, a shared file
// holding a level of a name already taken brought in only after the player
// agreed to replace it, a level removed after asking, Escape leads back
// to the main menu, a level is played on the difficulty chosen here, and
// Edit opens the chosen level in the workshop.

#include <gtest/gtest.h>

#include <string>

#include "game/levels/level_checker.h"
#include "game/workshop/level_library.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

constexpr int kConfirmDialog = 14;
constexpr int kTextLevelSetDamaged = 1702, kTextLevelExists = 1705, kTextLevelProven = 1706;
constexpr int kTextExportedTo = 1785, kTextImported = 1789;

class SimMyLevelsTest : public SimSession {
protected:
    static Qorlu::LevelDesign Campaign(int level) {
        return Qorlu::CheckLevel(std::string(QORLU_BUILD_DIR) + "/data/levels/level_" + std::to_string(level) + ".xml")
            .design;
    }
    fs::path DataFolder(const std::string& home) const { return Home(home) / "data" / "Qorlu"; }
};

// The screen's rows and buttons, as its state names them.
constexpr int kListLeft = 35, kListTop = 78, kRowHeight = 44;
std::string Row(int shown) {
    return std::to_string(kListLeft + 100) + " " + std::to_string(kListTop + shown * kRowHeight + 20);
}
constexpr const char* kPlay = "570 339";
constexpr const char* kProve = "715 339";
constexpr const char* kExport = "570 379";
constexpr const char* kRemove = "570 419";
constexpr const char* kImport = "715 419";
constexpr const char* kEdit = "570 459";
constexpr const char* kYes = "310 372";
constexpr const char* kNo = "490 372";

const JsonValue* LevelNamed(const JsonValue& board, const std::string& name) {
    for (const JsonValue& level : board["levels"].Items())
        if (level["name"].String() == name) return &level;
    return nullptr;
}

TEST_F(SimMyLevelsTest, ListProveExportImportWithAConflictAndRemove) {
    // Thirteen levels of the player's (more than the list shows at once);
    // "Meadow" is the campaign's third level.
    Qorlu::LevelLibrary library((DataFolder("levels") / "levels").string() + "/");
    const char* names[] = {"Alder", "Birch", "Cedar",   "Dune", "Elm",    "Fern", "Glen",
                           "Heath", "Iris",  "Juniper", "Kelp", "Meadow", "Moss"};
    for (const char* name : names)
        ASSERT_EQ(library.Save(name, Campaign(std::string(name) == "Meadow" ? 3 : 2), false),
                  Qorlu::LevelStoreResult::Saved);
    // A friend's file: another "Meadow" and a "Cliffs"; and a damaged one.
    Qorlu::LevelLibrary friends((dir / "friend-levels").string() + "/");
    ASSERT_EQ(friends.Save("Meadow", Campaign(4), false), Qorlu::LevelStoreResult::Saved);
    ASSERT_EQ(friends.Save("Cliffs", Campaign(5), false), Qorlu::LevelStoreResult::Saved);
    const fs::path exports = DataFolder("levels") / "exports";
    fs::create_directories(exports);
    ASSERT_TRUE(friends.Export({"Cliffs", "Meadow"}, (exports / "shared.qorlu-levels").string()));
    const Qorlu::LevelDesign friendsMeadow = friends.Open("Meadow").design;
    ASSERT_FALSE(library.Open("Meadow").design == friendsMeadow);
    std::ofstream(exports / "broken.qorlu-levels") << "Qorlu level set 1\n<level_set><entry name=\"x\">";

    const std::string script =
        "at 24000 click 400 498\n"
        "at 28000 type qorlute\n"
        "at 28500 click 475 452\n"
        "at 31000 screenshot {dir}/menu.png\n"
        "at 31100 move 628 259\n"
        "at 31200 click 628 259\n"
        "at 34000 state {dir}/listed.json\n"
        "at 34100 wheel 200 300 -3\n"
        "at 34200 state {dir}/scrolled.json\n"
        "at 34300 wheel 200 300 5\n"
        // Meadow is the twelfth: the list scrolls to it with the arrow key.
        "at 34400 key down\nat 34410 key down\nat 34420 key down\nat 34430 key down\nat 34440 key down\n"
        "at 34450 key down\nat 34460 key down\nat 34470 key down\nat 34480 key down\nat 34490 key down\n"
        "at 34500 key down\n"
        "at 34600 state {dir}/chosen.json\n"
        "at 35000 click " +
        std::string(kProve) +
        "\n"
        // Nine runs take seconds of real time; a tenth of a second of the
        // game's takes far less.
        "at 35100 state {dir}/proving.json\n"
        "at 35200 wait 4\n"
        "at 35300 screenshot {dir}/proving.png\n"
        "at 35400 wait\n"
        "at 35500 state {dir}/proved.json\n"
        "at 35600 screenshot {dir}/proved.png\n"
        "at 36000 click " +
        kExport +
        "\n"
        "at 36500 state {dir}/exported.json\n"
        // The import: the damaged file, then the friend's.
        "at 37000 click " +
        kImport +
        "\n"
        "at 37500 state {dir}/choosing.json\n"
        "at 37600 screenshot {dir}/choosing.png\n"
        "at 38000 click " +
        Row(1) +
        "\n"
        "at 38100 click " +
        kImport +
        "\n"
        "at 38500 state {dir}/refused.json\n"
        "at 39000 click " +
        Row(2) +
        "\n"
        "at 39100 click " +
        kImport +
        "\n"
        "at 41000 state {dir}/asked.json\n"
        "at 41100 click " +
        kNo +
        "\n"
        "at 43000 state {dir}/kept.json\n"
        "at 43500 click " +
        kImport +
        "\n"
        "at 44000 click " +
        Row(2) +
        "\n"
        "at 44100 click " +
        kImport +
        "\n"
        "at 46000 click " +
        kYes +
        "\n"
        "at 48000 state {dir}/replaced.json\n"
        // Cliffs, chosen as the first level brought in, removed after asking.
        "at 49000 click " +
        kRemove +
        "\n"
        "at 51000 click " +
        kYes +
        "\n"
        "at 53000 state {dir}/removed.json\n"
        "at 53500 key escape\n"
        "at 57000 state {dir}/menu.json\n"
        // Back in, the chosen level played on the hard difficulty.
        "at 57500 move 628 259\nat 57600 click 628 259\n"
        "at 61000 state {dir}/back_in.json\n"
        "at 61100 click 748 275\n"
        "at 61200 click " +
        std::string(kPlay) +
        "\n"
        "at 65000 state {dir}/playing.json\n"
        "at 65010 quit\n";
    ASSERT_EQ(Run("levels", script, "--draw-every 0"), 0) << Output("levels");

    const JsonValue listed = State("listed.json")["board"];
    ASSERT_EQ(listed["kind"].String(), "my_levels") << Output("levels");
    EXPECT_EQ(listed["levels"].Items().size(), 13u);
    EXPECT_EQ(listed["selected"].Int(), 0);
    EXPECT_EQ(listed["first_row"].Int(), 0);
    EXPECT_TRUE(listed["buttons"]["scroll_down"]["visible"].Bool());
    EXPECT_EQ((*LevelNamed(listed, "Meadow"))["proof"].String(), "none");
    EXPECT_EQ(State("scrolled.json")["board"]["first_row"].Int(), 2);  // as far as it goes
    EXPECT_EQ(State("chosen.json")["board"]["selected"].Int(), 11);

    const JsonValue proving = State("proving.json")["board"];
    EXPECT_EQ(proving["proving"]["name"].String(), "Meadow");
    EXPECT_TRUE(proving["buttons"]["prove"]["disabled"].Bool());
    EXPECT_TRUE(proving["buttons"]["remove"]["disabled"].Bool());

    const JsonValue proved = State("proved.json")["board"];
    EXPECT_EQ(proved["proving"]["name"].String(), "");
    EXPECT_EQ(proved["note"].Int(), kTextLevelProven) << proved["note_detail"].String();
    const JsonValue* meadow = LevelNamed(proved, "Meadow");
    ASSERT_TRUE(meadow);
    EXPECT_EQ((*meadow)["proof"].String(), "proven");
    EXPECT_GT((*meadow)["plays_like"].Int(), 0);
    EXPECT_EQ((*LevelNamed(proved, "Moss"))["proof"].String(), "none");
    const std::string results = ReadTextFile(DataFolder("levels") / "levels" / "level_results.xml");
    EXPECT_NE(results.find("Meadow"), std::string::npos) << results;

    const JsonValue exported = State("exported.json")["board"];
    EXPECT_EQ(exported["note"].Int(), kTextExportedTo);
    EXPECT_EQ(exported["note_detail"].String(), (exports / "Meadow.qorlu-levels").string());
    EXPECT_NE(ReadTextFile(exports / "Meadow.qorlu-levels").find("<entry name=\"Meadow\">"), std::string::npos);

    const JsonValue choosing = State("choosing.json")["board"];
    EXPECT_TRUE(choosing["choosing_import"].Bool());
    std::vector<std::string> files;
    for (const JsonValue& file : choosing["import_files"].Items()) files.push_back(file.String());
    EXPECT_EQ(files, (std::vector<std::string>{"Meadow.qorlu-levels", "broken.qorlu-levels", "shared.qorlu-levels"}));

    const JsonValue refused = State("refused.json")["board"];
    EXPECT_EQ(refused["note"].Int(), kTextLevelSetDamaged);
    EXPECT_TRUE(refused["choosing_import"].Bool());
    EXPECT_EQ(refused["levels"].Items().size(), 13u);

    // Cliffs came in; Meadow waits for the player's answer.
    const JsonValue asked = State("asked.json");
    EXPECT_TRUE(DialogOpen(asked, kConfirmDialog));
    EXPECT_EQ(asked["board"]["note"].Int(), kTextLevelExists);
    EXPECT_TRUE(LevelNamed(asked["board"], "Cliffs"));
    const JsonValue kept = State("kept.json");
    EXPECT_FALSE(DialogOpen(kept, kConfirmDialog));
    // Still the level that was proved: a replaced one would have lost its proof.
    EXPECT_EQ((*LevelNamed(kept["board"], "Meadow"))["proof"].String(), "proven") << "refused, yet replaced";

    const JsonValue replaced = State("replaced.json")["board"];
    EXPECT_EQ(replaced["note"].Int(), kTextImported);
    EXPECT_EQ(replaced["levels"].Items().size(), 14u);
    EXPECT_EQ(replaced["selected"].Int(), 3);  // Cliffs, after Alder, Birch and Cedar
    // The friend's Meadow is another level: the proof of the old one is not its.
    EXPECT_EQ((*LevelNamed(replaced, "Meadow"))["proof"].String(), "none");
    EXPECT_TRUE(library.Open("Meadow").design == friendsMeadow);

    const JsonValue removed = State("removed.json")["board"];
    EXPECT_EQ(removed["levels"].Items().size(), 13u);
    EXPECT_FALSE(LevelNamed(removed, "Cliffs"));
    EXPECT_FALSE(library.Has("Cliffs"));
    EXPECT_EQ(State("menu.json")["board"]["kind"].String(), "main_menu");

    const JsonValue backIn = State("back_in.json")["board"];
    ASSERT_EQ(backIn["kind"].String(), "my_levels");
    const std::string chosen = backIn["levels"][size_t(backIn["selected"].Int())]["name"].String();
    const JsonValue playing = State("playing.json")["board"];
    EXPECT_EQ(playing["player_level"].String(), chosen);
    EXPECT_EQ(playing["player_level_difficulty"].Int(), 2);
    EXPECT_EQ(playing["return_path"].String(), "data/my_levels.xml");
}

TEST_F(SimMyLevelsTest, EditOpensTheChosenLevelInTheWorkshop) {
    Qorlu::LevelLibrary library((DataFolder("edit") / "levels").string() + "/");
    ASSERT_EQ(library.Save("Alder", Campaign(2), false), Qorlu::LevelStoreResult::Saved);
    ASSERT_EQ(library.Save("Meadow", Campaign(3), false), Qorlu::LevelStoreResult::Saved);
    const std::string script = std::string(
                                   "at 24000 click 400 498\n"
                                   "at 28000 type qorlute\n"
                                   "at 28500 click 475 452\n"
                                   "at 31100 move 628 259\n"
                                   "at 31200 click 628 259\n"
                                   "at 34000 click ") +
                               Row(1) + "\nat 34500 state {dir}/chosen.json\nat 35000 click " + kEdit +
                               "\n"
                               "at 39000 state {dir}/editing.json\n"
                               "at 39010 quit\n";
    ASSERT_EQ(Run("edit", script, "--draw-every 0"), 0) << Output("edit");

    const JsonValue chosen = State("chosen.json")["board"];
    ASSERT_EQ(chosen["kind"].String(), "my_levels") << Output("edit");
    ASSERT_EQ(chosen["levels"][size_t(chosen["selected"].Int())]["name"].String(), "Meadow");
    const JsonValue editing = State("editing.json")["board"];
    ASSERT_EQ(editing["kind"].String(), "workshop") << Output("edit");
    EXPECT_EQ(editing["workshop"]["name"].String(), "Meadow");
    EXPECT_EQ(editing["workshop"]["board_size"].Int(), int(Campaign(3).boardSize));
}

}  // namespace
