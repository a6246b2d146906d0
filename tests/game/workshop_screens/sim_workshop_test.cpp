// SPDX-License-Identifier: GPL-3.0-or-later
// A player makes a level in the workshop, through the real game in the
// simulator: a small board, a lock and a row of ice placed by clicks on the
// field, undone and redone by button and by key, saved under a name (the
// files read back as the level that was made, with what the settings
// panel changed on two difficulties), played, and the workshop
// found again as it was left; saving another level over it asks first; a
// copy of a campaign level keeps its look.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/levels/level_sheet.h"
#include "game/workshop/workshop_session.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using Qorlu::BrickCell;
using Qorlu::LevelDesign;

class SimWorkshopTest : public SimSession {
protected:
    static const JsonValue& WorkshopOf(const JsonValue& state) { return state["board"]["workshop"]; }

    // The locked bricks and the iced ones of the edited sheet, as the
    // workshop's state shows them.
    static std::set<std::pair<long, long>> Marked(const JsonValue& state, const char* mark) {
        std::set<std::pair<long, long>> cells;
        for (const JsonValue& brick : WorkshopOf(state)["bricks"].Items())
            if (brick[mark].Bool()) cells.insert({brick["column"].Int(), brick["row"].Int()});
        return cells;
    }

    // The point at which the state shows a brick.
    static std::pair<long, long> ShownAt(const JsonValue& state, long column, long row) {
        for (const JsonValue& brick : WorkshopOf(state)["bricks"].Items())
            if (brick["column"].Int() == column && brick["row"].Int() == row)
                return {brick["x"].Int(), brick["y"].Int()};
        return {-1, -1};
    }
};

using Cells = std::set<std::pair<long, long>>;

// The simulator's player is "Player". Buttons: Small (58, 399), Ice
// (370, 451), Undo (58, 493), Play (266, 493), the name field (227, 535),
// Save (370, 535). Bricks of the small board where the workshop shows them:
// column 1 of row 0 at (192, 87), column 2 of row 2 at (244, 139), column 0
// of row 0 at (139, 87).
constexpr const char* kMakeALevel =
    "at 20000 screen data/workshop.xml\n"
    "at 20500 state {dir}/entered.json\n"
    "at 21000 click 58 399\n"
    "at 21500 state {dir}/small.json\n"
    "at 22000 click 192 87\n"
    "at 22500 click 370 451\n"
    "at 23000 click 244 139\n"
    "at 23500 state {dir}/marked.json\n"
    "at 24000 click 58 493\n"
    "at 24500 state {dir}/undone.json\n"
    "at 25000 key control+y\n"
    "at 25500 state {dir}/redone.json\n"
    "at 25700 key control+z\n"
    "at 25800 key control+shift+z\n"
    // The settings panel: easy gets a row of ice of its own, normal a red
    // ball more.
    "at 25820 click 624 29\n"
    "at 25840 state {dir}/easy.json\n"
    "at 25860 click 192 87\n"
    "at 25880 click 770 29\n"
    "at 25900 click 770 174\n"
    "at 25920 state {dir}/normal.json\n"
    "at 26000 click 227 535\n"
    "at 26200 type Tower Two\n"
    "at 27000 click 370 535\n"
    "at 27500 state {dir}/saved.json\n"
    "at 28000 click 266 493\n"
    "at 33000 state {dir}/playing.json\n"
    // F1 (a developer's key) wins at once; the win dialog's Back leads back.
    "at 33500 key 112\n"
    "at 46000 state {dir}/won.json\n"
    "at 46500 key escape\n"
    "at 52000 state {dir}/back.json\n"
    "at 52500 key escape\n"
    "at 55000 state {dir}/left.json\n"
    "at 55100 quit\n";

// Another day: a new level under the same name. The game asks before it
// replaces the saved one; no keeps it, yes replaces it.
constexpr const char* kSaveOverIt =
    "at 20000 screen data/workshop.xml\n"
    "at 21000 click 58 399\n"
    "at 21500 click 139 87\n"
    "at 22000 click 227 535\n"
    "at 22200 type Tower Two\n"
    "at 23000 click 370 535\n"
    "at 24500 state {dir}/asked.json\n"
    "at 24600 key escape\n"
    "at 26000 state {dir}/kept.json\n"
    "at 26500 click 370 535\n"
    "at 28000 click 310 372\n"
    "at 29500 state {dir}/replaced.json\n"
    "at 29600 quit\n";

