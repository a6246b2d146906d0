// Runs the simulator binary on the build folder's data pack, as scenario
// tests do: the load screen must fill its bar, offer the continue button and
// two runs of the same script must agree to the pixel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string; the tests turn that into a failed
// expectation or an assertion on emptiness.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SimScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the data pack every test here is skipped. SetUp then returns early, which leaves
        // dir empty, so TearDown deletes nothing.
        if (!fs::exists(fs::path(QORLU_BUILD_DIR) / "main.pak"))
            GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
        // The folder name includes the process id, so concurrent test processes never share files.
        // The remove_all clears anything an earlier process with the same id left behind.
        dir = fs::temp_directory_path() / ("qorlu-sim-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Runs the simulator with `script` in its own home folder; returns its exit status.
    int Run(const std::string& name, const std::string& script, const std::string& extra = {}) {
        const fs::path scriptPath = dir / (name + ".txt");
        std::ofstream(scriptPath) << script;
        // Each run gets a home folder of its own, so one run's saved profiles and settings cannot
        // leak into another.
        const fs::path home = dir / (name + "-home");
        // The seed is fixed at 7, which is what lets two runs of one script be compared byte for
        // byte. Each run's output goes to name.out, which failed assertions print.
        const std::string command = std::string(QORLU_SIM_TOOL) + " --seed 7 --data " + QORLU_BUILD_DIR +
                                    " --home " + home.string() + " --script " + scriptPath.string() + " " + extra +
                                    " > " + (dir / (name + ".out")).string() + " 2>&1";
        // Zero means the simulator ran the whole script and quit cleanly.
        return std::system(command.c_str());
    }

    fs::path dir;
};

// The logos, the opening curtain, the flash and the button frames take
// about 19 s of game time; loading runs beside them.
constexpr const char* kWaitForContinue =
    "at 3000 state {dir}/early.json\n"
    "at 24000 screenshot {dir}/{name}.png\n"
    "at 24000 state {dir}/{name}.json\n"
    "at 24010 quit\n";

// Replaces every placeholder; 5 and 6 are the lengths of "{dir}" and "{name}". For name "first",
// "{dir}/{name}.png" becomes the temp folder followed by "/first.png".
std::string Fill(std::string text, const fs::path& dir, const std::string& name) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, dir.string());
    for (size_t at; (at = text.find("{name}")) != std::string::npos;)
        text.replace(at, 6, name);
    return text;
}

TEST_F(SimScenarioTest, LoadScreenFillsTheBarAndOffersContinue) {
    ASSERT_EQ(Run("first", Fill(kWaitForContinue, dir, "first")), 0) << ReadFile(dir / "first.out");
    const std::string early = ReadFile(dir / "early.json");
    EXPECT_NE(early.find("\"kind\": \"load_screen\""), std::string::npos) << early;
    // At 3000 ms the logos still run, so the continue button is not offered yet.
    EXPECT_NE(early.find("\"continue_shown\": false"), std::string::npos) << early;
    EXPECT_NE(early.find("\"logos_done\": false"), std::string::npos) << early;

    const std::string state = ReadFile(dir / "first.json");
    EXPECT_NE(state.find("\"kind\": \"load_screen\""), std::string::npos) << state;
    // The trailing comma makes the match exact: 1 matches, but 10 or 1.5 do not.
    EXPECT_NE(state.find("\"progress\": 1,"), std::string::npos) << state;
    EXPECT_NE(state.find("\"loading_complete\": true"), std::string::npos) << state;
    EXPECT_NE(state.find("\"continue_shown\": true"), std::string::npos) << state;
    // The music path holds a backslash, which JSON writes as two, and each of those is doubled
    // again in the C++ literal.
    EXPECT_NE(state.find("\"main\": \"music\\\\menu_theme.ogg\""), std::string::npos) << state;
    EXPECT_TRUE(fs::file_size(dir / "first.png") > 0);
}

// Two separate processes with the same seed and the same input must produce identical screenshots
// and identical state dumps.
TEST_F(SimScenarioTest, SameSeedAndScriptGiveTheSameRun) {
    const std::string script =
        "at 500 move 100 100\n"
        "at 2500 click 400 300\n"
        "at 7000 key escape\n"
        "at 9000 screenshot {dir}/{name}.png\n"
        "at 9000 state {dir}/{name}.json\n"
        "at 9010 quit\n";
    ASSERT_EQ(Run("a", Fill(script, dir, "a")), 0) << ReadFile(dir / "a.out");
    ASSERT_EQ(Run("b", Fill(script, dir, "b")), 0) << ReadFile(dir / "b.out");
    const std::string pngA = ReadFile(dir / "a.png"), pngB = ReadFile(dir / "b.png");
    // Makes sure a screenshot was written, so two missing files cannot pass as equal.
    ASSERT_FALSE(pngA.empty());
    EXPECT_TRUE(pngA == pngB) << "screens differ";
    const std::string jsonA = ReadFile(dir / "a.json"), jsonB = ReadFile(dir / "b.json");
    ASSERT_FALSE(jsonA.empty());
    EXPECT_EQ(jsonA, jsonB);
}

TEST_F(SimScenarioTest, MalformedScriptIsRefusedWithItsLine) {
    // A click with only one coordinate is malformed. The run must fail and must name the offending
    // line in its output.
    EXPECT_NE(Run("bad", "at 100 click 1\n"), 0);
    EXPECT_NE(ReadFile(dir / "bad.out").find("line 1"), std::string::npos) << ReadFile(dir / "bad.out");
}

}  // namespace
