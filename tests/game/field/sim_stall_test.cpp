// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing waits on an object at rest, and the first level forgives a
// newcomer, played through the simulator on the build folder's data pack:
// a coin wedged on a brick beside a wall pocket is freed by its brick
// turning by itself, a ball wedged beside an iced brick is nudged out,
// both with no click; balls that meet during a lesson cost no life; a
// lesson read before is skipped by Escape or a click; and the newcomer,
// who never clicks a brick to free a ball and does only what the lessons
// ask, wins the first level.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

// The rule's times: a pulse after 2 s of rest, the remedy at 5 s; a turning
// brick takes up to 1.6 s more to tip the ball off.
constexpr double kHintAfter = 2.0;
constexpr double kActAfter = 5.0;
constexpr double kTurnTime = 1.6;

// Small boards with the six wall pockets and no ball falling for a long
// while after the first; 97 keeps its second brick row under ice.
const std::string kPocketLevel = std::string(QORLU_TEST_DATA_DIR) + "/levels/level_96.xml";
const std::string kIcedPocketLevel = std::string(QORLU_TEST_DATA_DIR) + "/levels/level_97.xml";
constexpr const char* kFirstLevel = "data/levels/level_1.xml";

// Dropped here, a ball rolls into the corner between the right wall's top
// pocket ledge and the brick below it, and stays.
constexpr const char* kWedgingDrop = "456 60";
constexpr long kDropMs = 3000;
constexpr long kWatchFromMs = 6000, kWatchToMs = 20000, kWatchStepMs = 100;

std::string StateName(long ms) { return "s_" + std::to_string(ms) + ".json"; }

struct Stall {
    double x = 0, y = 0;
    double restMs = 0;   // when it came to rest
    double hintMs = -1;  // first seen pulsing
    int hintBrick = -1;
    double freeMs = -1;  // first seen away from where it rested
    int bricksTurned = 0, nudges = 0;
};

class SimStallTest : public SimSession {
protected:
    // Drops one ball of `kind` with no click at all, then follows its rest.
    Stall Follow(const std::string& name, const std::string& level, const std::string& kind) {
        std::string script = "at " + std::to_string(kDropMs) + " ball " + kind + " " + kWedgingDrop + "\n";
        for (long t = kWatchFromMs; t <= kWatchToMs; t += kWatchStepMs)
            script += "at " + std::to_string(t) + " state {dir}/" + name + "_" + StateName(t) + "\n";
        EXPECT_EQ(Run(name, script, "--level " + level + " --draw-every 0 --seconds 25"), 0) << Output(name);

        Stall stall;
        bool resting = false;
        for (long t = kWatchFromMs; t <= kWatchToMs; t += kWatchStepMs) {
            const JsonValue level = LevelOf(State(name + "_" + StateName(t)));
            const JsonValue& stalls = level["stalls"];
            stall.bricksTurned = int(stalls["bricksTurned"].Int());
            stall.nudges = int(stalls["nudges"].Int());
            if (!resting) {
                for (const JsonValue& rest : stalls["resting"].Items()) {
                    if (rest["kind"].String() != kind || rest["seconds"].Number() < 0.5) continue;
                    resting = true;
                    stall.x = rest["x"].Number();
                    stall.y = rest["y"].Number();
                    stall.restMs = double(t) - 1000 * rest["seconds"].Number();
                }
                continue;
            }
            for (const JsonValue& rest : stalls["resting"].Items())
                if (rest["hint"].Bool() && stall.hintMs < 0) {
                    stall.hintMs = double(t);
                    stall.hintBrick = int(rest["brick"].Int());
                }
            bool stillThere = false;
            for (const JsonValue& ball : level["balls"].Items())
                stillThere = stillThere || std::hypot(ball["x"].Number() - stall.x, ball["y"].Number() - stall.y) < 10;
            if (!stillThere) {
                stall.freeMs = double(t);
                break;
            }
        }
        EXPECT_TRUE(resting) << "the ball never came to rest";
        return stall;
    }
};

