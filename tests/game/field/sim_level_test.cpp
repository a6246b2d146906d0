// SPDX-License-Identifier: GPL-3.0-or-later
// Levels played through the simulator on the build folder's data pack:
// balls fall and are judged at the basket row, a click turns a brick and
// sends the ball the other way, lives run out, a basket fills and the win
// banner plays; runs repeat exactly, drawn or not; every level of the pack
// finds all its pictures and sounds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

// Big board, one red ball needed, one ball at a time.
const std::string kOneBallLevel = std::string(QORLU_TEST_DATA_DIR) + "/levels/level_95.xml";
constexpr const char* kCampaignLevel = "data/levels/level_4.xml";

constexpr int kStatePlay = 2;
// A click in the open top of the field: it ends the start banner and
// touches no brick.
constexpr const char* kBannerClick = "click 400 30";

bool HasDialog(const JsonValue& state, int id) {
    for (const JsonValue& open : state["dialogs"].Items())
        if (open.Int() == id) return true;
    return false;
}

int TotalCollected(const JsonValue& level) {
    int total = 0;
    for (const std::string& kind : level["collected"].Keys()) total += int(level["collected"][kind].Int());
    return total;
}

// Script lines writing "<prefix>_<ms>.json" from `from` to `to`.
std::string Dumps(const std::string& prefix, long from, long to, long step) {
    std::string lines;
    for (long t = from; t <= to; t += step)
        lines += "at " + std::to_string(t) + " state {dir}/" + prefix + "_" + std::to_string(t) + ".json\n";
    return lines;
}

// A brick of the big board where the game draws it.
struct GridBrick {
    int column = 0;
    int row = 0;
    double target = 0;
    int x = 0, y = 0;
};

std::vector<GridBrick> BigBoardBricks(const JsonValue& level) {
    std::vector<GridBrick> bricks;
    for (const JsonValue& b : level["bricks"].Items()) {
        GridBrick brick;
        brick.column = int(b["column"].Int());
        brick.row = int(b["row"].Int());
        brick.target = b["target"].Number();
        const bool even = brick.row % 2 == 0;
        brick.x = 120 + (even ? 120 : 160) + 80 * brick.column;
        brick.y = -40 + (even ? 120 : 160) + 80 * (brick.row / 2);
        bricks.push_back(brick);
    }
    return bricks;
}

const GridBrick* BrickAt(const std::vector<GridBrick>& bricks, int row, int x) {
    for (const GridBrick& b : bricks)
        if (b.row == row && b.x == x) return &b;
    return nullptr;
}

// Which way a brick sends a ball: +1 right (sloping down to the right), -1 left.
int Slope(double angle) { return angle > 0 ? 1 : -1; }

class SimLevelTest : public SimSession {
protected:
    // Runs a script with the level started at once and nothing drawn.
    void Play(const std::string& name, const std::string& level, const std::string& script,
              const std::string& extra = "--draw-every 0") {
        ASSERT_EQ(Run(name, script, "--level " + level + " " + extra), 0) << Output(name);
    }

    // The first dumped time at which pred holds for the level object.
    std::optional<long> FirstTime(const std::string& prefix, long from, long to, long step,
                                  const std::function<bool(const JsonValue&)>& pred) {
        for (long t = from; t <= to; t += step) {
            const JsonValue state = State(prefix + "_" + std::to_string(t) + ".json");
            if (!state.IsNull() && pred(state)) return t;
        }
        return std::nullopt;
    }
    JsonValue At(const std::string& prefix, long t) { return State(prefix + "_" + std::to_string(t) + ".json"); }

    // When play begins on the one-ball level (the start sequence runs first).
    long PlayStart() {
        Play("probe", kOneBallLevel, Dumps("probe", 0, 10000, 100) + "at 10000 quit\n");
        const auto start = FirstTime("probe", 0, 10000, 100,
                                     [](const JsonValue& s) { return LevelOf(s)["state"].Int() == kStatePlay; });
        EXPECT_TRUE(start.has_value()) << "play never began";
        return start.value_or(0);
    }

