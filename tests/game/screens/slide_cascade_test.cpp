// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/slide_cascade.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// Six parts, with 400 and 100 as the other arguments; the tests below show the top part stopping
// at 400 and each lower part stopping 100 further out, and each part starting once the part below
// it is past 100.
SlideCascade HomeButtons() { return SlideCascade(6, 400.0f, 100.0f); }

TEST(SlideCascade, LeavesFromTheBottomEachStartingWhenTheOneBelowIsPast100) {
    SlideCascade c = HomeButtons();
    // One update moves only the bottom part, index 5, by 6; the rest wait for it to pass 100.
    c.StepOut();
    EXPECT_EQ(c.Offset(5), 6.0f) << "the quit button leaves first";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.Offset(i), 0.0f) << i;

    // 17 updates take the quit button to 102, past 100: the next one starts
    // in that same update.
    for (int n = 1; n < 17; ++n) c.StepOut();
    // Seventeen updates of 6 give 102, which is past 100, so part 4 takes its first step of 6 in
    // that same update while part 3 still waits.
    EXPECT_EQ(c.Offset(5), 102.0f);
    EXPECT_EQ(c.Offset(4), 6.0f);
    EXPECT_EQ(c.Offset(3), 0.0f);
}

TEST(SlideCascade, TopButtonReachesItsStopAfterTheWholeCascade) {
    SlideCascade c = HomeButtons();
    int updates = 0;
    while (c.Offset(0) < 400.0f && updates < 10000) {
        c.StepOut();
        ++updates;
    }
    // Five 17-update delays, then 400 / 6 rounded up.
    EXPECT_EQ(updates, 5 * 16 + 67);
    for (int n = 0; n < 100; ++n) c.StepOut();
    EXPECT_TRUE(c.AllOut());
    // Parts are clamped to their own stop rather than overshooting. For example, part 5 ends at
    // 900 and part 0 at 400.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.Offset(i), 400.0f + 100.0f * float(i)) << "stops at its own place";
}

TEST(SlideCascade, ComesHomeTogetherWithOneRollSoundEach) {
    struct Case {
        const char* name;
        float start;  // of the top part; part i starts 100 i further out
        int rolledIn;
    };
    // Starting beyond the slid-out position still yields exactly one roll-in sound per part, and
    // no roll-out sound.
    for (const Case& c : {Case{"slid out", 400.0f, 6}, Case{"off screen at start", 500.0f, 6}}) {
        SCOPED_TRACE(c.name);
        SlideCascade s = HomeButtons();
        // Part i starts 100 × i further out than the top part, matching the stops that StepOut
        // leaves them at.
        for (int i = 0; i < 6; ++i) s.SetOffset(i, c.start + 100.0f * float(i));
        int rolledIn = 0, rolledOut = 0, updates = 0;
        while (!s.AllHome() && updates < 10000) {
            SlideCascade::Crossings x = s.StepHome();
            rolledIn += x.rolledIn;
            rolledOut += x.rolledOut;
            ++updates;
        }
        EXPECT_EQ(rolledIn, c.rolledIn);
        EXPECT_EQ(rolledOut, 0);
        // The bottom part has start + 500 to cover at 6 per update. Adding 5.9 before truncating
        // rounds up: 900 gives 150 updates and 1000 gives 167.
        EXPECT_EQ(updates, int((c.start + 500.0f + 5.9f) / 6.0f)) << "the bottom one arrives last";
    }
}

TEST(SlideCascade, EachPartRollsOutOnceWhenLeavingHome) {
    SlideCascade c = HomeButtons();
    int rolledOut = 0;
    // 400 updates is well past the 147 the whole cascade needs, so every part has left home and
    // none can roll out twice.
    for (int n = 0; n < 400; ++n) rolledOut += c.StepOut().rolledOut;
    EXPECT_EQ(rolledOut, 6);
}

}  // namespace
}  // namespace Qorlu
