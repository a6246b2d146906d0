// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs in the running game, through the simulator: a new player
// plays the first level with the automatic player through the whole
// tutorial to the win dialog; the hint that asks for the first spell
// points at the spell panel from beside it; the coin lesson's note leaves
// the spells in the panel in sight; the second level opens its
// dialog; a boss level opens its boss dialog before play; level 6's special
// spell opens its dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/physics/board_size.h"
#include "game/spells/panel_layout.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

constexpr int kStateDialogShown = 1;

class DialogScenarioTest : public SimSession {
protected:
    // A script line "state" every `everyMs` up to `endMs`, as "<name>_<ms>.json".
    static std::string StatesEvery(long everyMs, long endMs, const std::string& name) {
        std::string script;
        for (long t = everyMs; t <= endMs; t += everyMs)
            script += "at " + std::to_string(t) + " state {dir}/" + name + "_" + std::to_string(t) + ".json\n";
        return script;
    }
    // The level states the run wrote, in time order (missing ones end it).
    std::vector<JsonValue> States(const std::string& name, long everyMs, long endMs) const {
        std::vector<JsonValue> states;
        for (long t = everyMs; t <= endMs; t += everyMs) {
            const fs::path file = dir / (name + "_" + std::to_string(t) + ".json");
            if (!fs::exists(file)) break;
            states.push_back(State(file.filename().string()));
        }
        return states;
    }
    static std::string OpenDialogFile(const JsonValue& state) {
        const JsonValue& dialog = LevelOf(state)["dialogs"]["dialog"];
        return dialog.IsNull() ? std::string() : dialog["file"].String();
    }

    // The first level played by the newcomer's automatic player.
    static constexpr const char* kNewcomerFirstLevel =
        "--level data/levels/level_1.xml --autoplay --skill newcomer --draw-every 0";

    // When the newcomer's lesson first stands at the stage, by a look every
    // `everyMs` from `fromMs` to `endMs`; -1 when it never does.
    long FirstLookAtStage(const std::string& stage, long fromMs, long everyMs, long endMs) {
        const std::string name = "stage_" + stage;
        std::string looks;
        for (long t = fromMs; t <= endMs; t += everyMs)
            looks += "at " + std::to_string(t) + " state {dir}/" + name + "_" + std::to_string(t) + ".json\n";
        const std::string args = std::string(kNewcomerFirstLevel) + " --seconds " + std::to_string(endMs / 1000);
        EXPECT_EQ(Run(name, looks, args), 0) << Output(name);
        for (long t = fromMs; t <= endMs; t += everyMs) {
            const fs::path file = dir / (name + "_" + std::to_string(t) + ".json");
            if (fs::exists(file) &&
                LevelOf(State(file.filename().string()))["dialogs"]["tutorial"]["stage"].String() == stage)
                return t;
        }
        return -1;
    }

    // The lesson's note, as the state tells its place, lies on none of the
    // small board's spell buttons.
    static void ExpectNoteClearOfSpellButtons(const JsonValue& hints, const std::string& when) {
        const JsonValue& note = hints["note"];
        ASSERT_EQ(note.Items().size(), 4u) << "the state tells no place of the note";
        const double left = note[size_t(0)].Number(), top = note[1].Number();
        const double right = left + note[2].Number(), bottom = top + note[3].Number();
        for (int i = 0; i < Qorlu::PanelButtonCount(Qorlu::BoardSize::Small); ++i) {
            const Qorlu::FieldPoint button = Qorlu::PanelButtonPlace(Qorlu::BoardSize::Small, i);
            const bool covers = left < button.x + 40 && right > button.x && top < button.y + 40 && bottom > button.y;
            EXPECT_FALSE(covers) << "the note lies on spell button " << i << when;
        }
    }
};

