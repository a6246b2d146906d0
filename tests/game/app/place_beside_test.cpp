// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/place_beside.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// Only a positive width and height of the intersection count, so a note that merely touches its
// target along an edge does not meet it.
bool Meet(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 0 && both.height > 0;
}

// On the 800 x 600 screen a note stands 6 pixels clear of its target. For the first case, x = 380
// + 20 - 130 = 270 and y = 500 - 6 - 110 = 384. The high pocket goes below at 60 + 40 + 6 = 106.
// At the right edge, 790 - 130 = 660 is pulled back to 800 - 260 = 540. The left column puts the
// note at 20 + 100 + 6 = 126, centred at 60 + 250 - 45 = 265.
TEST(PlaceBeside, StandsBesideItsTargetAndOnTheScreen) {
    struct Case {
        const char* what;
        Rect target;
        Rect note;
    };
    const Case cases[] = {
        {"a panel button: above, centred", Rect(380, 500, 40, 40), Rect(270, 384, 260, 110)},
        {"a high pocket: below", Rect(150, 60, 40, 40), Rect(40, 106, 260, 110)},
        {"at the left edge: kept on the screen", Rect(10, 300, 40, 40), Rect(0, 184, 260, 110)},
        {"at the right edge", Rect(770, 300, 40, 40), Rect(540, 184, 260, 110)},
        // As tall as the screen's room above and below: beside it instead.
        {"a tall column on the left: to its right", Rect(20, 60, 100, 500), Rect(126, 265, 260, 90)},
        {"a tall column on the right: to its left", Rect(680, 60, 100, 500), Rect(414, 265, 260, 90)},
    };
    // Only the position and width are checked against the case; the height is left to the
    // placement.
    for (const Case& c : cases) {
        const Rect at = PlaceBeside(c.target, c.note.width, c.note.height);
        EXPECT_EQ(at.x, c.note.x) << c.what;
        EXPECT_EQ(at.y, c.note.y) << c.what;
        EXPECT_EQ(at.width, c.note.width) << c.what;
        EXPECT_FALSE(Meet(at, c.target)) << c.what;
    }
}

// Wherever a target lies, the note is whole on the screen and clear of it
// whenever the screen has the room.
TEST(PlaceBeside, NeverCoversATargetThatLeavesRoom) {
    // The grid starts and ends past the screen's edges, so some targets lie partly off the screen.
    for (int x = -20; x <= 780; x += 40)
        for (int y = -20; y <= 580; y += 40) {
            const Rect target(x, y, 60, 60);
            const Rect at = PlaceBeside(target, 260, 110);
            EXPECT_GE(at.x, 0);
            EXPECT_GE(at.y, 0);
            EXPECT_LE(at.x + at.width, 800);
            EXPECT_LE(at.y + at.height, 600);
            EXPECT_FALSE(Meet(at, target)) << x << ", " << y;
        }
}

// The target leaves only 40 rows above and below it and no room at either side for a 110-row note.
// The note goes against the top edge, centred at 400 - 130 = 270.
TEST(PlaceBeside, ATargetFillingTheScreenIsCoveredAsLittleAsCanBe) {
    const Rect target(0, 40, 800, 520);
    const Rect at = PlaceBeside(target, 260, 110);
    EXPECT_EQ(at.y, 0) << "against the top edge, over the fewest of its rows";
    EXPECT_EQ(at.x, 270);
}

}  // namespace
}  // namespace Qorlu
