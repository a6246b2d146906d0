// SPDX-License-Identifier: GPL-3.0-or-later
// Spells through the simulator on the build folder's data pack: coins that
// strike the bonus slots bring their spell to the panel, a click on the
// panel button casts it, and a dialog window over the level darkens the
// panel with everything else.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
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
    // The first dump that has a spell in the panel; -1 when none came.
    long SpellArrival(const std::string& name) {
        for (long t = kFirstDump; t <= kLastDump; t += kDumpStep)
            if (LevelOf(Dump(name, t))["panel"][0].String() == "slowmo") return t;
        return -1;
    }
};

// The mean of the three colour channels over a box of a screenshot, 0..255.
double MeanBrightness(const fs::path& screenshot, int x0, int y0, int x1, int y1) {
    const std::unique_ptr<Qorlu::ImageData> image = Qorlu::GetImage(screenshot.string(), false);
    if (!image) return -1;
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t argb = image->bits[size_t(y) * image->width + x];
            sum += double((argb >> 16) & 255) + double((argb >> 8) & 255) + double(argb & 255);
        }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

TEST_F(SimSpells, CoinBringsASpellToThePanelAndAClickCastsIt) {
    const std::string options = "--draw-every 0 --level " + LevelPath();
    ASSERT_EQ(Run("find", Dumps() + "at " + std::to_string(kLastDump + 1) + " quit\n", options), 0) << Output("find");

    long arrived = -1;
    for (long t = kFirstDump; t <= kLastDump && arrived < 0; t += kDumpStep) {
        const JsonValue level = LevelOf(Dump("find", t));
        ASSERT_EQ(level["slots"].Size(), 8u) << t;
        if (level["panel"][0].String() == "slowmo") arrived = t;
    }
    ASSERT_GT(arrived, 0) << "no coin brought a spell to the panel";

    // The same run again, now clicking the button once it has faded in.
    const long click = arrived + 1000, after = click + 1500;
    const std::string script = Dumps() + "at " + std::to_string(click - 100) + " move " + kFirstButton + "\n" + "at " +
                               std::to_string(click) + " click " + kFirstButton + "\n" + "at " + std::to_string(after) +
                               " state {dir}/cast.json\nat " + std::to_string(after + 1) + " quit\n";
    ASSERT_EQ(Run("cast", script, options), 0) << Output("cast");
    EXPECT_EQ(LevelOf(Dump("cast", arrived))["panel"][0].String(), "slowmo");
    // Slow motion is under way, where the run without the click plays on
    // at full speed.
    EXPECT_LT(LevelOf(State("cast.json"))["gameSpeed"].Number(), 0.9);
    EXPECT_EQ(LevelOf(Dump("find", after))["gameSpeed"].Number(), 1.0);
}

// The pause (the options dialog) over a level with a spell in its panel:
// the panel's button, the menu and book buttons and a bonus slot lie under
// the same darkening as the field, none of them left bright beside it.
TEST_F(SimSpells, ADialogWindowDarkensThePanelAndTheButtonsWithTheField) {
    const std::string options = "--draw-every 0 --level " + LevelPath();
    ASSERT_EQ(Run("find", Dumps() + "at " + std::to_string(kLastDump + 1) + " quit\n", options), 0) << Output("find");
    const long arrived = SpellArrival("find");
    ASSERT_GT(arrived, 0) << "no coin brought a spell to the panel";

    const long open = arrived + 1500, shown = open + 1500;
    ASSERT_EQ(Run("pause",
                  "at " + std::to_string(open - 10) + " screenshot {dir}/play.png\nat " + std::to_string(open) +
                      " key escape\nat " + std::to_string(shown) + " screenshot {dir}/pause.png\nat " +
                      std::to_string(shown) + " state {dir}/pause.json\nat " + std::to_string(shown + 1) + " quit\n",
                  options),
              0)
        << Output("pause");
    ASSERT_EQ(State("pause.json")["board"]["level"]["state"].Int(), 9) << "the pause is open";

    struct Box {
        const char* what;
        int x0, y0, x1, y1;
    };
    // On a big board: the first panel button, the menu and book buttons in
    // their places after the level's entry, and the upper left bonus slot.
    const Box boxes[] = {{"the spell panel's first button", 252, 551, 286, 585},
                         {"the book button", 30, 8, 110, 34},
                         {"the menu button", 690, 8, 770, 34},
                         {"a bonus slot", 148, 127, 180, 159}};
    for (const Box& box : boxes) {
        const double before = MeanBrightness(dir / "play.png", box.x0, box.y0, box.x1, box.y1);
        const double under = MeanBrightness(dir / "pause.png", box.x0, box.y0, box.x1, box.y1);
        ASSERT_GT(before, 40.0) << box.what << " is there to be seen before the pause";
        EXPECT_LT(under, before * 0.75) << box.what << " stays bright under the pause: " << before << " then " << under;
    }
}

}  // namespace