TEST_F(DialogScenarioTest, ANewPlayerIsLedThroughTheWholeTutorialToTheWin) {
    constexpr long kEvery = 500, kEnd = 900000;
    const std::string run = "tutorial";
    ASSERT_EQ(Run(run, StatesEvery(kEvery, kEnd, run),
                  "--level data/levels/level_1.xml --autoplay --skill casual --seconds 900 --draw-every 0 --state " +
                      (dir / "tutorial_end.json").string()),
              0)
        << Output(run);
    EXPECT_NE(Output(run).find(": won after"), std::string::npos) << Output(run);

    const std::vector<std::string> expected = {
        "start_help_started",      "was_cotact_with_brick",  "was_brick_help",     "need_enable_bonus_slots",
        "bnus_slots_help_started", "need_collect_bonus",     "bonus_collected",    "need_use_bonus",
        "player_use_bonus",        "dialog_after_use_bonus", "need_collect_coins", "coins_collected"};
    std::vector<std::string> seen;
    std::vector<std::string> files;
    bool brickTipSeen = false;
    for (const JsonValue& state : States(run, kEvery, kEnd)) {
        const JsonValue& tutorial = LevelOf(state)["dialogs"]["tutorial"];
        const std::string stage = tutorial["stage"].String();
        if (!stage.empty() && (seen.empty() || seen.back() != stage)) seen.push_back(stage);
        const std::string file = OpenDialogFile(state);
        if (!file.empty() && (files.empty() || files.back() != file)) files.push_back(file);
        brickTipSeen |= LevelOf(state)["dialogs"]["dialog"]["tip"].Int() == 70;
    }
    // Stages pass quickly may fall between two looks; none comes out of order.
    size_t next = 0;
    for (const std::string& stage : seen) {
        while (next < expected.size() && expected[next] != stage) ++next;
        ASSERT_LT(next, expected.size()) << "stage out of order: " << stage;
    }
    for (const char* stage : {"start_help_started", "was_brick_help", "need_collect_bonus", "need_use_bonus",
                              "need_collect_coins", "coins_collected"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), stage), seen.end()) << stage;
    EXPECT_TRUE(brickTipSeen);
    for (const char* file : {"data/dialogs/dialog_1.xml", "data/dialogs/dialog_3.xml", "data/dialogs/dialog_6.xml",
                             "data/dialogs/dialog_8.xml", "data/dialogs/dialog_9.xml"})
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;

    const JsonValue end = State("tutorial_end.json");
    EXPECT_TRUE(LevelOf(end)["won"].Bool());
    bool winOpen = false;
    for (const JsonValue& id : end["dialogs"].Items()) winOpen |= id.Int() == kDialogWin;
    EXPECT_TRUE(winOpen);
}

