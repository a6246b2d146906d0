// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/paper_fade.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

using Stage = PaperFade::Stage;
using Event = PaperFade::Event;

// Advances n updates and returns the events seen, in order.
std::vector<Event> Updates(PaperFade& fade, int n) {
    // Events that are None are skipped, so an empty result means nothing happened.
    std::vector<Event> events;
    for (int i = 0; i < n; ++i)
        if (Event e = fade.Advance(); e != Event::None) events.push_back(e);
    return events;
}

TEST(PaperFade, WaitsThenFadesInOverItsTime) {
    struct Case {
        double wait;
        int updatesToShow;  // the fade-in always takes 60 updates
    };
    // At 100 updates a second a wait of 0.6 s takes 60 updates and 0.8 s takes 80; with no wait,
    // WaitOver comes on the first update.
    for (const Case& c : {Case{0.6, 60}, Case{0.8, 80}, Case{0.0, 0}}) {
        SCOPED_TRACE(c.wait);
        PaperFade fade(c.wait);
        if (c.updatesToShow > 0) {
            EXPECT_TRUE(Updates(fade, c.updatesToShow - 1).empty());
            EXPECT_EQ(fade.GetStage(), Stage::Waiting);
            EXPECT_EQ(fade.Alpha(), 0);
        }
        EXPECT_EQ(Updates(fade, 1), std::vector<Event>{Event::WaitOver});
        EXPECT_EQ(fade.GetStage(), Stage::Showing);
        Updates(fade, 30);
        // 255 * 30 / 60 = 127.5, shown as 127.
        EXPECT_EQ(fade.Alpha(), 127);  // half way through 0.6 s
        EXPECT_EQ(Updates(fade, 30), std::vector<Event>{Event::FadeInDone});
        EXPECT_TRUE(fade.IsShown());
        EXPECT_EQ(fade.Alpha(), 255);
    }
}

TEST(PaperFade, ClosesOnlyWhenFullyShownAndFadesOut) {
    // The default wait is 60 updates, so after 70 the fade is 10 updates into its 60-update
    // fade-in and full after 120.
    PaperFade fade;
    EXPECT_FALSE(fade.StartClosing()) << "a press while waiting does nothing";
    Updates(fade, 60 + 10);
    EXPECT_EQ(fade.GetStage(), Stage::Showing);
    EXPECT_FALSE(fade.StartClosing()) << "a press during the fade-in does nothing";
    Updates(fade, 50);
    ASSERT_TRUE(fade.IsShown());
    // Only the first StartClosing on a fully shown fade returns true; alpha stays 255 until
    // updates begin the fade-out.
    EXPECT_TRUE(fade.StartClosing());
    EXPECT_FALSE(fade.StartClosing()) << "closing twice";
    EXPECT_EQ(fade.Alpha(), 255);
    Updates(fade, 15);
    // 255 - 255 * 15 / 60 = 255 - 63 = 192 after 15 of 60 fade-out updates.
    EXPECT_EQ(fade.Alpha(), 255 - 255 * 15 / 60);
    EXPECT_EQ(Updates(fade, 45), std::vector<Event>{Event::FadeOutDone});
    EXPECT_EQ(fade.GetStage(), Stage::Closed);
    EXPECT_TRUE(Updates(fade, 100).empty()) << "a closed fade stays closed";
}

TEST(PaperFade, InstantIsShownAtOnceAndClosesAtOnce) {
    // Instant skips the wait and fade-in, and its StartClosing closes without a fade-out.
    PaperFade fade = PaperFade::Instant();
    EXPECT_TRUE(fade.IsShown());
    EXPECT_TRUE(fade.StartClosing());
    EXPECT_EQ(fade.GetStage(), Stage::Closed);
}

TEST(PaperFade, CountsUpdatesSpentShown) {
    PaperFade fade;
    // The 120 updates of wait and fade-in count as not shown; only the 25 after them count.
    Updates(fade, 120);
    EXPECT_EQ(fade.ShownUpdates(), 0);
    Updates(fade, 25);
    EXPECT_EQ(fade.ShownUpdates(), 25);
}

}  // namespace
}  // namespace Qorlu
