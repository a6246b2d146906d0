// SPDX-License-Identifier: GPL-3.0-or-later
// The hazards on a real level board: the board's own module for the bee
// waves, and a second one over the same board, through the board's own
// adapter, where a test places bees and bursts itself.

#include "game/hazards/hazards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/sound_manager.h"
#include "game/app/game_app.h"
#include "game/app/game_ids.h"
#include "game/board/hazard_host_adapter.h"
#include "game/field/ball.h"
#include "game/levels/level_timings.h"
#include "tests/game/spells/spell_board_fixture.h"

namespace Qorlu::test {
namespace {

// A looping sound that only tells whether it plays.
class BuzzSound : public SoundInstance {
public:
    void Release() override { playing = false; }
    void SetBaseVolume(double) override {}
    void SetBasePan(int) override {}
    void AdjustPitch(double) override {}
    void SetVolume(double) override {}
    void SetPan(int) override {}
    // Play marks the sound as playing and counts one start; the buzz test expects each resume to
    // add exactly one start, so a sound that never stopped would fail it.
    bool Play(bool, bool) override {
        playing = true;
        ++starts;
        return true;
    }
    void Stop() override { playing = false; }
    bool IsPlaying() override { return playing; }
    bool IsReleased() override { return false; }
    double GetVolume() override { return 1.0; }

    // Tests read playing directly to see the last Play, Stop or Release.
    bool playing = false;
    int starts = 0;
};

// Every picture a 60 x 40 blank, so that bees have a size to click and the
// fog's waves frames to run through; every bee buzzes in a sound of its own.
class HazardServices : public SpellServices {
public:
    // Both fog frame lists get 30 entries that point at the one 60 x 40 picture, so a fog wave has
    // 30 frames to run through before its cloud loops.
    HazardServices() {
        picture.Create(60, 40);
        frames.fogRadialWave.assign(30, &picture);
        frames.fogBall.assign(30, &picture);
    }
    FrameList GetFrames(const std::string&, int first, int last) override {
        // The count is last - first + 1, clamped at zero: first 5 and last 9 give 5 frames, while
        // first 9 and last 5 give an empty list rather than a wrapped size_t.
        return FrameList(size_t(std::max(0, last - first + 1)), &picture);
    }
    const EffectFrames& Frames() override { return frames; }
    // Each bee that asks gets a new BuzzSound, owned by buzzes, so a test can count one sound per
    // bee and hold on to the latest one.
    SoundInstance* NewFlyBeesSound() override { return buzzes.emplace_back(std::make_unique<BuzzSound>()).get(); }