// The brick tip stops the world with the first ball on the brick; the click
// it asks for turns that brick, and the ball is pushed off it and falls on
// through the field instead of being thrown out of it.
TEST_F(DialogScenarioTest, TheBrickTipsClickPushesTheBallOffTheBrickWithoutThrowingIt) {
    constexpr long kEvery = 100, kFrom = 20000, kEnd = 60000;
    const std::string run = "brick_tip";
    std::string script;
    for (long t = kFrom; t <= kEnd; t += kEvery)
        script += "at " + std::to_string(t) + " state {dir}/" + run + "_" + std::to_string(t) + ".json\n";
    ASSERT_EQ(Run(run, script, "--level data/levels/level_1.xml --autoplay --skill casual --seconds 90 --draw-every 0"),
              0)
        << Output(run);

    long tipShown = -1, tipClosed = -1;
    for (long t = kFrom; t <= kEnd && tipClosed < 0; t += kEvery) {
        const JsonValue state = State(run + "_" + std::to_string(t) + ".json");
        const bool tip = LevelOf(state)["dialogs"]["dialog"]["tip"].Int() == 70;
        if (tip && tipShown < 0) tipShown = t;
        if (!tip && tipShown >= 0) tipClosed = t;
    }
    ASSERT_GE(tipShown, 0) << "the brick tip never showed";
    ASSERT_GE(tipClosed, 0) << "the brick tip never closed";

    // The tip's frame hides no brick of the field (the player reads the way
    // the ball will take from them) and no ball, from the moment it shows
    // until it has faded after the click that turned its brick.
    constexpr double kBrickReach = 25, kBallRadius = 13;
    for (long t = tipShown; t < tipClosed; t += kEvery) {
        const JsonValue state = State(run + "_" + std::to_string(t) + ".json");
        const JsonValue& tip = LevelOf(state)["dialogs"]["dialog"];
        const double left = tip["x"].Number(), top = tip["y"].Number();
        const double right = left + tip["width"].Number(), bottom = top + tip["height"].Number();
        ASSERT_GT(right - left, 0) << "the tip's frame has a size";
        auto covers = [&](double x, double y, double r) {
            return x + r > left && x - r < right && y + r > top && y - r < bottom;
        };
        for (const JsonValue& brick : LevelOf(state)["bricks"].Items())
            EXPECT_FALSE(covers(brick["x"].Number(), brick["y"].Number(), kBrickReach))
                << "at " << t << " ms the tip hides the brick at " << brick["x"].Number() << ", "
                << brick["y"].Number();
        for (const JsonValue& ball : LevelOf(state)["balls"].Items())
            EXPECT_FALSE(covers(ball["x"].Number(), ball["y"].Number(), kBallRadius))
                << "at " << t << " ms the tip hides a ball at " << ball["x"].Number() << ", " << ball["y"].Number();
    }

    // From the tip on, for six seconds of play: every ball on its own way
    // stays inside the field and moves at most as fast as a falling ball.
    std::vector<std::pair<double, double>> last;
    for (long t = tipShown; t <= tipClosed + 6000; t += kEvery) {
        const JsonValue state = State(run + "_" + std::to_string(t) + ".json");
        std::vector<std::pair<double, double>> now;
        for (const JsonValue& ball : LevelOf(state)["balls"].Items()) {
            if (!ball["collectTarget"].IsNull()) continue;
            const double x = ball["x"].Number(), y = ball["y"].Number();
            EXPECT_TRUE(x > 120 && x < 680 && y > -60 && y < 620)
                << "at " << t << " ms a ball is at " << x << ", " << y;
            now.emplace_back(x, y);
        }
        if (now.size() == last.size() && !now.empty()) {
            const double moved = std::hypot(now[0].first - last[0].first, now[0].second - last[0].second);
            EXPECT_LT(moved, 40) << "in the 100 ms before " << t << " ms";
        }
        last = now;
    }
}

// The tutorial's "Wrong basket!" panel, while a player who aims at nothing
// lets balls fall where they will: it stands whole from the update after
// the miss, and thins only at the end of its time, within half a second.
TEST_F(DialogScenarioTest, TheWrongBasketPanelStandsWholeAndFadesOnlyAtItsEnd) {
    constexpr long kEvery = 100, kFrom = 20000, kEnd = 90000;
    const std::string run = "miss";
    ASSERT_EQ(Run(run, StatesEvery(kEvery, kEnd, run),
                  "--level data/levels/level_1.xml --autoplay --skill idle --seconds 95 --draw-every 0"),
              0)
        << Output(run);
    int shows = 0, fading = 0;
    double before = 0;
    for (long t = kFrom; t <= kEnd; t += kEvery) {
        const double miss =
            LevelOf(State(run + "_" + std::to_string(t) + ".json"))["dialogs"]["hints"]["miss"].Number();
        if (before == 0 && miss > 0) {
            ++shows;
            EXPECT_EQ(miss, 1.0) << "at " << t << " ms the panel comes half seen through";
        }
        if (miss > before && before > 0) EXPECT_EQ(miss, 1.0) << "at " << t << " ms the panel thickens by degrees";
        fading = miss > 0 && miss < 1 ? fading + 1 : 0;
        EXPECT_LE(fading, 5) << "at " << t << " ms the panel has been thinning for " << fading * kEvery << " ms";
        before = miss;
    }
    EXPECT_GE(shows, 1) << "no ball went into a wrong basket";
}

