// SPDX-License-Identifier: GPL-3.0-or-later
// The hazards through the simulator on the build folder's data pack: a bee
// carries a ball off and a life goes, unless a click on it sends the ball
// home; a won bee level earns the bees-hunter mark; a fog ball's burst
// re-deals the spells of some bonus slots and leaves its cloud.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

constexpr const char* kBeeLevel = "data/levels/level_3.xml";
constexpr const char* kFogLevel = "data/levels/level_21.xml";
// Bounds both the fliers' landing time (half of it, 2500 ms) and how long the cloud lasts.
constexpr double kFogTime = 5.0;  // the fog level's "fog_time"

class SimHazards : public SimSession {
protected:
    static std::string Dumps(long from, long to, long step) {
        std::string lines;
        // Writes one state-dump line for each time from `from` to `to` inclusive, with {dir} and
        // {name} left as written. For example, Dumps(10000, 10500, 250) gives the lines at 10000,
        // 10250 and 10500.
        for (long t = from; t <= to; t += step)
            lines += "at " + std::to_string(t) + " state {dir}/{name}_" + std::to_string(t) + ".json\n";
        return lines;
    }
    JsonValue Level(const std::string& name, long t) {
        // Reads back the dump of run `name` at time t and keeps only its level part.
        return LevelOf(State(name + "_" + std::to_string(t) + ".json"));
    }
    void Play(const std::string& name, const std::string& level, const std::string& script,
              const std::string& extra = "") {
        // Runs the script on the given level with the extra options appended, and shows the run's
        // output if the exit code is not 0.
        ASSERT_EQ(Run(name, script, "--draw-every 0 --level " + std::string(level) + " " + extra), 0) << Output(name);
    }
};

std::vector<std::string> Sorted(const JsonValue& list) {
    std::vector<std::string> names;
    for (const JsonValue& item : list.Items()) names.push_back(item.String());
    // Sorting makes two lists equal when they hold the same spells, whichever slot holds each one.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SimHazards, ABeeCarriesABallOffUnlessItIsClicked) {
    // Dumps every 250 ms from 10 s to 40 s, which makes 121 dumps.
    constexpr long kFrom = 10000, kTo = 40000, kStep = 250;
    Play("steal", kBeeLevel, Dumps(kFrom, kTo, kStep) + "at " + std::to_string(kTo) + " quit\n");

    long grabbed = -1, x = 0, y = 0;
    std::string kind;
    for (long t = kFrom; t <= kTo && grabbed < 0; t += kStep) {
        const JsonValue level = Level("steal", t);
        for (const JsonValue& bee : level["hazards"]["bees"].Items()) {
            // Skips bees that carry nothing or whose x lies outside 100..700. The first carrying
            // bee, in time order, is kept; `grabbed` stays -1 if there is none.
            if (bee["carrying"].IsNull() || bee["x"].Number() < 100 || bee["x"].Number() > 700) continue;
            grabbed = t;
            x = long(bee["x"].Number());
            y = long(bee["y"].Number());
            kind = bee["carrying"].String();
            break;
        }
    }
    ASSERT_GT(grabbed, 0) << "no bee took a ball";
    const long lives = Level("steal", grabbed)["lives"].Int();
    // Lives are read at the grab, and by the last dump exactly one must be gone.
    EXPECT_EQ(Level("steal", kTo)["lives"].Int(), lives - 1) << "the stolen ball cost a life";

    // The same seed again, clicking that bee as it carries the ball.
    const long click = grabbed, after = click + 1500;
    // Dumps 10 ms before the click, clicks at the bee's position as recorded at the grab, then
    // dumps 1.5 s later and at the end.
    Play("swat", kBeeLevel,
         Dumps(click - 10, click - 10, kStep) + "at " + std::to_string(click) + " click " + std::to_string(x) + " " +
             std::to_string(y) + "\n" + Dumps(after, after, kStep) + Dumps(kTo, kTo, kStep) + "at " +
             std::to_string(kTo) + " quit\n");
    const JsonValue before = Level("swat", click - 10);
    const JsonValue later = Level("swat", after);
    EXPECT_EQ(later["hazards"]["beesClicked"].Int(), 1);
    // The click has to earn at least 50 points and put one more ball of the carried kind into
    // `collected`.
    EXPECT_GE(later["score"].Int(), before["score"].Int() + 50);
    EXPECT_EQ(later["collected"][kind].Int(), before["collected"][kind].Int() + 1) << "the ball went to its basket";
    EXPECT_EQ(Level("swat", kTo)["lives"].Int(), lives) << "no life lost to the bee";
}