    MemoryImage picture;
    EffectFrames frames;
    // Each BuzzSound sits behind a unique_ptr, so it keeps its address while the vector grows, and
    // the pointers already handed to bees still point at it.
    std::vector<std::unique_ptr<BuzzSound>> buzzes;
};

// A board on a level file of the test, with a hazards module of its own.
class HazardBoard {
public:
    // The level file goes into a temp folder named by process id. The board is built on it,
    // initialized and added to the manager, and then a second CHazards is built over it through
    // HazardHostAdapter. Tick drives only that second module, never board->Hazards().
    explicit HazardBoard(const std::string& attributes = "") {
        folder = std::filesystem::temp_directory_path() / ("qorlu_hazards_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "level_95.xml").string();
        std::ofstream(path) << LevelXml(attributes, "");
        // Seeding before the board is built fixes every random draw the board and the bees make,
        // so bee starts repeat from run to run.
        SeedRand(1);
        board = std::make_unique<CGameBoard>(path, services);
        board->InitBoard();
        manager.AddChild(board.get());
        hazards = std::make_unique<CHazards>(std::make_unique<HazardHostAdapter>(*board, services));
    }
    // The steps run in reverse of construction: hazards goes first because its adapter holds the
    // board, and the board leaves the manager before it is destroyed. The global screen fade is
    // then run until idle, so no fade is left over for the next test.
    ~HazardBoard() {
        hazards.reset();
        manager.RemoveChild(board.get());
        board.reset();
        while (!GetScreenFade().IsIdle()) GetScreenFade().Update();
        std::filesystem::remove_all(folder);
    }

    void Tick(int updates = 1) {
        for (int i = 0; i < updates; ++i) hazards->Update();
    }
    // Runs until the bee carries a ball (or gives up).
    bool UntilCarrying(const FlyingBee& bee, int maxUpdates = 3000) {
        // This stops at the first update in which the bee holds a ball. Past maxUpdates it returns
        // false, so the caller's ASSERT fails instead of the test looping forever.
        for (int i = 0; i < maxUpdates && !bee.Carried(); ++i) Tick();
        return bee.Carried() != nullptr;
    }
    bool ReachPlay() {
        // The whole board is updated here, not only the hazards, for at most 3000 updates.
        for (int i = 0; i < 3000 && board->State() != kStatePlay; ++i) board->Update();
        return board->State() == kStatePlay;
    }
    int TextCount(const std::wstring& text) const {
        int n = 0;
        // Each floating text whose text equals the argument adds 1, because the bool converts to 0
        // or 1.
        for (const FloatingText& t : board->GetField().FloatingTexts()) n += t.Text() == text;
        return n;
    }

    // services and host are declared before manager and board, which use them, so they are built
    // first.
    HazardServices services;
    Testing::FakeHost host;
    WidgetManager manager{&host};
    std::unique_ptr<CGameBoard> board;
    std::unique_ptr<CHazards> hazards;

private:
    std::filesystem::path folder;
};

}  // namespace

// A positive spawn time with a chance of 100 brings the full count of 3 bees, and a chance of 0
// brings a single bee. A spawn time of 0 or -2 brings none at all.
TEST(HazardBees, AWaveIsLargeOrSingleByItsChanceAndNeverWithoutAPeriod) {
    struct Case {
        const char* attributes;
        size_t bees;
    };
    const Case cases[] = {
        {R"(fly_bee_spawn_time="1" fly_bee_count_one_time="3" fly_bee_count_one_time_prob="100")", 3},
        {R"(fly_bee_spawn_time="1" fly_bee_count_one_time="3" fly_bee_count_one_time_prob="0")", 1},
        {R"(fly_bee_spawn_time="0" fly_bee_count_one_time="3" fly_bee_count_one_time_prob="100")", 0},
        {R"(fly_bee_spawn_time="-2" fly_bee_count_one_time="3" fly_bee_count_one_time_prob="100")", 0},
    };
    for (const Case& c : cases) {
        SpellBoard level(LevelXml(c.attributes, ""));
        ASSERT_TRUE(level.ReachPlay());
        // One period of play and a little: the first wave, and not the second.
        level.Run(130);
        // Unlike the HazardBoard tests, this reads the board's own hazards module, which the board
        // runs itself during play.
        EXPECT_EQ(level.board->Hazards().Bees().size(), c.bees) << c.attributes;
    }
}

TEST(HazardBees, ABeeCarriesABallOffTheFieldAndItCostsALife) {
    // The ball is put 20 px below the bee's height at x 400, where the bee flies over it.
    HazardBoard level;
    level.hazards->StartBees(1);
    const FlyingBee& bee = *level.hazards->Bees().front();
    Ball* ball = level.board->GetField().AddBall(400, bee.Y() + 20, "red");
    ASSERT_TRUE(level.UntilCarrying(bee));
    EXPECT_EQ(bee.Carried(), ball);
    EXPECT_TRUE(ball->bodyRemoved) << "a held ball leaves the physics world";
    // The held ball follows the bee at its y plus kHoldOffset.
    EXPECT_FLOAT_EQ(ball->y, bee.Y() + FlyingBee::kHoldOffset);

    // Tick until the ball starts vanishing, for at most 3000 updates.
    for (int i = 0; i < 3000 && !ball->vanishing; ++i) level.Tick();
    EXPECT_TRUE(ball->vanishing) << "the ball is gone once the bee has left with it";
    EXPECT_EQ(level.TextCount(FloatingText::kLostLife), 1);
    // The bee goes back to Hunting after it has carried its ball off, yet the next part expects it
    // to take no second ball.
    EXPECT_EQ(bee.GetMode(), FlyingBee::Mode::Hunting);

    // A bee steals one ball only: it flies past the next.
    Ball* next = level.board->GetField().AddBall(bee.X() + float(bee.Direction()) * 60.0f, bee.Y() + 20, "green");
    // The green ball sits 60 px ahead of the bee along Direction(), at the same height as the
    // first ball. It must keep its physics body through 200 updates.
    level.Tick(200);
    EXPECT_FALSE(next->bodyRemoved);
    // No click was made, so the count of clicked bees stays 0.
    EXPECT_EQ(level.hazards->BeesClicked(), 0);
}

TEST(HazardBees, AClickSendsTheCarriedBallHomeForFiftyPoints) {
    HazardBoard level;
    level.hazards->StartBees(1);
    const FlyingBee& bee = *level.hazards->Bees().front();
    Ball* ball = level.board->GetField().AddBall(400, bee.Y() + 20, "blue");
    ASSERT_TRUE(level.UntilCarrying(bee));
    // The score is read after the grab, so the next checks see only the points of the click.
    const int score = level.board->GetField().Score();

    // With the 60 x 40 picture, a click at (+100, 0) from the bee misses and one at (+25, -15)
    // hits.
    EXPECT_FALSE(level.hazards->ClickBee(int(bee.X()) + 100, int(bee.Y()))) << "a click beside the bee";
    EXPECT_TRUE(level.hazards->ClickBee(int(bee.X()) + 25, int(bee.Y()) - 15));
    // The freed ball goes to the basket of its own colour at once, with collectDelay 0.
    EXPECT_EQ(ball->collectTarget, "blue");
    EXPECT_EQ(ball->collectDelay, 0.0f);
    EXPECT_EQ(level.board->GetField().Score(), score + CHazards::kBeePoints);
    EXPECT_EQ(level.hazards->BeesClicked(), 1);
    // After the click the bee escapes, cannot be clicked again, and no life is lost.
    EXPECT_EQ(bee.GetMode(), FlyingBee::Mode::Escaping);
    EXPECT_FALSE(level.hazards->ClickBee(int(bee.X()), int(bee.Y()))) << "an escaping bee is out of reach";
    EXPECT_EQ(level.TextCount(FloatingText::kLostLife), 0);

    // 2000 updates let the escaping bee leave the field and drop out of Bees().
    level.Tick(2000);
    EXPECT_TRUE(level.hazards->Bees().empty()) << "the bee has flown away";
}

TEST(HazardBees, OnABossLevelABeeTakesBombsAndAClickBurstsOneInTheAir) {
    HazardBoard level(R"(boss_level="1" boss_number="2" balls_in_boss_level="20")");
    ASSERT_TRUE(level.board->IsBossLevel());
    // A bee released at a point rather than started has Direction 0.
    level.hazards->ReleaseBee(300, 450);
    const FlyingBee& bee = *level.hazards->Bees().front();
    EXPECT_EQ(bee.Direction(), 0);
    // From the bee at (300, 450), the red ball lies about 139 px away and the bomb 150 px away.
    // The bee still takes the farther bomb.
    level.board->GetField().AddBall(420, 380, "red");
    Ball* bomb = level.board->GetField().AddBall(300, 300, "bomb");
    ASSERT_TRUE(level.UntilCarrying(bee));
    EXPECT_EQ(bee.Carried(), bomb) << "on a boss level bees take bombs only";

    const int score = level.board->GetField().Score();
    // A click on a boss level bursts the bomb where it hangs and adds no score.
    EXPECT_TRUE(level.hazards->ClickBee(int(bee.X()), int(bee.Y())));
    EXPECT_TRUE(bomb->killed) << "the bomb bursts where it is";
    EXPECT_EQ(level.board->GetField().Score(), score) << "no points on a boss level";
    EXPECT_EQ(level.hazards->BeesClicked(), 1);
    // A clicked bee from the hive still leaves the field upwards.
    level.Tick(3000);
    EXPECT_TRUE(level.hazards->Bees().empty());
}

TEST(HazardBees, ABeeFromTheHiveKeepsItsBombUntilItLeavesTheFieldWithIt) {
    HazardBoard level(R"(boss_level="1" boss_number="1" balls_in_boss_level="20")");
    level.hazards->ReleaseBee(300, 450);
    Ball* bomb = level.board->GetField().AddBall(300, 300, "bomb");
    ASSERT_TRUE(level.UntilCarrying(*level.hazards->Bees().front()));
    // On every update while the bee is still listed, it must hold the same bomb. The loop ends
    // when Bees() is empty, after at most 3000 updates.
    for (int i = 0; i < 3000 && !level.hazards->Bees().empty(); ++i) {
        level.Tick();
        if (!level.hazards->Bees().empty()) {
            ASSERT_EQ(level.hazards->Bees().front()->Carried(), bomb);
        }
    }
    EXPECT_TRUE(level.hazards->Bees().empty()) << "the bee rose off the field";
    EXPECT_TRUE(bomb->vanishing) << "and the bomb went with it instead of hanging above the field";
}

// A boss level keeps no lives: a bee that carries a bomb off, across the
// field or up from the hive, takes the bomb and nothing more.
TEST(HazardBees, OnABossLevelAStolenBombCostsNoLife) {
    struct Case {
        const char* what;
        bool fromHive;
    };
    // One bee is started to cross the field, with the bomb at x 400 below its line. The other
    // rises from the hive at (300, 450), with the bomb straight above it at (300, 300).
    for (const Case c : {Case{"across the field", false}, Case{"up from the hive", true}}) {
        SCOPED_TRACE(c.what);
        HazardBoard level(R"(boss_level="1" boss_number="1" balls_in_boss_level="20")");
        if (c.fromHive)
            level.hazards->ReleaseBee(300, 450);
        else
            level.hazards->StartBees(1);
        const FlyingBee& bee = *level.hazards->Bees().front();
        Ball* bomb =
            level.board->GetField().AddBall(c.fromHive ? 300.0f : 400.0f, c.fromHive ? 300.0f : bee.Y() + 20, "bomb");
        ASSERT_TRUE(level.UntilCarrying(bee));
        for (int i = 0; i < 3000 && !bomb->vanishing; ++i) level.Tick();
        EXPECT_TRUE(bomb->vanishing) << "the bomb left the field with the bee";
        EXPECT_EQ(level.TextCount(FloatingText::kLostLife), 0);
        // The ball-death sound is never played.
        EXPECT_EQ(std::count(level.services.namedSounds.begin(), level.services.namedSounds.end(),
                             "sounds/interface/037_ball_death"),
                  0);
        // One board update is run before Lives is read, and Lives must still be 3.
        level.board->Update();
        EXPECT_EQ(level.board->GetField().Lives(), 3);
    }
}

// A bee hunts the balls within 200 px of it, and no farther.
TEST(HazardBees, ABeeHuntsABallWithinTwoHundredPixelsAndNoFarther) {
    struct Case {
        float dx, dy;
        bool hunted;
    };
    // Straight out and on the slant: (-140, -140) lies 198 px away, (-142, 142) 201 px.
    const Case cases[] = {
        {199, 0, true}, {201, 0, false}, {0, 199, true}, {0, 201, false}, {-140, -140, true}, {-142, 142, false},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(std::to_string(int(c.dx)) + ", " + std::to_string(int(c.dy)));
        // Each case gets a fresh board, so a ball hunted in one case cannot carry over into the
        // next.
        HazardBoard level;
        level.hazards->ReleaseBee(400, 250);
        const FlyingBee& bee = *level.hazards->Bees().front();
        Ball* ball = level.board->GetField().AddBall(bee.X() + c.dx, bee.Y() + c.dy, "red");
        // A single update is enough for the bee to choose a target.
        level.Tick();
        EXPECT_EQ(bee.Chosen() == ball, c.hunted);
    }
}

// The buzz goes with the bees' flight: silent while the level is paused
// (the spell book, a result) or its menu is open, back when play goes on.
TEST(HazardBees, TheBuzzStopsWhileTheLevelStandsStillAndComesBackAfter) {
    HazardBoard level;
    ASSERT_TRUE(level.ReachPlay());
    // The bees here run on the board's own module, since pause and menu act through the board's
    // Update.
    level.board->Hazards().StartBees(1);
    ASSERT_EQ(level.services.buzzes.size(), 1u);
    const BuzzSound& buzz = *level.services.buzzes.back();
    auto run = [&](int updates) {
        for (int i = 0; i < updates; ++i) level.board->Update();
    };
    run(10);
    EXPECT_TRUE(buzz.playing);

    struct Case {
        const char* what;
        std::function<void()> stop, resume;
    };
    // The menu case opens the options with Escape. To resume it removes the dialog from
    // openDialogs and tells the board the options closed.
    const Case cases[] = {
        {"paused", [&] { level.board->SetPaused(true); }, [&] { level.board->SetPaused(false); }},
        {"menu", [&] { level.board->OnKeyDown(KEYCODE_ESCAPE); },
         [&] {
             level.services.openDialogs.erase(kDialogOptions);
             level.board->OnOptionsClosed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts are read per case, so each resume must add exactly one Play.
        const int starts = buzz.starts;
        c.stop();
        run(3);
        EXPECT_FALSE(buzz.playing);
        // The bee's x is taken once the stop has taken hold; 100 more updates must leave it
        // unchanged.
        const float x = level.board->Hazards().Bees().front()->X();
        run(100);
        EXPECT_FALSE(buzz.playing);
        EXPECT_EQ(level.board->Hazards().Bees().front()->X(), x) << "the bee stands still meanwhile";
        c.resume();
        run(3);
        EXPECT_TRUE(buzz.playing);
        EXPECT_EQ(buzz.starts, starts + 1);
    }
}

TEST(HazardBees, TheHitCursorShowsOverABee) {
    HazardBoard level;
    ASSERT_TRUE(level.ReachPlay());
    level.hazards->ReleaseBee(300, 400);
    // The mouse is one pixel above the point where the bee was released, which shows the hit
    // cursor; at x 500 the pointer comes back.
    level.services.mouseX = 300;
    level.services.mouseY = 399;
    level.Tick();
    EXPECT_EQ(level.services.LastCursor(), kCursorHitClose);
    level.services.mouseX = 500;
    level.Tick();
    EXPECT_EQ(level.services.LastCursor(), kCursorPointer);
}

TEST(HazardIce, AnIceBurstFreezesTheBricksNearItUnlessTheHammerStruckIt) {
    struct Case {
        const char* attributes;
        bool hammered;
        int points;
        bool freezes;
    };
    // There are three cases: an ordinary burst freezes and scores nothing, a hammered one scores
    // kHammeredIcePoints and does not freeze, and a hammered one on a boss level neither scores
    // nor freezes.
    const Case cases[] = {
        {"", false, 0, true},
        {"", true, CHazards::kHammeredIcePoints, false},
        {R"(boss_level="1" boss_number="2" balls_in_boss_level="20")", true, 0, false},
    };
    for (const Case& c : cases) {
        HazardBoard level(c.attributes);
        const Brick& brick = level.board->GetField().Grid().At(0);
        const int score = level.board->GetField().Score();
        // The burst lands 30 px to the right of brick 0, at its height.
        level.hazards->IceBurst(brick.X() + 30, brick.Y(), c.hammered);
        EXPECT_EQ(level.board->GetField().Score(), score + c.points) << c.attributes << " hammered " << c.hammered;
        EXPECT_EQ(brick.FreezeDelay() > 0, c.freezes) << c.attributes << " hammered " << c.hammered;
        EXPECT_EQ(level.services.CountSound(kSoundIceBomb), 1);
        // The crack sound follows 70 updates after the burst, and only when the burst was not
        // hammered.
        level.Tick(70);
        EXPECT_EQ(level.services.CountSound(kSoundIce), c.hammered ? 0 : 1) << "the crack after the burst";
    }
}

TEST(HazardFog, AFogBurstPermutesSlotSpellsAndLeavesACloudForTheFogTime) {
    HazardBoard level;
    // The loop fills only as many of these six spells as the board has slots.
    const std::vector<std::string> spells = {"slowmo", "hammer", "key", "collect_red", "collect_all", "change_basket"};
    for (size_t i = 0; i < spells.size() && i < level.board->Spells().Slots().size(); ++i)
        level.board->Spells().SetSlotSpell(int(i), spells[i]);
    // Each burst swaps 2 slot spells, so two bursts make 4 fliers. The global timings are reset at
    // the end so that later tests do not inherit the count.
    GlobalLevelTimings().fogChangeSpellsCount = 2;
    const float fogTime = GlobalLevelTimings().fogTime;

    level.hazards->FogBurst(400, 300);
    level.hazards->FogBurst(420, 300);
    const auto& fliers = level.board->Spells().SlotFliers();
    // Two bursts of 2 fliers each give 4 fliers, and their target slots must all differ.
    ASSERT_EQ(fliers.size(), 4u);
    std::set<int> targets;
    for (const SlotFlier& f : fliers)
        EXPECT_TRUE(targets.insert(f.targetSlot).second) << "the second burst avoids "
                                                            "the first's slots";
    EXPECT_EQ(level.services.CountSound(kSoundFogBomb), 2);

    // The wave runs 30 frames at 50 a second, then the cloud stays.
    level.Tick(61);
    ASSERT_EQ(level.hazards->FogWaves().size(), 2u);
    EXPECT_EQ(level.hazards->FogWaves().front().Kind(), "fog_looped");
    // Five updates short of fogTime * 100 more updates, both clouds remain but are already fading;
    // 10 updates later they are gone.
    level.Tick(int(fogTime * 100) - 5);
    EXPECT_EQ(level.hazards->FogWaves().size(), 2u);
    EXPECT_LT(level.hazards->FogWaves().front().Opacity(), 255) << "fading out at the end";
    level.Tick(10);
    EXPECT_TRUE(level.hazards->FogWaves().empty());
    // The defaults are restored for the tests that follow, which share these global timings.
    GlobalLevelTimings() = LevelTimings();
}

}  // namespace Qorlu::test