    // Where the first ball appears and which way it leaves the first brick:
    // the sign of its first sideways move of more than 20 px.
    struct FirstBall {
        int x0 = 0;
        int way = 0;
    };
    FirstBall TrackFirstBall(const std::string& prefix, long from, long to) {
        FirstBall ball;
        for (long t = from; t <= to; t += 50) {
            const JsonValue& balls = LevelOf(At(prefix, t))["balls"];
            if (balls.Size() == 0) continue;
            const int x = int(std::lround(balls[0]["x"].Number()));
            if (ball.x0 == 0) ball.x0 = x;
            if (std::abs(x - ball.x0) > 20) {
                ball.way = x > ball.x0 ? 1 : -1;
                break;
            }
        }
        return ball;
    }
};

TEST_F(SimLevelTest, BallsFallAndAreCollectedOrLostAtTheBasketRow) {
    Play("fall", kCampaignLevel, Dumps("fall", 0, 40000, 250) + "at 40000 quit\n");
    const JsonValue end = LevelOf(At("fall", 40000));
    EXPECT_GE(end["spawnCount"].Int(), 3);

    // Some ball is seen falling: a ball of its kind a little aside and lower
    // on the screen a quarter second later.
    bool fell = false;
    for (long t = 0; t < 40000 && !fell; t += 250) {
        const JsonValue now = LevelOf(At("fall", t))["balls"];
        const JsonValue later = LevelOf(At("fall", t + 250))["balls"];
        for (const JsonValue& a : now.Items())
            for (const JsonValue& b : later.Items())
                fell =
                    fell || (a["kind"].String() == b["kind"].String() &&
                             std::abs(a["x"].Number() - b["x"].Number()) < 30 && b["y"].Number() > a["y"].Number() + 5);
    }
    EXPECT_TRUE(fell);

    // Balls left the field, each collected or costing a life.
    const long judged = TotalCollected(end) + (3 - end["lives"].Int());
    EXPECT_GE(judged, 1) << "no ball was judged in 40 s";
    EXPECT_LT(long(end["balls"].Size()), end["spawnCount"].Int());
}

TEST_F(SimLevelTest, AClickTurnsTheBrickUnderTheDropAndTheBallRollsTheOtherWay) {
    const long play = PlayStart();
    const std::string ending = "at " + std::to_string(play + 300) + " " + kBannerClick + "\n";

    Play("free", kOneBallLevel,
         ending + Dumps("free", play, play + 8000, 50) + "at " + std::to_string(play + 8000) + " quit\n");
    const FirstBall free = TrackFirstBall("free", play, play + 8000);
    ASSERT_NE(free.x0, 0) << "no ball came";
    ASSERT_NE(free.way, 0) << "the ball did not leave its drop point";
    const auto bricks = BigBoardBricks(LevelOf(At("free", play)));
    const GridBrick* first = BrickAt(bricks, 0, free.x0);
    ASSERT_NE(first, nullptr) << "drop points lie over the top row's bricks";
    EXPECT_EQ(Slope(first->target), free.way);

    const std::string click = "at " + std::to_string(play + 320) + " click " + std::to_string(first->x) + " " +
                              std::to_string(first->y) + "\n";
    Play("turned", kOneBallLevel,
         ending + click + Dumps("turned", play, play + 8000, 50) + "at " + std::to_string(play + 8000) + " quit\n");
    const JsonValue after = LevelOf(At("turned", play + 500));
    const auto turned = BigBoardBricks(after);
    EXPECT_EQ(Slope(BrickAt(turned, 0, free.x0)->target), -free.way);
    const FirstBall steered = TrackFirstBall("turned", play, play + 8000);
    EXPECT_EQ(steered.x0, free.x0) << "the clicks must not change the spawn";
    EXPECT_EQ(steered.way, -free.way);
}