TEST_F(SimWorkshopTest, APlayerMakesSavesAndPlaysALevel) {
    AllowDeveloperKeys("make", "Player");
    ASSERT_EQ(Run("make", kMakeALevel, "--draw-every 0 --player Player"), 0) << Output("make");

    const JsonValue entered = State("entered.json");
    ASSERT_EQ(entered["board"]["kind"].String(), "workshop");
    EXPECT_EQ(WorkshopOf(entered)["tool"].String(), "lock");
    EXPECT_EQ(WorkshopOf(entered)["difficulty"].Int(), 1);

    const JsonValue small = State("small.json");
    EXPECT_EQ(WorkshopOf(small)["board_size"].Int(), int(Qorlu::BoardSize::Small));
    // The clicks below aim where the workshop shows these bricks.
    EXPECT_EQ(ShownAt(small, 1, 0), std::make_pair(192L, 87L));
    EXPECT_EQ(ShownAt(small, 2, 2), std::make_pair(244L, 139L));
    EXPECT_EQ(ShownAt(small, 0, 0), std::make_pair(139L, 87L));

    const Cells lock{{1, 0}};
    const Cells row2{{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    const JsonValue marked = State("marked.json");
    EXPECT_EQ(Marked(marked, "locked"), lock);
    EXPECT_EQ(Marked(marked, "iced"), row2);
    EXPECT_EQ(WorkshopOf(marked)["tool"].String(), "ice");
    EXPECT_EQ(WorkshopOf(marked)["caption_text"].Int(), 1720);

    const JsonValue undone = State("undone.json");
    EXPECT_EQ(Marked(undone, "locked"), lock);
    EXPECT_TRUE(Marked(undone, "iced").empty());
    EXPECT_EQ(WorkshopOf(undone)["redo_steps"].Int(), 1);
    EXPECT_EQ(Marked(State("redone.json"), "iced"), row2);

    const JsonValue easy = State("easy.json");
    EXPECT_EQ(WorkshopOf(easy)["difficulty"].Int(), 0);
    EXPECT_TRUE(Marked(easy, "locked").empty());
    EXPECT_TRUE(Marked(easy, "iced").empty());
    EXPECT_EQ(WorkshopOf(State("normal.json"))["difficulty"].Int(), 1);

    const JsonValue saved = State("saved.json");
    EXPECT_EQ(WorkshopOf(saved)["name"].String(), "Tower Two");
    EXPECT_EQ(WorkshopOf(saved)["caption_text"].Int(), 1722);
    EXPECT_EQ(Marked(saved, "iced"), row2);

    // The saved files hold the level as it was made: the normal sheet has
    // the lock and the ice, easy and hard have neither.
    const std::string levels = (Home("make") / "data" / "Qorlu" / "levels").string() + "/";
    Qorlu::WorkshopSession files(levels);
    ASSERT_EQ(files.Library().Names(), std::vector<std::string>{"Tower Two"});
    const std::optional<LevelDesign> level =
        Qorlu::ReadLevelDesign(levels + "Tower Two.xml", Qorlu::LevelOrigin::Player);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->boardSize, Qorlu::BoardSize::Small);
    EXPECT_EQ(level->sheets[1].settings.lockedBricks, (std::vector<BrickCell>{{1, 0}}));
    EXPECT_EQ(level->sheets[1].settings.frozenLines, std::vector<int>{2});
    EXPECT_EQ(level->sheets[1].settings.needBalls, (std::map<std::string, int>{{"green", 6}, {"red", 7}}));
    EXPECT_EQ(level->sheets[0].settings.frozenLines, std::vector<int>{0});
    EXPECT_TRUE(level->sheets[2].settings.frozenLines.empty());
    for (int easyOrHard : {0, 2}) {
        EXPECT_TRUE(level->sheets[size_t(easyOrHard)].settings.lockedBricks.empty());
        EXPECT_FALSE(level->sheets[size_t(easyOrHard)].settings.needBalls.empty());
    }

    // Play plays the saved level's own file, on the difficulty being edited.
    const JsonValue playing = State("playing.json");
    EXPECT_EQ(playing["board"]["kind"].String(), "level");
    EXPECT_EQ(playing["board"]["path"].String(), levels + "Tower Two.xml");
    EXPECT_EQ(playing["board"]["player_level"].String(), "Tower Two");
    EXPECT_EQ(playing["board"]["player_level_difficulty"].Int(), 1);
    EXPECT_EQ(playing["board"]["return_path"].String(), "data/workshop.xml");
    EXPECT_TRUE(DialogOpen(State("won.json"), Qorlu::kDialogWin));

    // Back in the workshop everything is as it was left.
    const JsonValue back = State("back.json");
    ASSERT_EQ(back["board"]["kind"].String(), "workshop");
    EXPECT_EQ(WorkshopOf(back)["name"].String(), "Tower Two");
    EXPECT_EQ(WorkshopOf(back)["tool"].String(), "ice");
    EXPECT_EQ(WorkshopOf(back)["undo_steps"].Int(), WorkshopOf(saved)["undo_steps"].Int());
    EXPECT_EQ(Marked(back, "locked"), lock);
    EXPECT_EQ(Marked(back, "iced"), row2);

    EXPECT_EQ(State("left.json")["board"]["kind"].String(), "main_menu");

    ASSERT_EQ(Run("again", kSaveOverIt, "--draw-every 0", "make"), 0) << Output("again");
    EXPECT_TRUE(DialogOpen(State("asked.json"), Qorlu::kDialogConfirm));
    const JsonValue kept = State("kept.json");
    EXPECT_FALSE(DialogOpen(kept, Qorlu::kDialogConfirm));
    EXPECT_EQ(WorkshopOf(kept)["name"].String(), "");
    const JsonValue replaced = State("replaced.json");
    EXPECT_FALSE(DialogOpen(replaced, Qorlu::kDialogConfirm));
    EXPECT_EQ(WorkshopOf(replaced)["name"].String(), "Tower Two");
    EXPECT_EQ(WorkshopOf(replaced)["caption_text"].Int(), 1722);
    const std::optional<LevelDesign> after =
        Qorlu::ReadLevelDesign(levels + "Tower Two.xml", Qorlu::LevelOrigin::Player);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->sheets[1].settings.lockedBricks, (std::vector<BrickCell>{{0, 0}}));
    EXPECT_TRUE(after->sheets[1].settings.frozenLines.empty());
}