// A new player who clicks through the first level's welcome, three times a
// second from the moment the enchantress appears, still reads every page
// of it and sees the first ball fall within six seconds.
TEST_F(DialogScenarioTest, AClickingPlayerReadsTheWelcomeAndMeetsTheFirstBallQuickly) {
    constexpr long kEvery = 100, kEnd = 8000;
    const std::string run = "clicker";
    std::string script;
    for (long t = 2500; t <= kEnd; t += 300) script += "at " + std::to_string(t) + " click 790 590\n";
    script += StatesEvery(kEvery, kEnd, run);
    ASSERT_EQ(Run(run, script, "--level data/levels/level_1.xml --seconds 30 --draw-every 0"), 0) << Output(run);

    long firstBall = -1;
    std::vector<long> pagesRead;
    long t = kEvery;
    for (const JsonValue& state : States(run, kEvery, kEnd)) {
        const JsonValue& dialog = LevelOf(state)["dialogs"]["dialog"];
        if (OpenDialogFile(state) == "data/dialogs/dialog_1.xml" && !dialog["typing"].Bool() &&
            (pagesRead.empty() || pagesRead.back() != dialog["page"].Int()))
            pagesRead.push_back(dialog["page"].Int());
        if (firstBall < 0 && LevelOf(state)["spawnCount"].Int() > 0) firstBall = t;
        t += kEvery;
    }
    EXPECT_EQ(pagesRead, (std::vector<long>{0, 1, 2})) << "each page shown whole";
    ASSERT_GT(firstBall, 0) << "no ball within " << kEnd << " ms";
    EXPECT_LE(firstBall, 6000);
}

// A newcomer who waits before casting the first spell: the automatic
// player, stopped as the lesson asks for the spell, leaves the hint to come
// up. It stands beside the spell panel, its note on none of the panel's
// buttons and its arrow pointing at the first; resting the mouse on that
// button brings its tooltip, and the hint steps aside meanwhile.
TEST_F(DialogScenarioTest, TheSpellHintPointsAtTheSpellPanelFromBesideIt) {
    // The newcomer casts about a second after the lesson asks: a look every
    // 200 ms finds the moment in time to stop it.
    const std::string args = kNewcomerFirstLevel;
    const long asked = FirstLookAtStage("need_use_bonus", 60000, 200, 200000);
    ASSERT_GT(asked, 0) << "the lesson never asked for the spell";

    // From there on, a look every 100 ms while the player waits, once with
    // the mouse away from the panel and once resting on its first button.
    const auto waiting = [&](const std::string& name, const std::string& more) {
        std::string script = "at " + std::to_string(asked + 50) + " autoplay off\n" + more;
        for (long t = asked; t <= asked + 4000; t += 100)
            script += "at " + std::to_string(t) + " state {dir}/" + name + "_" + std::to_string(t) + ".json\n";
        EXPECT_EQ(Run(name, script, args + " --seconds 300"), 0) << Output(name);
        std::vector<JsonValue> states;
        for (long t = asked; t <= asked + 4000; t += 100)
            states.push_back(State(name + "_" + std::to_string(t) + ".json"));
        return states;
    };

    const JsonValue* shown = nullptr;
    const std::vector<JsonValue> away = waiting("away", "");
    for (const JsonValue& state : away) {
        const JsonValue& hints = LevelOf(state)["dialogs"]["hints"];
        if (hints["in_view"].Int() == 72 && hints["spell"].Number() >= 255) {
            shown = &state;
            break;
        }
    }
    ASSERT_NE(shown, nullptr) << "the spell hint never came up whole";
    const JsonValue& hints = LevelOf(*shown)["dialogs"]["hints"];
    ExpectNoteClearOfSpellButtons(hints, "");
    const Qorlu::FieldPoint first = Qorlu::PanelButtonPlace(Qorlu::BoardSize::Small, 0);
    const JsonValue& point = hints["spell_arrow_point"];
    EXPECT_NEAR(point[size_t(0)].Number(), first.x, 4) << "the arrow points beside the first button";
    EXPECT_NEAR(point[1].Number(), first.y, 4) << "the arrow points beside the first button";

    int underTooltip = 0;
    for (const JsonValue& state : waiting("resting", "at " + std::to_string(asked + 60) + " move 322 527\n")) {
        const JsonValue& level = LevelOf(state);
        if (level["dialogs"]["hints"]["spell"].Number() <= 0 || level["spellTip"]["alpha"].Number() <= 0) continue;
        ++underTooltip;
        EXPECT_EQ(level["dialogs"]["hints"]["in_view"].Int(), 0) << "the hint shows under the tooltip";
    }
    EXPECT_GT(underTooltip, 0) << "the tooltip never showed while the hint was due";
}