// Filling a basket for real needs the player to steer: with the pack's
// bricks a ball that turns from one slope onto the other wedges between
// them, so no fixed script carries one into a basket. The developer's
// instant win before the first ball stands in for the last collected ball:
// the same sequence follows (win melody, spawning stopped, empty field,
// banner, result).
TEST_F(SimLevelTest, AWonLevelPlaysTheWinBannerThenOpensTheWinDialog) {
    const long play = PlayStart();
    const long end = play + 20000;
    const std::string script = "at " + std::to_string(play + 300) + " key 112\n" + Dumps("win", play, end, 100) +
                               "at " + std::to_string(end) + " quit\n";
    AllowDeveloperKeys("win", "qorlute");
    ASSERT_EQ(Run("win", script, "--level " + kOneBallLevel + " --draw-every 0 --player qorlute"), 0) << Output("win");

    const JsonValue atKey = At("win", play + 400);
    EXPECT_NE(atKey["music"]["main"].String().find("win_melody"), std::string::npos);
    EXPECT_EQ(LevelOf(atKey)["balls"].Size(), 0u);
    EXPECT_FALSE(LevelOf(atKey)["won"].Bool());

    const auto won = FirstTime("win", play, end, 100, [](const JsonValue& s) { return LevelOf(s)["won"].Bool(); });
    ASSERT_TRUE(won.has_value()) << "the level was not won";
    // 1.5 s on the empty field, then the banner's letters come in, hold for
    // 4.5 s and fly off before the result shows.
    EXPECT_GE(*won - (play + 300), 6000);
    const JsonValue atWin = At("win", *won);
    EXPECT_TRUE(HasDialog(atWin, kDialogWin));
    EXPECT_TRUE(LevelOf(atWin)["paused"].Bool());
    EXPECT_EQ(LevelOf(atWin)["spawnCount"].Int(), 0);
    EXPECT_EQ(LevelOf(atWin)["lives"].Int(), 3);
}

// With settings that name no developer, even a profile called like the
// developer gets nothing from F1.
TEST_F(SimLevelTest, WithoutTheDeveloperNameTheInstantWinKeyDoesNothing) {
    const long play = PlayStart();
    const long end = play + 12000;
    Play("nowin", kOneBallLevel,
         "at " + std::to_string(play + 300) + " key 112\nat " + std::to_string(end) + " state {dir}/nowin.json\nat " +
             std::to_string(end) + " quit\n",
         "--draw-every 0 --player qorlute");
    const JsonValue& level = LevelOf(State("nowin.json"));
    EXPECT_FALSE(level["won"].Bool());
    EXPECT_GT(level["spawnCount"].Int(), 0);
}

// The lessons of the first level fill the baskets as every other level does,
// so that a newcomer sees each one fill up ball by ball.
TEST_F(SimLevelTest, TheFirstLevelsBasketsNeedWhatTheLevelAsks) {
    Play("first", "data/levels/level_1.xml", "at 1000 state {dir}/first.json\nat 1010 quit\n");
    const JsonValue level = LevelOf(State("first.json"));
    // A small board stands the baskets of the colours the level names.
    ASSERT_FALSE(level["basketOrder"].Items().empty());
    for (const JsonValue& colour : level["basketOrder"].Items())
        EXPECT_GT(level["needed"][colour.String()].Int(), 0) << colour.String();
}

TEST_F(SimLevelTest, LosingEveryLifeEndsTheLevelWithTheLoseDialog) {
    const long end = 240000;
    Play("lose", kCampaignLevel, Dumps("lose", 0, end, 5000) + "at " + std::to_string(end) + " quit\n");
    const auto lost = FirstTime("lose", 0, end, 5000, [](const JsonValue& s) { return LevelOf(s)["lost"].Bool(); });
    ASSERT_TRUE(lost.has_value()) << "four lost balls never came in four minutes";
    const JsonValue state = At("lose", *lost);
    const JsonValue& level = LevelOf(state);
    EXPECT_EQ(level["lives"].Int(), -1);
    EXPECT_TRUE(level["paused"].Bool());
    EXPECT_FALSE(level["won"].Bool());
    EXPECT_TRUE(HasDialog(state, kDialogLose));
    EXPECT_NE(state["music"]["main"].String().find("defeat_melody"), std::string::npos);
    // Nothing moves on a lost level.
    if (*lost + 5000 <= end) {
        EXPECT_EQ(LevelOf(At("lose", *lost + 5000))["playTime"].Number(), level["playTime"].Number());
    }
}

