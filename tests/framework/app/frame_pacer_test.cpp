// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Qorlu {
namespace {

constexpr double kInterval = 10;

// Runs updates while they are due, as the loop does between two drawings.
int Batch(FramePacer& pacer, double multiplier = 1.0, bool loading = false) {
    int ran = 0;
    while (pacer.UpdateDue(kInterval / multiplier, multiplier, loading)) {
        pacer.UpdateRan(kInterval / multiplier);
        ++ran;
    }
    pacer.BatchEnded();
    return ran;
}

TEST(FramePacer, AStallIsPaidInBoundedBatchesAndNeverWhole) {
    const struct {
        double multiplier;
        bool loading;
        std::vector<int> batches;
    } cases[] = {
        {1.0, false, {10, 10, 0}},  // 200 ms owed at most, 10 updates a drawing
        {2.0, false, {20, 20, 0}},  // twice the rate, twice the batch
        {1.0, true, {20, 0, 0}},    // loading: no bound on the batch
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        pacer.Restart(1000);
        pacer.Accrue(6000, false);
        std::vector<int> batches;
        for (int i = 0; i < 3; ++i) batches.push_back(Batch(pacer, c.multiplier, c.loading));
        EXPECT_EQ(batches, c.batches) << "multiplier " << c.multiplier << (c.loading ? ", loading" : "");
    }
}

TEST(FramePacer, APausedLoopOwesNothing) {
    FramePacer pacer;
    pacer.Restart(0);
    pacer.Accrue(50, true);
    EXPECT_EQ(Batch(pacer), 0);
    pacer.Accrue(80, false);  // from the pause on, only the time since counts
    EXPECT_EQ(Batch(pacer), 3);
}

TEST(FramePacer, SleepsUntilTheNextUpdateOrAnEarlierPresent) {
    FramePacer pacer;
    pacer.Restart(0);
    pacer.Accrue(4, false);
    EXPECT_EQ(pacer.SleepMs(kInterval, 0), 6);
    EXPECT_EQ(pacer.SleepMs(kInterval, 3), 3);
    EXPECT_EQ(pacer.SleepMs(kInterval, 9), 6);
}

TEST(FramePacer, UnattendedSceneryIsPresentedAtItsOwnersPaceUntilInputOrTheOwnerEndsIt) {
    FramePacer pacer;
    pacer.SetDisplayPace(16);
    int owner = 0, stranger = 0;
    pacer.SetUnattendedPace(&owner, 33);
    pacer.NoteInput(1000);
    pacer.Presented(1000, 1000, false);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(1001), 15) << "attended";
    pacer.Presented(4000, 4000, false);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(4001), 32) << "unattended";
    pacer.NoteInput(4001);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(4001), 15) << "input brings the display's pace back";
    pacer.NoteInput(0);
    pacer.ClearUnattendedPace(&stranger);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(4001), 32) << "cleared by another";
    pacer.ClearUnattendedPace(&owner);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(4001), 15) << "cleared by its owner";
    pacer.SetDisplayPace(0);
    EXPECT_EQ(pacer.MsUntilPresentAllowed(4001), 0) << "no display pace";
}

TEST(FramePacer, WhileLoadingPresentsAreSpacedAndAfterwardsNot) {
    FramePacer pacer;
    pacer.Presented(0, 10, true);  // a 10 ms frame still counts 15, plus 35
    EXPECT_TRUE(pacer.PresentHeldForLoading(49));
    EXPECT_FALSE(pacer.PresentHeldForLoading(50));
    pacer.Presented(50, 150, true);  // a slow frame: its own time plus 35
    EXPECT_TRUE(pacer.PresentHeldForLoading(184));
    EXPECT_FALSE(pacer.PresentHeldForLoading(185));
    pacer.Presented(1000, 1010, true);  // a turn long missed is not made up for
    EXPECT_FALSE(pacer.PresentHeldForLoading(1010));
    pacer.Presented(1010, 1020, false);
    EXPECT_FALSE(pacer.PresentHeldForLoading(1020));
    EXPECT_FALSE(pacer.PresentOverdue(2019));
    EXPECT_TRUE(pacer.PresentOverdue(2020));
}

}  // namespace
}  // namespace Qorlu