TEST_F(SimStallTest, ACoinWedgedOnABrickPulsesItAndTheBrickTurnsToFreeIt) {
    const Stall stall = Follow("coin", kPocketLevel, "bonus");
    // The corner under the right wall's top pocket.
    EXPECT_NEAR(stall.x, 529, 6);
    EXPECT_NEAR(stall.y, 184, 6);
    ASSERT_GT(stall.hintMs, 0) << "no pulse";
    EXPECT_NEAR(stall.hintMs - stall.restMs, 1000 * kHintAfter, 150);
    EXPECT_GE(stall.hintBrick, 0) << "the pulse should be on the brick under the coin";
    ASSERT_GT(stall.freeMs, 0) << "the coin never left";
    EXPECT_GE(stall.freeMs - stall.restMs, 1000 * kActAfter - 150) << "freed before its brick turned";
    EXPECT_LE(stall.freeMs - stall.restMs, 1000 * (kActAfter + kTurnTime));
    EXPECT_EQ(stall.bricksTurned, 1);
    EXPECT_EQ(stall.nudges, 0);
}

TEST_F(SimStallTest, ABallWedgedBesideIcedBricksPulsesAndIsNudgedOut) {
    const Stall stall = Follow("pocket", kIcedPocketLevel, "red");
    ASSERT_GT(stall.hintMs, 0) << "no pulse";
    EXPECT_NEAR(stall.hintMs - stall.restMs, 1000 * kHintAfter, 150);
    EXPECT_EQ(stall.hintBrick, -1) << "iced bricks do not turn: the ball itself pulses";
    ASSERT_GT(stall.freeMs, 0) << "the ball never left";
    EXPECT_LE(stall.freeMs - stall.restMs, 1000 * kActAfter + 300);
    EXPECT_EQ(stall.bricksTurned, 0);
    EXPECT_EQ(stall.nudges, 1);
}

// Two balls dropped on one spot meet at once: on an ordinary level that
// costs a life, on the first level while its lesson runs it does not.
TEST_F(SimStallTest, BallsMeetingDuringALessonCostNoLife) {
    struct Case {
        const char* name;
        std::string level;
        int livesLost;
    };
    const Case cases[] = {{"lesson", kFirstLevel, 0}, {"ordinary", kPocketLevel, 1}};
    // The first level's opening dialog is read page by page, then its brick
    // tip answered by a click on the brick it points at.
    std::string script = ReadDialogClicks(2500, 12000);
    for (long t = 12000; t <= 30000; t += 1000) script += "at " + std::to_string(t) + " click 360 115\n";
    script +=
        "at 30500 state {dir}/{name}_before.json\n"
        "at 31000 ball red 300 250\nat 31000 ball green 300 262\n"
        "at 34000 state {dir}/{name}_after.json\n";
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.name, script, "--level " + c.level + " --draw-every 0 --seconds 40"), 0) << Output(c.name);
        const JsonValue before = LevelOf(State(std::string(c.name) + "_before.json"));
        const JsonValue after = LevelOf(State(std::string(c.name) + "_after.json"));
        EXPECT_EQ(before["state"].Int(), 2) << c.name << ": the field should be in play";
        EXPECT_EQ(before["lives"].Int() - after["lives"].Int(), c.livesLost) << c.name;
    }
}

// The first ball of the first level lands on the brick at (360, 120) about
// 8.5 s in, and the field slows to a stop for the brick tip. A player who
// turned that brick just before sees its turn finish before the stop; a
// click while the field slows starts no turn that would freeze half-way.
TEST_F(SimStallTest, TheFirstLessonStopsOnlyOnceATurningBrickHasTurned) {
    std::string script = ReadDialogClicks(2500, 8000) + "at 8300 click 360 120\nat 8800 click 440 120\n";
    for (long t = 8200; t <= 12000; t += 100)
        script += "at " + std::to_string(t) + " state {dir}/tip_" + std::to_string(t) + ".json\n";
    ASSERT_EQ(Run("tip", script, "--level " + std::string(kFirstLevel) + " --draw-every 0 --seconds 15"), 0)
        << Output("tip");
    auto brick = [](const JsonValue& level, int column, int row) {
        for (const JsonValue& b : level["bricks"].Items())
            if (b["column"].Int() == column && b["row"].Int() == row) return b;
        return JsonValue();
    };
    const double before = brick(LevelOf(State("tip_8200.json")), 2, 0)["angle"].Number();
    bool tipSeen = false;
    for (long t = 8200; t <= 12000; t += 100) {
        const JsonValue level = LevelOf(State("tip_" + std::to_string(t) + ".json"));
        EXPECT_EQ(brick(level, 2, 0)["angle"].Number(), before)
            << "a click while the field slows turned a brick, at " << t;
        if (level["gameSpeed"].Number() > 0) continue;
        tipSeen = true;
        const JsonValue turned = brick(level, 1, 0);
        EXPECT_EQ(turned["angle"].Number(), turned["target"].Number())
            << "stopped with the brick half-turned, at " << t;
    }
    EXPECT_TRUE(tipSeen) << "the field never stopped for the brick tip";
}