// Clicks on bricks and the menu key along the way; both the pictures and the
// states must come out the same.
const std::string kBusyScript =
    "at 7000 click 400 30\n"
    "at 7100 click 320 80\n"
    "at 7200 click 360 120\n"
    "at 9000 move 500 300\n"
    "at 12000 screenshot {dir}/{name}_12.png\n"
    "at 12000 state {dir}/{name}_12.json\n"
    "at 16000 key escape\n"
    "at 17000 screenshot {dir}/{name}.png\n"
    "at 17000 state {dir}/{name}.json\n"
    "at 17010 quit\n";

TEST_F(SimLevelTest, TheSameSeedAndScriptPlayTheSameLevel) {
    Play("one", kCampaignLevel, kBusyScript);
    Play("two", kCampaignLevel, kBusyScript);
    for (const char* suffix : {"_12.json", ".json", "_12.png", ".png"}) {
        const std::string a = ReadTextFile(dir / (std::string("one") + suffix));
        ASSERT_FALSE(a.empty()) << suffix;
        EXPECT_TRUE(a == ReadTextFile(dir / (std::string("two") + suffix))) << suffix << " differs";
    }
    EXPECT_GT(LevelOf(State("one_12.json"))["spawnCount"].Int(), 0);
}

TEST_F(SimLevelTest, SkippingFramesChangesNeitherStateNorPictures) {
    Play("drawn", kCampaignLevel, kBusyScript, "--draw-every 1");
    Play("sparse", kCampaignLevel, kBusyScript, "--draw-every 7");
    Play("undrawn", kCampaignLevel, kBusyScript, "--draw-every 0");
    for (const char* suffix : {"_12.json", ".json", "_12.png", ".png"}) {
        const std::string drawn = ReadTextFile(dir / (std::string("drawn") + suffix));
        ASSERT_FALSE(drawn.empty()) << suffix;
        EXPECT_TRUE(drawn == ReadTextFile(dir / (std::string("sparse") + suffix))) << suffix << " differs";
        EXPECT_TRUE(drawn == ReadTextFile(dir / (std::string("undrawn") + suffix))) << suffix << " differs";
    }
}

TEST_F(SimLevelTest, AFileThatIsNoLevelIsRefused) {
    EXPECT_NE(Run("nolevel", "at 100 quit\n", "--level data/levels/level_99.xml"), 0);
    EXPECT_NE(Output("nolevel").find("level_99.xml"), std::string::npos) << Output("nolevel");
    EXPECT_NE(Run("menu", "at 100 quit\n", "--level data/mainmenu.xml"), 0);
}

// Every level of the pack, played for thirty seconds in one run per
// difficulty with a frame drawn every half second: nothing it asks for is
// missing.
class EveryLevel : public SimLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, FindsEveryResource) {
    const int difficulty = GetParam();
    constexpr long kPerLevel = 30000;
    std::vector<std::string> levels;
    if (difficulty < 0) {
        for (const char* size : {"small", "medium", "big"})
            levels.push_back(std::string("data/levels/survival_") + size + ".xml");
    } else {
        for (int n = 1; n <= 35; ++n) levels.push_back("data/levels/level_" + std::to_string(n) + ".xml");
    }
    std::string script = "at 0 difficulty " + std::to_string(difficulty < 0 ? 1 : difficulty) + "\n";
    long t = 0;
    for (const std::string& level : levels) {
        script += "at " + std::to_string(t) + " level " + level + "\n";
        // The start and boss dialogs wait for the player.
        script += ReadDialogClicks(t + 2500, t + kPerLevel - 8500);
        t += kPerLevel;
        script += "at " + std::to_string(t - 10) + " state {dir}/" + level.substr(12, level.size() - 16) + ".json\n";
    }
    script += "at " + std::to_string(t) + " quit\n";
    Play("every", kCampaignLevel, script, "--draw-every 50 --missing");
    EXPECT_EQ(Output("every").find("missing "), std::string::npos) << Output("every");
    for (const std::string& level : levels) {
        const JsonValue state = State(level.substr(12, level.size() - 16) + ".json");
        EXPECT_EQ(LevelOf(state)["path"].String(), level);
        EXPECT_GT(LevelOf(state)["spawnCount"].Int(), 0) << level << " never dropped a ball";
    }
}

std::string DifficultyName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"Easy", "Normal", "Hard"};
    return info.param < 0 ? "Survival" : kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EveryLevel, ::testing::Values(0, 1, 2, -1), DifficultyName);

}  // namespace