// The coin lesson comes once the player has cast a spell, so the panel may
// hold spells again by then: two coins sent into the wall pockets as it
// begins bring two, and the lesson's note stands clear of every button.
TEST_F(DialogScenarioTest, TheCoinHintLeavesTheSpellsInThePanelInSight) {
    const std::string args = kNewcomerFirstLevel;
    const long asked = FirstLookAtStage("need_collect_coins", 120000, 500, 200000);
    ASSERT_GT(asked, 0) << "the lesson never asked for coins";

    // A coin at rest above the lowest pocket of each wall rolls into it.
    std::string script = "at " + std::to_string(asked) + " autoplay off\n";
    script += "at " + std::to_string(asked + 100) + " ball bonus 240 125\n";
    script += "at " + std::to_string(asked + 200) + " ball bonus 560 125\n";
    for (long t = asked + 1000; t <= asked + 6000; t += 250)
        script += "at " + std::to_string(t) + " state {dir}/two_" + std::to_string(t) + ".json\n";
    ASSERT_EQ(Run("two", script, args + " --seconds " + std::to_string(asked / 1000 + 10)), 0) << Output("two");
    int seen = 0;
    for (long t = asked + 1000; t <= asked + 6000; t += 250) {
        const JsonValue& level = LevelOf(State("two_" + std::to_string(t) + ".json"));
        const JsonValue& hints = level["dialogs"]["hints"];
        int spells = 0;
        for (const JsonValue& button : level["panel"].Items()) spells += !button.IsNull();
        if (hints["in_view"].Int() != 76 || spells < 2) continue;
        ++seen;
        ExpectNoteClearOfSpellButtons(hints, " at " + std::to_string(t) + " ms");
    }
    EXPECT_GT(seen, 0) << "the coin hint never stood while the panel held two spells";
}

TEST_F(DialogScenarioTest, TheSecondLevelOpensItsDialogAfterTheStartWait) {
    ASSERT_EQ(Run("second", "at 2500 state {dir}/second.json\nat 2600 quit\n",
                  "--level data/levels/level_2.xml --seconds 60"),
              0)
        << Output("second");
    const JsonValue state = State("second.json");
    EXPECT_EQ(OpenDialogFile(state), "data/dialogs/dialog_4.xml");
    EXPECT_EQ(LevelOf(state)["state"].Int(), kStateDialogShown);
    EXPECT_EQ(LevelOf(state)["dialogs"]["tutorial"]["stage"].String(), "step_1");
}

TEST_F(DialogScenarioTest, ABossLevelOpensItsBossDialogBeforePlay) {
    ASSERT_EQ(
        Run("boss", "at 9000 state {dir}/boss.json\nat 9100 quit\n", "--level data/levels/level_5.xml --seconds 60"), 0)
        << Output("boss");
    const JsonValue state = State("boss.json");
    EXPECT_EQ(OpenDialogFile(state), "data/dialogs/dialog_boss_1.xml");
    EXPECT_EQ(LevelOf(state)["state"].Int(), kStateDialogShown);
    // Play has not begun: no ball has fallen yet.
    EXPECT_EQ(LevelOf(state)["spawnCount"].Int(), 0);
}

TEST_F(DialogScenarioTest, TheSixthLevelsSpecialSpellOpensItsDialog) {
    constexpr long kEvery = 250, kEnd = 900000;
    const std::string run = "sixth";
    ASSERT_EQ(Run(run, StatesEvery(kEvery, kEnd, run),
                  "--level data/levels/level_6.xml --autoplay --seconds 900 --draw-every 0"),
              0)
        << Output(run);
    bool opened = false;
    for (const JsonValue& state : States(run, kEvery, kEnd))
        opened |= OpenDialogFile(state) == "data/dialogs/dialog_in_level_6_add_spell.xml";
    EXPECT_TRUE(opened) << Output(run);
}

}  // namespace