// A lesson read to its end and met again (the level played once more, as
// after a loss) offers the skip: Escape skips it instead of pausing, and
// on a lesson never read Escape pauses as before.
TEST_F(SimStallTest, ALessonReadBeforeIsSkippedByEscape) {
    const std::string script = ReadDialogClicks(2500, 30000) +
                               "at 30500 state {dir}/first.json\n"
                               "at 31000 level data/levels/level_1.xml\n"
                               "at 36000 state {dir}/again.json\n"
                               "at 36100 key escape\n"
                               "at 36200 state {dir}/skipping.json\n"
                               "at 38500 state {dir}/skipped.json\n";
    ASSERT_EQ(Run("replay", script, "--level " + std::string(kFirstLevel) + " --draw-every 0 --seconds 42"), 0)
        << Output("replay");
    EXPECT_NE(LevelOf(State("first.json"))["dialogs"]["tutorial"]["stage"].String(), "")
        << "the first reading should have passed the opening dialog";

    const JsonValue again = LevelOf(State("again.json"));
    ASSERT_FALSE(again["dialogs"]["dialog"].IsNull()) << "the opening dialog should show again";
    EXPECT_TRUE(again["dialogs"]["offersSkip"].Bool());

    const JsonValue skipping = LevelOf(State("skipping.json"));
    EXPECT_TRUE(skipping["dialogs"]["dialog"]["closing"].Bool()) << "Escape should close the dialog at once";
    EXPECT_EQ(skipping["dialogs"]["dialog"]["page"].Int(), again["dialogs"]["dialog"]["pages"].Int() - 1)
        << "its other pages unshown";

    const JsonValue skipped = LevelOf(State("skipped.json"));
    EXPECT_TRUE(skipped["dialogs"]["dialog"].IsNull()) << "Escape should have skipped the dialog";
    for (const JsonValue& open : State("skipped.json")["dialogs"].Items())
        EXPECT_NE(open.Int(), 3) << "Escape on a lesson read before should not open the options";
}

struct Outcome {
    bool won = false;
    int livesLost = -1;
};

std::optional<Outcome> ParseAutoplay(const std::string& output) {
    std::smatch m;
    static const std::regex line(
        R"(autoplay \S+ difficulty \d: (won|lost|timeout) after [0-9.]+ s, lives \d+, lives lost (\d+))");
    if (!std::regex_search(output, m, line)) return std::nullopt;
    return Outcome{m[1] == "won", std::stoi(m[2])};
}

// The newcomer never frees a wedged ball and clicks a brick on the first
// level only once a lesson has asked for it, yet the lessons run to their
// end and the level is won, on easy and on normal, whatever the seed.
TEST_F(SimStallTest, TheNewcomerWinsTheFirstLevel) {
    for (int difficulty : {0, 1}) {
        for (unsigned s : {1u, 2u, 3u}) {
            seed = s;
            const std::string name = "newcomer_" + std::to_string(difficulty) + "_" + std::to_string(s);
            const std::string extra = "--level " + std::string(kFirstLevel) + " --difficulty " +
                                      std::to_string(difficulty) +
                                      " --autoplay --skill newcomer --seconds 900 --draw-every 0 --state " +
                                      (dir / (name + ".json")).string();
            ASSERT_EQ(Run(name, "", extra), 0) << Output(name);
            const auto outcome = ParseAutoplay(Output(name));
            ASSERT_TRUE(outcome) << Output(name);
            EXPECT_TRUE(outcome->won) << name << ": " << Output(name);
            EXPECT_EQ(LevelOf(State(name + ".json"))["dialogs"]["tutorial"]["stage"].String(), "coins_collected")
                << name;
        }
    }
}

}  // namespace
