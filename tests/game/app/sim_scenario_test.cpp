// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the simulator binary on the build folder's data pack, as scenario
// tests do: the load screen must fill its bar, offer the continue button and
// two runs of the same script must agree to the pixel.

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimScenarioTest = SimSession;

// The logos, the opening curtain, the flash and the button frames take
// about 19 s of game time; loading runs beside them.
constexpr const char* kWaitForContinue =
    "at 3000 state {dir}/early.json\n"
    "at 24000 screenshot {dir}/{name}.png\n"
    "at 24000 state {dir}/{name}.json\n"
    "at 24010 quit\n";

TEST_F(SimScenarioTest, LoadScreenFillsTheBarAndOffersContinue) {
    ASSERT_EQ(Run("first", kWaitForContinue), 0) << Output("first");
    const std::string early = ReadTextFile(dir / "early.json");
    EXPECT_NE(early.find("\"kind\": \"load_screen\""), std::string::npos) << early;
    EXPECT_NE(early.find("\"continue_shown\": false"), std::string::npos) << early;
    EXPECT_NE(early.find("\"logos_done\": false"), std::string::npos) << early;

    const std::string state = ReadTextFile(dir / "first.json");
    EXPECT_NE(state.find("\"kind\": \"load_screen\""), std::string::npos) << state;
    EXPECT_NE(state.find("\"progress\": 1,"), std::string::npos) << state;
    EXPECT_NE(state.find("\"loading_complete\": true"), std::string::npos) << state;
    EXPECT_NE(state.find("\"continue_shown\": true"), std::string::npos) << state;
    EXPECT_NE(state.find("\"main\": \"music\\\\menu_theme.ogg\""), std::string::npos) << state;
    EXPECT_TRUE(fs::file_size(dir / "first.png") > 0);
}

// A returning player clicks or presses a key during the first logo: the
// logos and the title's entrance go, and the button shows as soon as
// loading is done, long before the 19 s of the whole sequence.
TEST_F(SimScenarioTest, ClickOrKeySkipsTheLogosAndTheTitle) {
    for (const char* skip : {"click 400 300", "key space"}) {
        const std::string script = std::string("at 900 state {dir}/before.json\n") + "at 1000 " + skip +
                                   "\n"
                                   "at 1100 state {dir}/skipped.json\n"
                                   "at 5000 state {dir}/ready.json\n"
                                   "at 5010 quit\n";
        ASSERT_EQ(Run("skip", script), 0) << Output("skip");
        const JsonValue before = State("before.json")["board"]["load_screen"];
        EXPECT_FALSE(before["logos_done"].Bool()) << skip;
        const JsonValue skipped = State("skipped.json")["board"]["load_screen"];
        EXPECT_TRUE(skipped["logos_done"].Bool()) << skip;
        EXPECT_TRUE(skipped["intro_skipped"].Bool()) << skip;
        EXPECT_EQ(skipped["curtain_alpha"].Number(), 0.0) << skip;
        const JsonValue ready = State("ready.json")["board"]["load_screen"];
        EXPECT_TRUE(ready["loading_complete"].Bool()) << skip;
        EXPECT_TRUE(ready["continue_shown"].Bool()) << skip;
        EXPECT_FALSE(ready["continue_pressed"].Bool()) << "the skip must not press the button too: " << skip;
    }
}

// The start-up report gives the loading thread's own processor time apart
// from the whole process's, which also pays for drawing the load screen.
TEST_F(SimScenarioTest, StartupReportGivesTheLoadingWorkApart) {
    ASSERT_EQ(Run("startup", "", "--startup-report"), 0) << Output("startup");
    const std::string out = Output("startup");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        out, found, std::regex(R"(clickable after (\d+) ms \(cpu (\d+) ms\); the loading thread's cpu (\d+) ms)")))
        << out;
    const double processCpu = std::stod(found[2]), loadingCpu = std::stod(found[3]);
    EXPECT_GT(loadingCpu, 0.0) << out;
    EXPECT_LE(loadingCpu, processCpu) << out;
}

TEST_F(SimScenarioTest, SameSeedAndScriptGiveTheSameRun) {
    const std::string script =
        "at 500 move 100 100\n"
        "at 2500 click 400 300\n"
        "at 7000 key escape\n"
        "at 9000 screenshot {dir}/{name}.png\n"
        "at 9000 state {dir}/{name}.json\n"
        "at 9010 quit\n";
    ASSERT_EQ(Run("a", script), 0) << Output("a");
    ASSERT_EQ(Run("b", script), 0) << Output("b");
    const std::string pngA = ReadTextFile(dir / "a.png"), pngB = ReadTextFile(dir / "b.png");
    ASSERT_FALSE(pngA.empty());
    EXPECT_TRUE(pngA == pngB) << "screens differ";
    const std::string jsonA = ReadTextFile(dir / "a.json"), jsonB = ReadTextFile(dir / "b.json");
    ASSERT_FALSE(jsonA.empty());
    EXPECT_EQ(jsonA, jsonB);
}

TEST_F(SimScenarioTest, MalformedScriptIsRefusedWithItsLine) {
    EXPECT_NE(Run("bad", "at 100 click 1\n"), 0);
    EXPECT_NE(Output("bad").find("line 1"), std::string::npos) << Output("bad");
}

}  // namespace