TEST_F(SimHazards, TheExpertWinsABeeLevelAndItsProfileKeepsTheBeesHunterMark) {
    // Autoplay runs for up to 400 s, and the output must report the win.
    ASSERT_EQ(Run("expert", "", "--draw-every 0 --level " + std::string(kBeeLevel) + " --autoplay --seconds 400"), 0)
        << Output("expert");
    EXPECT_NE(Output("expert").find(": won after"), std::string::npos) << Output("expert");
    // Reads the whole profiles file under the run's home directory and looks for a key that begins
    // with the bees-hunter prefix.
    std::ifstream in(Home("expert") / "data" / "Qorlu" / "profiles.xml");
    const std::string profiles((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(profiles.find("award_bees_hunter_"), std::string::npos) << "no bees-hunter mark saved";
}

TEST_F(SimHazards, AFogBurstPermutesTheTargetedSlotsAndItsCloudStaysForTheFogTime) {
    constexpr long kFrom = 30000, kTo = 75000, kStep = 250;
    // Dumps every 250 ms from 30 s to 75 s, with autoplay on.
    Play("fog", kFogLevel, Dumps(kFrom, kTo, kStep) + "at " + std::to_string(kTo) + " quit\n", "--autoplay");

    long burst = -1;
    // The first dump with any slot flier marks the burst.
    for (long t = kFrom; t <= kTo && burst < 0; t += kStep)
        if (Level("fog", t)["hazards"]["slotFliers"].Size() > 0) burst = t;
    // Requiring burst > kFrom also fails a run whose fliers are already out at the first dump,
    // because `start` needs the dump one step earlier.
    ASSERT_GT(burst, kFrom) << "no fog ball burst";
    const JsonValue start = Level("fog", burst - kStep);
    const JsonValue atBurst = Level("fog", burst);
    std::vector<long> targets;
    // Each flier names the slot it is heading for; those slots are the targets.
    for (const JsonValue& f : atBurst["hazards"]["slotFliers"].Items()) targets.push_back(f["slot"].Int());

    long landed = -1;
    // The first dump at or after the burst with no fliers left counts as the landing.
    for (long t = burst; t <= kTo && landed < 0; t += kStep)
        if (Level("fog", t)["hazards"]["slotFliers"].Size() == 0) landed = t;
    // With the 5 s fog time, the fliers must land within 2500 ms of the burst.
    ASSERT_GT(landed, 0) << "the spell fliers never arrived";
    // The re-dealt spells are in their slots before the fog clears: the
    // player sees them fly and land, no icon crawls on for seconds after.
    EXPECT_LE(landed - burst, long(kFogTime * 1000) / 2) << "the fliers took " << landed - burst << " ms";
    const JsonValue end = Level("fog", landed);
    EXPECT_EQ(Sorted(end["slots"]), Sorted(start["slots"])) << "the same spells, only moved";
    for (size_t slot = 0; slot < start["slots"].Size(); ++slot) {
        // Slots that were not targeted must keep exactly the spell they had before the burst.
        if (std::find(targets.begin(), targets.end(), long(slot)) != targets.end()) continue;
        EXPECT_EQ(end["slots"][slot].String(), start["slots"][slot].String()) << "slot " << slot << " was no target";
    }

    long cloudFrom = -1, cloudTo = -1;
    for (long t = burst; t <= kTo; t += kStep) {
        const JsonValue level = Level("fog", t);
        const JsonValue& clouds = level["hazards"]["fogClouds"];
        if (clouds.Size() == 0) continue;
        if (cloudFrom < 0) {
            cloudFrom = t;
            // At first sight the cloud's remaining seconds lie within half a second below
            // kFogTime.
            EXPECT_LE(clouds[0]["seconds"].Number(), kFogTime);
            EXPECT_GT(clouds[0]["seconds"].Number(), kFogTime - 0.5);
        }
        cloudTo = t;
    }
    // With 250 ms dumps, the first and the last sighting can each be off by up to one step. So the
    // span must reach 5000 - 2 × 250 = 4500 ms.
    ASSERT_GT(cloudFrom, 0) << "no fog cloud";
    // Game time: slow motion may stretch it, never shorten it.
    EXPECT_GE(cloudTo - cloudFrom, long(kFogTime * 1000) - 2 * kStep);
}

}  // namespace
