// SPDX-License-Identifier: GPL-3.0-or-later
// A player's whole way through the workshop, through the real game in the
// simulator: from the main menu into the workshop, a small level built by
// clicks (two colours of three balls each, a lock and a key ball to open
// it, a frozen row, bees every twenty seconds), saved under a name, then in
// "My levels" proved by the automatic player in the background and played
// and won from there; the saved file holds what was made and the win is
// kept with the level's own results.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level_sheet.h"
#include "game/workshop/level_library.h"
#include "game/workshop/level_results.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

class SimWorkshopJourneyTest : public SimSession {};

// Main menu: the new player's OK (475, 452), "My levels" (628, 259),
// "Workshop" (628, 299). Workshop: Small (58, 399), Ice (370, 451), the
// name field (227, 535), Save (370, 535), Back (369, 492); the small
// board's brick of column 0, row 4 at (139, 192) and of column 2, row 2 at
// (244, 139). Settings panel: the Balls tab (611, 61), the Hazards tab
// (725, 61); on the Baskets page red's minus (625, 174) and green's
// (625, 200); on the Balls page the key balls' plus (770, 199); on the
// Hazards page the bees' value (698, 355). My levels: the first row
// (135, 98), Prove (715, 339), Play (570, 339).
constexpr const char* kJourney =
    "at 24000 click 400 498\n"
    "at 27500 click 475 452\n"
    "at 28100 move 628 299\n"
    "at 28200 click 628 299\n"
    "at 31000 state {dir}/entered.json\n"
    "at 31100 click 58 399\n"
    "at 31300 state {dir}/small.json\n"
    "at 31400 click 139 192\n"
    "at 31500 click 370 451\n"
    "at 31600 click 244 139\n"
    "at 31700 click 625 174\nat 31710 click 625 174\nat 31720 click 625 174\n"
    "at 31730 click 625 200\nat 31740 click 625 200\nat 31750 click 625 200\n"
    "at 31800 click 611 61\n"
    "at 31900 click 770 199\n"
    "at 32000 click 725 61\n"
    "at 32100 click 698 355\n"
    "at 32200 key backspace\nat 32210 key backspace\nat 32220 key backspace\n"
    "at 32300 type 20\n"
    "at 32400 key return\n"
    "at 32500 click 227 535\n"
    "at 32600 type Bee Gate\n"
    "at 33000 click 370 535\n"
    "at 33500 state {dir}/saved.json\n"
    "at 34000 click 369 492\n"
    "at 37000 move 628 259\n"
    "at 37100 click 628 259\n"
    "at 40000 click 135 98\n"
    "at 40500 click 715 339\n"
    // The proof runs in a process of its own; the game's time waits for it.
    "at 40600 wait\n"
    "at 40700 state {dir}/proved.json\n"
    "at 40800 click 570 339\n"
    "at 45000 state {dir}/playing.json\n"
    // F1 (a developer's key) wins at once; the win dialog's Back leads back.
    "at 45500 key 112\n"
    "at 58000 state {dir}/won.json\n"
    "at 58500 key escape\n"
    "at 63000 state {dir}/back.json\n"
    "at 63100 quit\n";

TEST_F(SimWorkshopJourneyTest, AWorkshopLevelIsMadeSavedProvedAndPlayedFromMyLevels) {
    AllowDeveloperKeys("journey", "Player");
    ASSERT_EQ(Run("journey", kJourney, "--draw-every 0"), 0) << Output("journey");

    const JsonValue entered = State("entered.json")["board"];
    ASSERT_EQ(entered["kind"].String(), "workshop") << Output("journey");
    // The clicks aim where the workshop shows these bricks.
    const JsonValue small = State("small.json")["board"]["workshop"];
    EXPECT_EQ(small["board_size"].Int(), int(Qorlu::BoardSize::Small));
    std::map<std::pair<long, long>, std::pair<long, long>> shown;
    for (const JsonValue& brick : small["bricks"].Items())
        shown[{brick["column"].Int(), brick["row"].Int()}] = {brick["x"].Int(), brick["y"].Int()};
    EXPECT_EQ(shown[std::make_pair(0L, 4L)], std::make_pair(139L, 192L));
    EXPECT_EQ(shown[std::make_pair(2L, 2L)], std::make_pair(244L, 139L));

    const JsonValue saved = State("saved.json")["board"]["workshop"];
    EXPECT_EQ(saved["name"].String(), "Bee Gate");
    EXPECT_EQ(saved["caption_text"].Int(), 1722) << "the level was not saved";

    // The files hold the level as it was made.
    const std::string folder = (Home("journey") / "data" / "Qorlu" / "levels").string() + "/";
    Qorlu::LevelLibrary library(folder);
    ASSERT_EQ(library.Names(), std::vector<std::string>{"Bee Gate"});
    const std::optional<Qorlu::LevelDesign> level =
        Qorlu::ReadLevelDesign(library.PathOf("Bee Gate"), Qorlu::LevelOrigin::Player);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->boardSize, Qorlu::BoardSize::Small);
    const Qorlu::LevelSettings& normal = level->sheets[1].settings;
    EXPECT_EQ(normal.needBalls, (std::map<std::string, int>{{"green", 3}, {"red", 3}}));
    EXPECT_EQ(normal.lockedBricks, (std::vector<Qorlu::BrickCell>{{0, 4}}));
    EXPECT_EQ(normal.keyCount, 1);
    EXPECT_EQ(normal.frozenLines, std::vector<int>{2});
    EXPECT_EQ(normal.flyBeeSpawnTime, 20.0f);

    const JsonValue proved = State("proved.json")["board"];
    ASSERT_EQ(proved["kind"].String(), "my_levels");
    ASSERT_EQ(proved["levels"].Items().size(), 1u);
    EXPECT_EQ(proved["levels"][0]["proof"].String(), "proven") << proved["note_detail"].String();
    EXPECT_GT(proved["levels"][0]["plays_like"].Int(), 0);

    const JsonValue playing = State("playing.json")["board"];
    EXPECT_EQ(playing["kind"].String(), "level");
    EXPECT_EQ(playing["player_level"].String(), "Bee Gate");
    EXPECT_EQ(playing["return_path"].String(), "data/my_levels.xml");
    EXPECT_TRUE(State("won.json")["board"]["level"]["won"].Bool());
    EXPECT_EQ(State("back.json")["board"]["kind"].String(), "my_levels");

    // The proof and the win are the level's own, apart from the campaign's.
    Qorlu::LevelResults results(library.ResultsPath());
    results.Load();
    const Qorlu::LevelRecord* record = results.Find("Bee Gate", *level);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->proof);
    EXPECT_TRUE(record->proof->proved);
    ASSERT_TRUE(record->best[1]);
    EXPECT_GT(record->best[1]->seconds, 0.0f);
    EXPECT_FALSE(record->best[0] || record->best[2]);
}

}  // namespace
