// SPDX-License-Identifier: GPL-3.0-or-later
// The survival boards read one numbered step after the other as the score
// grows; each step must make the game harder and never break the spawner.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/tools/assetgen/levels_pack.h"
#include "tools/assetgen/audio/audio.h"

namespace Qorlu {
namespace {

using namespace LevelPack;

// The default fog period: no fog ball within any game.
constexpr int kFogOff = 10000;
constexpr int kSnowOff = 1000;

TEST(Survival, EachBoardGrowsHarderStepByStep) {
    ASSERT_TRUE(Pack::Get().Ok());
    const std::map<std::string, BoardSize> sizes = {
        {"small", BoardSize::Small}, {"medium", BoardSize::Medium}, {"big", BoardSize::Big}};
    const std::vector<std::string> tracks = LevelMusicTracks();
    for (const char* size : kSurvivalSizes) {
        SCOPED_TRACE(size);
        const std::unique_ptr<XmlNode> root = LoadXmlFile(Pack::Get().SurvivalPath(size));
        ASSERT_NE(root, nullptr);
        // Steps are counted from 1 upward and the count stops at the first number with no element,
        // so a gap hides every later step; at least two are needed for the growth checks below to
        // compare anything.
        int stepCount = 0;
        while (root->Child(StepElementName(stepCount + 1))) ++stepCount;
        ASSERT_GT(stepCount, 1);

        // The same file is read again through the model, with difficulty 1, whose suffix in
        // DifficultySuffix is empty.
        LevelModel model(Pack::Get().SurvivalPath(size), 1);
        LevelTimings timings;
        model.ReadBoardSize();
        model.ReadSurvive();
        const LevelSettings& s = model.state.settings;
        ASSERT_TRUE(s.survive);
        EXPECT_EQ(s.boardSize, sizes.at(size));
        // Only the first step is loaded with true, and needs and spawn rates are derived from it
        // before the loop; later steps pass false.
        model.LoadStep(true, timings);
        model.ApplySurvivalNeeds();
        model.ComputeSpawnRates(TotalNeeded(s.needBalls));

        // Every pocket spell needs a slot, and a small board has only six.
        EXPECT_LE(s.bonusSlots.size(), size_t(SlotCount(s.boardSize)));
        EXPECT_TRUE(InManifest("images/mainmenu/menuparts/" + s.background)) << s.background;
        EXPECT_TRUE(s.lockedBricks.empty()) << "survival drops no key balls";
        bool snowNamed = false, fogNamed = false, iceEver = false;
        int previousPoints = 0;
        // The interval starts at 1000 and the speed at 0, so the first step passes these bounds
        // and sets the baseline for the next.
        float previousInterval = 1000, previousSpeed = 0;
        for (int step = 1; step <= stepCount; ++step) {
            SCOPED_TRACE(step);
            if (step > 1) model.LoadStep(false, timings);
            ASSERT_EQ(model.state.stepNumber, step);
            const XmlNode& element = *root->Child(StepElementName(step));
            // Once a step names both snow times, every later step counts as named too, since the
            // values carry over from it.
            snowNamed = snowNamed || (element.Attr("snow_ball_time_min") && element.Attr("snow_ball_time_max"));
            fogNamed = fogNamed || (element.Attr("fog_ball_time_min") && element.Attr("fog_ball_time_max") &&
                                    element.Attr("fog_time"));

            EXPECT_GT(s.points, previousPoints) << "a step whose points are already reached is skipped at once";
            // Equal intervals or speeds pass; only a step that eases the game fails.
            EXPECT_LE(s.timeBetweenBalls, previousInterval);
            EXPECT_GE(s.speedMultiplier, previousSpeed);
            EXPECT_GT(s.timeBetweenBalls, 1.0f);
            previousPoints = s.points;
            previousInterval = s.timeBetweenBalls;
            previousSpeed = s.speedMultiplier;

            const SpawnCounters& c = model.state.counters;
            // A rate below 2 fails here, for snow and fog as well.
            EXPECT_GE(c.bonusRate, 2);
            EXPECT_LT(c.bonusRate, kSnowOff) << "without a bonus rate no coin ever falls";
            EXPECT_GE(c.snowRate, 2);
            EXPECT_GE(c.fogRate, 2);
            // A snow rate under kSnowOff counts as ice falling in this test, so the whole game has
            // ice.
            if (c.snowRate < kSnowOff) {
                iceEver = true;
                EXPECT_TRUE(snowNamed) << "ice fuses would be whatever the last level left";
            }
            if (c.fogRate < kFogOff || s.needFogBall) {
                EXPECT_TRUE(fogNamed) << "fog timings left from another level";
            }
            EXPECT_GE(s.snowBallCountOneTime, 1);
            // At most one snow ball per drop point: 4 on small and medium boards, 5 on big.
            EXPECT_LE(s.snowBallCountOneTime, DropPointCount(s.boardSize));
            EXPECT_FALSE(s.music.empty());
            EXPECT_NE(std::find(tracks.begin(), tracks.end(), s.music), tracks.end()) << s.music;
        }
        // The pocket spells are judged against everything the game brings.
        LevelSettings whole = s;
        // After the loop s holds the last step's settings, so a board that had snow only in
        // earlier steps gets snowBallsCount 1, making HasIce true and the hammer count as useful.
        if (iceEver) whole.snowBallsCount = 1;
        for (const SlotSpell& slot : s.bonusSlots) EXPECT_TRUE(SpellHasUse(slot.spell, whole)) << slot.spell;

        // Past the last step the board keeps trying the next number.
        const int lastPoints = s.points;
        // Loading past the last step must leave the points unchanged, so the last target stays the
        // last.
        model.LoadStep(false, timings);
        EXPECT_EQ(s.points, lastPoints);
    }
}

}  // namespace
}  // namespace Qorlu
