// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_starts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "game/levels/level_checker.h"
#include "game/levels/level_limits.h"
#include "game/levels/level_writer.h"
#include "game/workshop/workshop_session.h"

namespace Qorlu {
namespace {

// For each board size, EmptyLevelDesign sets that size. Every sheet asks for at least one colour,
// each with a positive count and each taken from BasketColours, and has no locked bricks or frozen
// lines.
TEST(LevelStarts, AnEmptyLevelIsAPlayableLevelTheCheckerTakes) {
    for (BoardSize size : {BoardSize::Small, BoardSize::Medium, BoardSize::Big}) {
        const LevelDesign design = EmptyLevelDesign(size);
        EXPECT_EQ(design.boardSize, size);
        for (int d = 0; d < kDifficultyCount; ++d) {
            const LevelSettings& s = design.sheets[size_t(d)].settings;
            EXPECT_FALSE(s.needBalls.empty());
            for (const auto& [colour, count] : s.needBalls) {
                EXPECT_GT(count, 0) << colour;
                EXPECT_NE(std::find(BasketColours().begin(), BasketColours().end(), colour), BasketColours().end());
            }
            EXPECT_TRUE(s.lockedBricks.empty());
            EXPECT_TRUE(s.frozenLines.empty());
        }
        // Easier difficulties ask for no more balls, and no quicker.
        const LevelSettings& easy = design.sheets[0].settings;
        const LevelSettings& hard = design.sheets[2].settings;
        // Only red is compared, so every start must ask for red on both easy and hard; at() throws
        // otherwise. Easy's time between balls times its speed multiplier must reach at least 5.6.
        EXPECT_LE(easy.needBalls.at("red"), hard.needBalls.at("red"));
        EXPECT_GE(easy.timeBetweenBalls * easy.speedMultiplier, 5.6f);
    }
}

// Each size is saved over the same start.xml. CheckLevel must open it, report no fault (each one
// is printed as a failure) and read back a design equal to the one that was built.
TEST(LevelStarts, AnEmptyLevelSavesCleanAndReadsBackTheSame) {
    char pattern[] = "/tmp/qorlu-level-starts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    for (BoardSize size : {BoardSize::Small, BoardSize::Medium, BoardSize::Big}) {
        const std::string path = folder + "/start.xml";
        ASSERT_TRUE(SaveLevelDesign(path, EmptyLevelDesign(size)));
        const LevelCheck check = CheckLevel(path);
        EXPECT_TRUE(check.opened);
        for (const LevelFault& fault : check.faults) ADD_FAILURE() << fault.Describe();
        EXPECT_EQ(check.design, EmptyLevelDesign(size));
    }
    std::filesystem::remove_all(folder);
}

// No draft exists at first. EditLevel queues a name that TakeEditRequest hands over once and then
// returns empty. StartDraft returns a reference to the stored draft, so setting tool through it
// changes what Draft() shows, while difficulty and board come from the draft passed in.
TEST(WorkshopSession, HandsTheLevelToEditOverOnceAndKeepsTheDraft) {
    WorkshopSession session("/nonexistent/levels/");
    EXPECT_EQ(session.Draft(), nullptr);
    EXPECT_FALSE(session.TakeEditRequest());
    session.EditLevel("Bridges");
    EXPECT_EQ(session.TakeEditRequest(), std::optional<std::string>("Bridges"));
    EXPECT_FALSE(session.TakeEditRequest());

    WorkshopDraft draft;
    draft.design = EmptyLevelDesign(BoardSize::Small);
    draft.difficulty = 2;
    session.StartDraft(draft).tool = BrickTool::Ice;
    ASSERT_NE(session.Draft(), nullptr);
    EXPECT_EQ(session.Draft()->difficulty, 2);
    EXPECT_EQ(session.Draft()->tool, BrickTool::Ice);
    EXPECT_EQ(session.Draft()->design.boardSize, BoardSize::Small);
}

}  // namespace
}  // namespace Qorlu
