// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the light parchment of dialogs must stand out from it: the face
// of the letters (the larger part of the pixels that differ from the paper,
// lighter or darker) against the paper, at least 4.5 to 1 in relative
// luminance. Sampled in the simulator's screenshots where each text stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimTextContrastTest = SimSession;

double Channel(uint32_t v) {
    const double c = double(v & 255) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t argb) {
    return 0.2126 * Channel(argb >> 16) + 0.7152 * Channel(argb >> 8) + 0.0722 * Channel(argb);
}

struct TextBox {
    const char* what;
    int x0, y0, x1, y1;
};

// The paper is the light majority of the box (its 70th percentile: letters
// and their shadows may cover nearly half of it); the letters' face is the
// larger of the groups of pixels clearly lighter or clearly darker than it
// ("clearly": beyond the paper's own mottling, which would otherwise
// outnumber thin letters drawn without an outline). Its value is the
// quartile farthest from the paper, the strokes' core: letters drawn bare
// have a smooth rim about as wide as their strokes, and the group's median
// would read that rim instead of the letters.
double FaceContrast(const Qorlu::ImageData& image, const TextBox& box) {
    std::vector<double> all;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) all.push_back(Luminance(image.bits[size_t(y) * image.width + x]));
    std::vector<double> sorted = all;
    const size_t paperRank = sorted.size() * 7 / 10;
    std::nth_element(sorted.begin(), sorted.begin() + paperRank, sorted.end());
    const double paper = sorted[paperRank];
    constexpr double kClearly = 0.1;
    std::vector<double> lighter, darker;
    for (double l : all) {
        if (l > paper + kClearly) lighter.push_back(l);
        if (l < paper - kClearly) darker.push_back(l);
    }
    const bool light = lighter.size() > darker.size();
    std::vector<double>& face = light ? lighter : darker;
    if (face.empty()) return 1.0;
    const size_t core = light ? face.size() * 3 / 4 : face.size() / 4;
    std::nth_element(face.begin(), face.begin() + long(core), face.end());
    const double letters = face[core];
    return (std::max(paper, letters) + 0.05) / (std::min(paper, letters) + 0.05);
}

void ExpectReadable(const fs::path& screenshot, const std::vector<TextBox>& boxes) {
    const std::unique_ptr<Qorlu::ImageData> image = Qorlu::GetImage(screenshot.string(), false);
    ASSERT_TRUE(image) << screenshot;
    for (const TextBox& box : boxes)
        EXPECT_GE(FaceContrast(*image, box), 4.5) << box.what << " in " << screenshot.filename();
}

TEST_F(SimTextContrastTest, TextOnParchmentStandsOut) {
    ASSERT_EQ(Run("menu",
                  "at 24000 click 400 498\nat 28000 type qorlute\nat 28500 click 475 452\n"
                  "at 29500 click 160 257\nat 31000 screenshot {dir}/players.png\nat 31010 quit\n",
                  "--draw-every 0"),
              0)
        << Output("menu");
    ExpectReadable(dir / "players.png",
                   {{"the player list's header", 330, 146, 470, 168}, {"a player's name", 225, 198, 300, 216}});

    ASSERT_EQ(Run("level",
                  "at 8000 key escape\nat 10000 screenshot {dir}/pause.png\n"
                  "at 10100 click 400 430\nat 10500 screenshot {dir}/question.png\nat 10510 quit\n",
                  "--draw-every 0 --level data/levels/level_3.xml"),
              0)
        << Output("level");
    ExpectReadable(dir / "pause.png", {{"the pause title", 370, 128, 430, 150}});
    ExpectReadable(dir / "question.png", {{"the question before leaving", 300, 272, 500, 290}});
}