// A level never saved is played from the workshop's draft, which stays
// out of the player's levels, and comes back as it was.
TEST_F(SimWorkshopTest, AnUnsavedLevelIsPlayedFromItsDraft) {
    const char* script =
        "at 20000 screen data/workshop.xml\n"
        "at 21000 click 58 399\n"
        "at 21500 click 192 87\n"
        "at 22000 click 266 493\n"
        "at 27000 state {dir}/playing.json\n"
        "at 27500 key 112\n"
        "at 40000 key escape\n"
        "at 46000 state {dir}/back.json\n"
        "at 46100 quit\n";
    AllowDeveloperKeys("draft", "Player");
    ASSERT_EQ(Run("draft", script, "--draw-every 0 --player Player"), 0) << Output("draft");
    const std::string levels = (Home("draft") / "data" / "Qorlu" / "levels").string() + "/";
    const JsonValue playing = State("playing.json");
    EXPECT_EQ(playing["board"]["kind"].String(), "level");
    EXPECT_EQ(playing["board"]["path"].String(), levels + ".draft/draft.xml");
    EXPECT_EQ(playing["board"]["player_level"].String(), "");
    const JsonValue back = State("back.json");
    ASSERT_EQ(back["board"]["kind"].String(), "workshop") << Output("draft");
    EXPECT_EQ(Marked(back, "locked"), (Cells{{1, 0}}));
    Qorlu::WorkshopSession files(levels);
    EXPECT_TRUE(files.Library().Names().empty());
}

