// Spells through the simulator on the build folder's data pack: coins that
// strike the bonus slots bring their spell to the panel, and a click on the
// panel button casts it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

// Every slot offers slow motion and half the balls are coins, so a coin
// soon strikes a slot.
const char* const kSlowMotionLevel =
    "<level time_between_balls=\"0.5\" bonus_count=\"30\">"
    "<NeedBalls><b color=\"red\" count=\"30\"/></NeedBalls>"
    "<BonusSlots><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/>"
    "<s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/><s name=\"slowmo\"/></BonusSlots>"
    "</level>";

constexpr long kFirstDump = 3000, kLastDump = 90000, kDumpStep = 250;
// The first panel button of a big board, where the game places it.
constexpr const char* kFirstButton = "269 568";

class SimSpells : public SimSession {
protected:
    std::string LevelPath() {
        const std::string path = (dir / "level_96.xml").string();
        std::ofstream(path) << kSlowMotionLevel;
        return path;
    }
    std::string Dumps() {
        std::string lines;
        for (long t = kFirstDump; t <= kLastDump; t += kDumpStep)
            lines += "at " + std::to_string(t) + " state {dir}/{name}_" + std::to_string(t) + ".json\n";
        return lines;
    }
    JsonValue Dump(const std::string& name, long t) { return State(name + "_" + std::to_string(t) + ".json"); }
};

TEST_F(SimSpells, CoinBringsASpellToThePanelAndAClickCastsIt) {
    const std::string options = "--draw-every 0 --level " + LevelPath();
    ASSERT_EQ(Run("find", Dumps() + "at " + std::to_string(kLastDump + 1) + " quit\n", options), 0)
        << Output("find");

    long arrived = -1;
    for (long t = kFirstDump; t <= kLastDump && arrived < 0; t += kDumpStep) {
        const JsonValue level = LevelOf(Dump("find", t));
        ASSERT_EQ(level["slots"].Size(), 8u) << t;
        if (level["panel"][0].String() == "slowmo") arrived = t;
    }
    ASSERT_GT(arrived, 0) << "no coin brought a spell to the panel";

    // The same run again, now clicking the button once it has faded in.
    const long click = arrived + 1000, after = click + 1500;
    const std::string script = Dumps() + "at " + std::to_string(click - 100) + " move " + kFirstButton + "\n" +
                               "at " + std::to_string(click) + " click " + kFirstButton + "\n" + "at " +
                               std::to_string(after) + " state {dir}/cast.json\nat " + std::to_string(after + 1) +
                               " quit\n";
    ASSERT_EQ(Run("cast", script, options), 0) << Output("cast");
    EXPECT_EQ(LevelOf(Dump("cast", arrived))["panel"][0].String(), "slowmo");
    // Slow motion is under way, where the run without the click plays on
    // at full speed.
    EXPECT_LT(LevelOf(State("cast.json"))["gameSpeed"].Number(), 0.9);
    EXPECT_EQ(LevelOf(Dump("find", after))["gameSpeed"].Number(), 1.0);
}

}  // namespace