// The main menu's welcome while the first player is still being named says
// a plain welcome, not "Welcome," with nothing after its comma; once named,
// the player is greeted by name.
TEST_F(SimTextContrastTest, TheWelcomeLineNeverHangsOnItsComma) {
    ASSERT_EQ(Run("welcome",
                  "at 24000 click 400 498\nat 27000 state {dir}/unnamed.json\nat 28000 type qorlute\n"
                  "at 28500 click 475 452\nat 30000 state {dir}/named.json\nat 30010 quit\n",
                  "--draw-every 0"),
              0)
        << Output("welcome");
    const JsonValue unnamed = State("unnamed.json");
    ASSERT_EQ(unnamed["board"]["kind"].String(), "main_menu");
    EXPECT_EQ(unnamed["board"]["welcome"].String(), "Welcome!");
    EXPECT_EQ(State("named.json")["board"]["welcome"].String(), "Welcome, qorlute");
}

// A level won at once (the developer's F1): once the medal shows, the win
// dialog says what it means in ink on its own paper, under the icons and
// above OK, with no need to point at the medal.
TEST_F(SimTextContrastTest, TheWinDialogSaysWhatTheMedalMeans) {
    AllowDeveloperKeys("win", "Dev");
    ASSERT_EQ(Run("win",
                  "at 9000 key 112\nat 23000 screenshot {dir}/win.png\nat 23000 state {dir}/win.json\n"
                  "at 23010 quit\n",
                  "--draw-every 0 --player Dev --level data/levels/level_3.xml"),
              0)
        << Output("win");
    const JsonValue win = State("win.json")["dialog_states"]["0"];
    ASSERT_EQ(win["stage"].String(), "shown") << Output("win");
    ASSERT_GE(win["revealed_awards"].Int(), 1);
    EXPECT_EQ(win["described_award"].String(), win["awards"][0].String()) << "the medal, the only award";

    const JsonValue& bounds = win["bounds"];
    const JsonValue& text = win["description"];
    const JsonValue& ok = win["ok_button"]["rect"];
    const long left = text[0].Int(), top = text[1].Int(), right = left + text[2].Int(), bottom = top + text[3].Int();
    EXPECT_GE(left, bounds[0].Int());
    EXPECT_LE(right, bounds[0].Int() + bounds[2].Int());
    EXPECT_GE(top, bounds[1].Int() + 177 + 80) << "under the first row of icons";
    EXPECT_LE(bottom, ok[1].Int()) << "above OK";
    EXPECT_GE(bottom - top, 40) << "room for two lines";
    ExpectReadable(dir / "win.png", {{"the medal's description", int(left), int(top), int(right), int(top) + 36}});
}

TEST_F(SimTextContrastTest, InLevelDialogsAndHintsStandOut) {
    ASSERT_EQ(Run("story", ReadDialogClicks(3500, 4500) + "at 5500 screenshot {dir}/story.png\nat 5510 quit\n",
                  "--draw-every 0 --level data/levels/level_2.xml"),
              0)
        << Output("story");
    ExpectReadable(dir / "story.png",
                   {{"a story dialog's page", 230, 262, 670, 320}, {"its \"Click to continue\"", 335, 350, 465, 370}});

    ASSERT_EQ(Run("tip", ReadDialogClicks(6500, 16000) + "at 32000 screenshot {dir}/tip.png\nat 32010 quit\n",
                  "--draw-every 0 --level data/levels/level_1.xml"),
              0)
        << Output("tip");
    ExpectReadable(dir / "tip.png", {{"the brick tip", 220, 518, 580, 553}});

    ASSERT_EQ(Run("fame",
                  "at 24000 click 400 498\nat 28000 type qorlute\nat 28500 click 475 452\n"
                  "at 33000 click 628 339\nat 38000 click 700 100\nat 39000 screenshot {dir}/fame.png\n"
                  "at 39010 quit\n",
                  "--draw-every 0"),
              0)
        << Output("fame");
    ExpectReadable(dir / "fame.png", {{"the hall of fame's hint", 230, 275, 650, 312}});

    ASSERT_EQ(Run("survival",
                  "at 24000 click 400 498\nat 28000 type qorlute\nat 28500 click 475 452\n"
                  "at 33000 click 628 219\nat 38000 screenshot {dir}/survival.png\nat 38010 quit\n",
                  "--draw-every 0"),
              0)
        << Output("survival");
    ExpectReadable(dir / "survival.png", {{"a row of the survival results", 215, 124, 315, 146}});
}

}  // namespace
