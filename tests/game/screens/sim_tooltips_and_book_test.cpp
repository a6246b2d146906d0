// SPDX-License-Identifier: GPL-3.0-or-later
// The game explains itself: the spell book opens from the main menu and the
// map as well as from a level (level 1 included), and resting the mouse on
// a level marker or a wall pocket shows the game's tooltip.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimTooltipsAndBookTest = SimSession;

constexpr long kBookDialog = 8;

double RelativeLuminance(uint32_t argb) {
    auto channel = [](uint32_t v) {
        const double c = double(v & 255) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
}

// The darkest pixel of the columns [x0, x1) and rows [y0, y1) of a screenshot.
double DarkestIn(const Qorlu::ImageData& image, int x0, int x1, int y0, int y1) {
    double darkest = 1.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            darkest = std::min(darkest, RelativeLuminance(image.bits[size_t(y) * image.width + x]));
    return darkest;
}

const std::string kNewPlayer = "at 24000 click 400 498\nat 28000 type qorlute\nat 28500 click 475 452\n";

TEST_F(SimTooltipsAndBookTest, TheBookOpensFromTheMenuAndTheMapAndMarkersTellTheirLevel) {
    const std::string script = kNewPlayer +
                               "at 30000 state {dir}/menu.json\n"
                               "at 30500 move 160 333\nat 30600 click 160 333\n"
                               "at 34000 state {dir}/menu_book.json\nat 34000 screenshot {dir}/menu_book.png\n"
                               "at 34500 key escape\nat 37000 state {dir}/menu_after.json\n"
                               // Adventure, the start story read, the map.
                               "at 38000 move 628 179\nat 38100 click 628 179\n" +
                               [] {
                                   std::string clicks;
                                   for (int t = 41500; t <= 45000; t += 500)
                                       clicks += "at " + std::to_string(t) + " click 400 300\n";
                                   return clicks;
                               }() +
                               "at 48000 state {dir}/map.json\n"
                               // A marker tells its level after a short rest, and lets go.
                               "at 48500 move 66 260\nat 48700 state {dir}/map_early.json\n"
                               "at 50000 state {dir}/map_tip.json\nat 50000 screenshot {dir}/map_tip.png\n"
                               "at 50500 move 400 300\nat 51500 state {dir}/map_gone.json\n"
                               "at 52000 move 358 540\nat 52100 click 358 540\n"
                               "at 55000 state {dir}/map_book.json\nat 55010 quit\n";
    ASSERT_EQ(Run("book", script, "--draw-every 0"), 0) << Output("book");

    const JsonValue menu = State("menu.json");
    ASSERT_EQ(menu["board"]["kind"].String(), "main_menu");
    const JsonValue& button = menu["board"]["buttons"]["book"];
    EXPECT_FALSE(button["disabled"].Bool());
    EXPECT_EQ(button["rect"][0].Int() + button["rect"][2].Int() / 2, 160) << "centred under the welcome panel";
    const JsonValue open = State("menu_book.json");
    ASSERT_TRUE(DialogOpen(open, kBookDialog)) << "the menu's book button opens the book";
    EXPECT_FALSE(DialogOpen(State("menu_after.json"), kBookDialog)) << "Escape closes it";

    // Both pages keep their words clear of the fold: nothing as dark as a
    // letter's stroke (ink is under 0.05; the paper's shading by the spine
    // stays above 0.15) in the 14 pixels on either side of the spine,
    // where the text rows are.
    const JsonValue& bounds = open["dialog_states"]["8"]["bounds"];
    const int left = int(bounds[0].Int()), top = int(bounds[1].Int());
    const std::unique_ptr<Qorlu::ImageData> spread = Qorlu::GetImage((dir / "menu_book.png").string(), false);
    ASSERT_TRUE(spread);
    EXPECT_LT(DarkestIn(*spread, left + 140, left + 250, top + 190, top + 240), 0.05) << "the left page has ink";
    EXPECT_LT(DarkestIn(*spread, left + 310, left + 420, top + 190, top + 240), 0.05) << "the right page has ink";
    EXPECT_GT(DarkestIn(*spread, left + 257, left + 271, top + 190, top + 420), 0.1) << "the left page by the fold";
    EXPECT_GT(DarkestIn(*spread, left + 290, left + 304, top + 190, top + 420), 0.1) << "the right page by the fold";

    const JsonValue map = State("map.json");
    ASSERT_EQ(map["board"]["kind"].String(), "map") << Output("book");
    const JsonValue& mapButton = map["board"]["map"]["book_button"];
    EXPECT_LE(mapButton[0].Int(), 358);
    EXPECT_GE(mapButton[0].Int() + mapButton[2].Int(), 358);
    EXPECT_EQ(State("map_early.json")["board"]["map"]["marker_tip"]["alpha"].Number(), 0.0) << "not before a rest";
    const JsonValue& tip = State("map_tip.json")["board"]["map"]["marker_tip"];
    EXPECT_EQ(tip["level"].Int(), 1);
    EXPECT_EQ(tip["alpha"].Number(), 255.0);
    EXPECT_EQ(State("map_gone.json")["board"]["map"]["marker_tip"]["level"].Int(), -1);
    EXPECT_TRUE(DialogOpen(State("map_book.json"), kBookDialog)) << "the map's book button opens the book";
}

// Level 1's book button works like every other level's; a wall pocket on
// level 3 tells what its spell does once the mouse rests on it.
TEST_F(SimTooltipsAndBookTest, LevelOneHasItsBookAndPocketsTellTheirSpells) {
    ASSERT_EQ(Run("first", "at 9000 state {dir}/first.json\nat 9010 quit\n",
                  "--draw-every 0 --level data/levels/level_1.xml"),
              0)
        << Output("first");
    EXPECT_FALSE(LevelOf(State("first.json"))["bookButtonDisabled"].Bool());

    ASSERT_EQ(Run("pocket",
                  "at 9000 move 205 143\nat 9100 state {dir}/early.json\nat 11000 state {dir}/tip.json\n"
                  "at 11010 quit\n",
                  "--draw-every 0 --level data/levels/level_3.xml"),
              0)
        << Output("pocket");
    EXPECT_EQ(LevelOf(State("early.json"))["spellTip"]["alpha"].Number(), 0.0);
    const JsonValue tip = LevelOf(State("tip.json"));
    EXPECT_EQ(tip["spellTip"]["key"].String().rfind("pocket:", 0), 0u) << tip["spellTip"]["key"].String();
    EXPECT_EQ(tip["spellTip"]["alpha"].Number(), 255.0);
}

// A won level's marker tells its medal and best score, and the medal in
// its replay dialog tells what it was given for.
TEST_F(SimTooltipsAndBookTest, AWonLevelTellsItsMedalAndScore) {
    // Level 1 won at once (the developer's F1, no life lost: gold), back on the map.
    std::string road = kNewPlayer + "at 30000 move 628 179\nat 30100 click 628 179\n";
    for (int t = 33500; t <= 37000; t += 500) road += "at " + std::to_string(t) + " click 400 300\n";
    road += "at 40500 move 66 260\nat 40600 click 66 260\nat 42000 key 112\n" + ReadDialogClicks(43000, 50000) +
            "at 64500 move 400 489\nat 64600 click 400 489\nat 64900 click 400 489\n"
            "at 76000 move 66 260\nat 77500 state {dir}/tip.json\nat 77500 screenshot {dir}/tip.png\n"
            "at 77600 click 66 260\nat 80000 state {dir}/replay.json\n";
    AllowDeveloperKeys("first", "qorlute");
    ASSERT_EQ(Run("first", road + "at 80010 quit\n", "--draw-every 0"), 0) << Output("first");
    const JsonValue& tip = State("tip.json")["board"]["map"]["marker_tip"];
    EXPECT_EQ(tip["level"].Int(), 1);
    EXPECT_EQ(tip["alpha"].Number(), 255.0);
    const JsonValue replay = State("replay.json");
    ASSERT_TRUE(DialogOpen(replay, 12)) << "level 1's replay dialog";
    const JsonValue& dialog = replay["dialog_states"]["12"];
    ASSERT_EQ(dialog["marks"][0].String(), "award_level_gold");
    EXPECT_EQ(dialog["described_mark"].String(), "") << "not before the mouse rests on a medal";

    // The same run again, the mouse then resting on the first medal.
    const long medalX = dialog["bounds"][0].Int() + 40 + 40, medalY = dialog["bounds"][1].Int() + 177 + 40;
    AllowDeveloperKeys("second", "qorlute");
    const std::string rest = "at 80500 move " + std::to_string(medalX) + " " + std::to_string(medalY) +
                             "\nat 82000 state {dir}/medal.json\nat 82000 screenshot {dir}/medal.png\nat 82010 quit\n";
    ASSERT_EQ(Run("second", road + rest, "--draw-every 0"), 0) << Output("second");
    EXPECT_EQ(State("medal.json")["dialog_states"]["12"]["described_mark"].String(), "award_level_gold");
}

}  // namespace
