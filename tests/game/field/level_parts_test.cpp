// SPDX-License-Identifier: GPL-3.0-or-later
// The level board's small parts on their own: the dimming, the hint after
// a missed ball, the fireworks over a won level, the field's speed, the
// lesson's reminders and the level's one result.

#include <gtest/gtest.h>

#include "game/app/board_kind.h"
#include "game/app/dialog_actions.h"
#include "game/board/celebration.h"
#include "game/board/dimming.h"
#include "game/board/game_speed.h"
#include "game/board/lesson_progress.h"
#include "game/board/level_outcome.h"
#include "game/board/missed_ball_hint.h"
#include "tests/game/field/field_fixture.h"

namespace Qorlu::test {
namespace {

// Window darkens when the second argument is true: from 0 to kMax takes 48 updates, since 110 /
// 2.3 is about 47.8. Play moves only when the first argument is true. With both false, 48 updates
// clear both, so clearing runs at the same pace.
TEST(Dimming, DarkensAndClearsAtASteadyPaceEachOnItsOwn) {
    Dimming dimming;
    int updates = 0;
    while (dimming.Window() < Dimming::kMax && updates < 1000) {
        dimming.Update(false, true);
        ++updates;
    }
    EXPECT_EQ(updates, 48);  // 110 at 2.3 an update
    EXPECT_EQ(dimming.Play(), 0.0f);
    dimming.Update(true, true);
    EXPECT_FLOAT_EQ(dimming.Play(), Dimming::kStep);
    EXPECT_FLOAT_EQ(dimming.Window(), Dimming::kMax);
    for (int i = 0; i < 48; ++i) dimming.Update(false, false);
    EXPECT_EQ(dimming.Play(), 0.0f);
    EXPECT_EQ(dimming.Window(), 0.0f);
}

// Counts the salute's starts and stops; the named sounds are recorded by the base class.
class SoundCount : public RecordingServices {
public:
    void StartSaluteSound() override { ++saluteStarts; }
    void StopSaluteSound() override { ++saluteStops; }
    int saluteStarts = 0, saluteStops = 0;
};

// At 100 updates a second, four seconds standing is about 400 updates and the fade about 50, half
// a second.
TEST(MissedBallHint, ComesWholeWithItsSoundStandsFourSecondsThenFades) {
    SoundCount services;
    MissedBallHint hint(services);
    hint.Update();
    EXPECT_EQ(hint.Alpha(), 0.0f) << "never shown";
    hint.Show();
    int standing = 0;
    // The do-while also counts the update on which the alpha first drops below 1, hence 401.
    do {
        hint.Update();
        ++standing;
    } while (hint.Alpha() == 1.0f && standing < 1000);
    EXPECT_NEAR(standing, 401, 2);
    int fading = 0;
    while (hint.Alpha() > 0 && fading < 1000) {
        hint.Update();
        ++fading;
    }
    EXPECT_NEAR(fading, 50, 1);
    // One Show gives exactly one paper sound, however long the hint stands.
    EXPECT_EQ(services.namedSounds, (std::vector<std::string>{"sounds/interface/012_paper_show"}));
    // A second Show after the fade plays the sound again.
    hint.Show();
    hint.Update();
    EXPECT_EQ(services.namedSounds.size(), 2u) << "shown again, heard again";
}

// Fireworks come at 25 updates, a quarter second at 100 updates a second: 24 updates on leave no
// waves, and the 25th adds them.
TEST(Celebration, FireworksEveryQuarterSecondWithTheSaluteWhileOn) {
    FieldFixture f("level_92.xml", std::make_unique<SoundCount>());
    auto& services = static_cast<SoundCount&>(f.services);
    Celebration celebration(services, *f.field);
    // Turned off before it was ever on, nothing is stopped.
    celebration.Update(false);
    EXPECT_EQ(services.saluteStops, 0) << "nothing to stop";
    for (int i = 0; i < 24; ++i) celebration.Update(true);
    EXPECT_FALSE(f.field->HasEffectWaves());
    celebration.Update(true);
    EXPECT_TRUE(f.field->HasEffectWaves());
    EXPECT_EQ(services.saluteStarts, 1);
    // Two updates off stop the salute only once.
    celebration.Update(false);
    celebration.Update(false);
    EXPECT_EQ(services.saluteStops, 1);
}

// Updates until the speed reaches the value, at most a limit.
int UpdatesUntil(GameSpeed& speed, float value, bool aiming, bool holdForTip = false, bool turning = false) {
    // The exact comparison only ends the loop if the speed lands on the value itself; the cap of
    // 1000 ends it otherwise.
    int updates = 0;
    while (speed.Value() != value && updates < 1000) {
        speed.Update(aiming, holdForTip, turning);
        ++updates;
    }
    return updates;
}

// The rates traced here: 1 to 0 in 50 updates is 0.02 an update, and 0 to 1 in 100 is 0.01. Slow
// motion eases from 1 to 0.5 in 50 updates, also 0.01 an update.
TEST(GameSpeed, SlowMotionEasesToAHalfForTenSecondsAndAimingStopsTheField) {
    GameSpeed speed;
    EXPECT_NEAR(UpdatesUntil(speed, 0.0f, true), 50, 1) << "aiming: to a stop in half a second";
    EXPECT_NEAR(UpdatesUntil(speed, 1.0f, false), 100, 1) << "then back to full in a second";

    speed.StartSlowMotion();
    EXPECT_NEAR(UpdatesUntil(speed, 0.5f, false), 50, 1);
    EXPECT_TRUE(speed.InSlowMotion());
    EXPECT_NEAR(UpdatesUntil(speed, 0.0f, true), 50, 1) << "aimed in slow motion: still a stop";
    while (speed.InSlowMotion()) speed.Update(false, false, false);
    EXPECT_NEAR(speed.SlowMotionElapsed(), GameSpeed::kSlowMotionSeconds, 0.02f);
    // 50 updates, not 100: the return to full starts from 0.5.
    EXPECT_NEAR(UpdatesUntil(speed, 1.0f, false), 50, 1) << "from the half it eased to";
}

// With the tip held and a brick turning, the field crawls at 0.04 and Update reports no stop; once
// the turning ends, the first update still reports none and the second does.
TEST(GameSpeed, TheBrickTipWaitsForEveryTurnToEndAndIsToldOnce) {
    GameSpeed speed;
    int stops = 0;
    for (int i = 0; i < 200; ++i) stops += speed.Update(false, true, true);
    EXPECT_EQ(stops, 0) << "a turning brick keeps the field crawling";
    EXPECT_FLOAT_EQ(speed.Value(), 0.04f);
    EXPECT_FALSE(speed.Stopped());
    EXPECT_FALSE(speed.Update(false, true, false));
    EXPECT_TRUE(speed.Update(false, true, false)) << "the turn over: at rest";
    EXPECT_TRUE(speed.Stopped());
}

// first is the first level; other, built with false then true, counts no stage. It reports the bee
// hint until ClearBeeHint.
TEST(LessonProgress, RemindsOfCoinsEachTimeOfTheSpellOnceAndOnlyInTheFirstLevel) {
    using Reminder = LessonProgress::Reminder;
    LessonProgress first(true, false);
    EXPECT_EQ(first.TakeReminder(), Reminder::None);
    first.SetStage(TutorialStage::kNeedCollectBonus);
    // The coin reminder is given each time it is taken while its stage lasts.
    EXPECT_EQ(first.TakeReminder(), Reminder::CollectCoin);
    EXPECT_EQ(first.TakeReminder(), Reminder::CollectCoin);
    first.SetStage(TutorialStage::kNeedUseBonus);
    // The spell reminder is given once; the next take gives None though the stage still holds.
    EXPECT_EQ(first.TakeReminder(), Reminder::UseSpell);
    EXPECT_EQ(first.TakeReminder(), Reminder::None);
    EXPECT_TRUE(first.At(TutorialStage::kNeedUseBonus));

    LessonProgress other(false, true);
    other.SetStage(TutorialStage::kNeedCollectBonus);
    EXPECT_EQ(other.TakeReminder(), Reminder::None);
    EXPECT_FALSE(other.At(TutorialStage::kNeedCollectBonus)) << "a stage counts only in the first level";
    EXPECT_TRUE(other.BeeHintShown());
    other.ClearBeeHint();
    EXPECT_FALSE(other.BeeHintShown());
}

// Records which result actions the outcome calls; leaving to the map is ignored.
class RecordingActions : public ResultDialogActions {
public:
    void StartLevelEnd() override { ++levelEnds; }
    void SetPaused(bool on) override { paused = on; }
    void LeaveToMap() override {}
    void Restart() override { ++restarts; }
    int levelEnds = 0, restarts = 0;
    bool paused = false;
};

// With done left at 0, only level 0 counts as done.
class DoneLevels : public RecordingServices {
public:
    bool IsLevelDone(int level) override { return level == done; }
    int done = 0;
};

TEST(LevelOutcome, AResultIsDecidedOnceAndAMissingDialogClosesTheLevelItself) {
    DoneLevels services;
    LevelModel level("data/levels/level_4.xml", 1);
    RecordingActions actions;
    LevelOutcome outcome(services, level, actions);
    EXPECT_FALSE(outcome.Decided());
    PlayCounters counters;
    counters.lives = 2;
    // The win pauses the board and records level 4 with score 1200. No win dialog opens here, so
    // StartLevelEnd is called at once.
    outcome.Win(1200, counters);
    EXPECT_TRUE(outcome.Won());
    EXPECT_TRUE(actions.paused);
    EXPECT_EQ(services.wonLevel, 4);
    EXPECT_EQ(services.wonScore, 1200);
    EXPECT_EQ(actions.levelEnds, 1) << "no win dialog: the level closes at once";
    // Both later results are ignored, so no stats board is asked for and nothing restarts.
    outcome.Lose();
    outcome.EndSurvival(5, 5);
    EXPECT_FALSE(outcome.Lost()) << "a later loss changes nothing";
    EXPECT_EQ(actions.restarts, 0);
    EXPECT_TRUE(services.statsBoardSize.empty());

    // A fresh outcome on the same services: here the lose dialog opens and takes over, so Restart
    // is never called.
    LevelOutcome lost(services, level, actions);
    lost.Lose();
    EXPECT_TRUE(lost.Lost());
    EXPECT_TRUE(services.IsDialogOpen(kDialogLose));
    EXPECT_EQ(actions.restarts, 0) << "the lose dialog answers for itself";
}

// Level 4 not done before is a first win, and done before is not. Level 35 loads the end story and
// sets no map level.
TEST(LevelOutcome, LeavesForTheMapAdvancingOnlyOnAFirstWinOrForTheEndOfTheStory) {
    struct Case {
        const char* path;
        int doneBefore;
        bool firstWin;
        bool endStory;
    };
    for (const Case& c :
         {Case{"data/levels/level_4.xml", 0, true, false}, Case{"data/levels/level_4.xml", 4, false, false},
          Case{"data/levels/level_35.xml", 35, false, true}}) {
        SCOPED_TRACE(c.path);
        DoneLevels services;
        services.done = c.doneBefore;
        LevelModel level(c.path, 1);
        RecordingActions actions;
        LevelOutcome outcome(services, level, actions);
        // Clearing done after construction means the outcome must have read the done state when it
        // was built.
        services.done = 0;  // won meanwhile: what counts is before this play
        outcome.Leave(900, 60);
        if (c.endStory) {
            EXPECT_EQ(services.loadedBoards, (std::vector<std::string>{kEndStoryPath}));
            EXPECT_EQ(services.mapLevel, -1) << "no map after the last level";
        } else {
            EXPECT_EQ(services.mapLevel, 4);
            EXPECT_EQ(services.mapFirstWin, c.firstWin);
        }
    }
}

}  // namespace
}  // namespace Qorlu::test