// Copies of the lagoon (level 15) and of the last level (35), saved under
// names of the player's own and played from My levels, keep the look the
// campaign gives those two by their number: the lagoon's water and plank,
// and the last level's grid without its two bottom rows. Buttons: the next
// campaign level (151, 451), Copy (86, 451).
TEST_F(SimWorkshopTest, ACopyOfACampaignLevelKeepsItsLookWhenSavedAndPlayed) {
    std::string script = "at 20000 screen data/workshop.xml\n";
    long at = 21000;
    auto copyAndSave = [&](int steps, const std::string& name, const std::string& state) {
        for (int i = 0; i < steps; ++i, at += 50) script += "at " + std::to_string(at) + " click 151 451\n";
        script += "at " + std::to_string(at += 500) + " click 86 451\n";
        script += "at " + std::to_string(at += 500) + " click 227 535\n";
        script += "at " + std::to_string(at += 200) + " type " + name + "\n";
        script += "at " + std::to_string(at += 800) + " click 370 535\n";
        script += "at " + std::to_string(at += 500) + " state {dir}/" + state + "\n";
        at += 500;
    };
    copyAndSave(14, "Lagoon", "lagoon_saved.json");
    copyAndSave(20, "Last stand", "last_saved.json");
    script += "at 40000 my_level 1 Last stand\nat 52000 state {dir}/last_played.json\nat 52100 quit\n";
    ASSERT_EQ(Run("copies", script, "--draw-every 0 --player Player"), 0) << Output("copies");

    const JsonValue lagoon = WorkshopOf(State("lagoon_saved.json"));
    EXPECT_EQ(lagoon["copy_level"].Int(), 15);
    EXPECT_EQ(lagoon["name"].String(), "Lagoon");
    EXPECT_TRUE(lagoon["lagoon"].Bool());
    EXPECT_EQ(lagoon["brick_rows_left_out"].Int(), 0);
    const JsonValue last = WorkshopOf(State("last_saved.json"));
    EXPECT_EQ(last["copy_level"].Int(), 35);
    EXPECT_EQ(last["name"].String(), "Last stand");
    EXPECT_FALSE(last["lagoon"].Bool());
    EXPECT_EQ(last["brick_rows_left_out"].Int(), 2);
    // The big board's 41 bricks without the two bottom rows, in the
    // workshop and in play.
    EXPECT_EQ(last["bricks"].Items().size(), 32u);
    const JsonValue played = State("last_played.json");
    EXPECT_EQ(played["board"]["player_level"].String(), "Last stand");
    EXPECT_EQ(played["board"]["level"]["bricks"].Items().size(), 32u);

    const std::string levels = (Home("copies") / "data" / "Qorlu" / "levels").string() + "/";
    const std::optional<LevelDesign> lagoonFile =
        Qorlu::ReadLevelDesign(levels + "Lagoon.xml", Qorlu::LevelOrigin::Player);
    const std::optional<LevelDesign> lastFile =
        Qorlu::ReadLevelDesign(levels + "Last stand.xml", Qorlu::LevelOrigin::Player);
    ASSERT_TRUE(lagoonFile && lastFile);
    EXPECT_EQ(lagoonFile->look, (Qorlu::BoardLook{true, 0}));
    EXPECT_EQ(lastFile->look, (Qorlu::BoardLook{false, 2}));
}

// A name the game cannot keep a level under is refused, and nothing is
// written; the name field takes no more than a name may hold.
TEST_F(SimWorkshopTest, ANameWithoutLettersOrDigitsIsRefused) {
    const char* script =
        "at 20000 screen data/workshop.xml\n"
        "at 21000 click 370 535\n"
        "at 21500 state {dir}/empty.json\n"
        "at 22000 click 227 535\n"
        "at 22200 type  - \n"
        "at 22500 click 370 535\n"
        "at 23000 state {dir}/dash.json\n"
        // Forty bytes of UTF-8 at most: after the '-', nineteen Cyrillic letters.
        "at 23500 click 227 535\n"
        "at 23600 type ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ\n"
        "at 24000 state {dir}/long.json\n"
        "at 24100 quit\n";
    ASSERT_EQ(Run("refused", script, "--draw-every 0"), 0) << Output("refused");
    EXPECT_EQ(WorkshopOf(State("empty.json"))["caption_text"].Int(), 1724);
    EXPECT_EQ(WorkshopOf(State("dash.json"))["caption_text"].Int(), 1725);
    std::string longest = "-";
    for (int i = 0; i < 19; ++i) longest += "Ж";
    EXPECT_EQ(WorkshopOf(State("long.json"))["name_field"].String(), longest);
    Qorlu::WorkshopSession files((Home("refused") / "data" / "Qorlu" / "levels").string() + "/");
    EXPECT_TRUE(files.Library().Names().empty());
}

}  // namespace
