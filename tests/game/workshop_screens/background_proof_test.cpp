// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/background_proof.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named with the process id under the system temp directory, cleared
// before the test and removed after it.
class BackgroundProofTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qorlu-background-proof-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A stand-in for the simulator: a shell script with `body`, which may
    // use $args, the file it leaves its arguments in, one a line.
    std::string FakeSimulator(const fs::path& at, const std::string& body) const {
        // The script writes each argument it receives on its own line into the args file and then
        // runs body. chmod 0755 makes the script runnable as a program.
        fs::create_directories(at.parent_path());
        std::ofstream(at) << "#!/bin/sh\nargs='" << (folder / "args").string()
                          << "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$args\"\n"
                          << body << "\n";
        chmod(at.c_str(), 0755);
        return at.string();
    }

    // Polls as the board does, once per 10 ms update, until it ends.
    static BackgroundProof::Outcome RunToEnd(BackgroundProof& proof, float* fractionSeenMidway = nullptr) {
        // Poll is called until it stops returning Running, with 10 ms sleeps between calls. After
        // 20 s the loop gives up, and Running is returned. The last Fraction seen strictly between
        // 0 and 1 is kept, so a test can tell that progress showed while the run was going.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        BackgroundProof::Outcome outcome = proof.Poll();
        while (outcome == BackgroundProof::Outcome::Running && std::chrono::steady_clock::now() < deadline) {
            if (fractionSeenMidway && proof.Fraction() > 0.0f && proof.Fraction() < 1.0f)
                *fractionSeenMidway = proof.Fraction();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            outcome = proof.Poll();
        }
        return outcome;
    }

    fs::path folder;
};

// FindSimulator looks beside the given games folder and, from there, in ../lib/games/qorlu. It
// returns an empty string when neither place holds the simulator. A file beside the game that is
// not executable is passed over, but once chmod makes it executable it is preferred to the
// installed one.
TEST_F(BackgroundProofTest, TheSimulatorIsFoundBesideTheGameOrAmongItsInstalledHelpers) {
    const fs::path games = folder / "games";
    fs::create_directories(games);
    EXPECT_EQ(FindSimulator(games.string()), "");
    // Installed: the helpers folder as the install rules lay it out.
    const fs::path installed = folder / "lib" / "games" / "qorlu" / kSimulatorName;
    FakeSimulator(installed, "exit 0");
    // fs::equivalent compares the files the paths lead to, not how the paths are spelled.
    EXPECT_TRUE(fs::equivalent(FindSimulator(games.string()), installed));
    // One that cannot run is not taken.
    const fs::path beside = games / kSimulatorName;
    std::ofstream(beside) << "not a program\n";
    EXPECT_TRUE(fs::equivalent(FindSimulator(games.string()), installed));
    chmod(beside.c_str(), 0755);
    EXPECT_EQ(FindSimulator(games.string()), beside.string());
}

TEST_F(BackgroundProofTest, ProgressMovesAndTheVerdictComesWithTheLevelItPlaysLike) {
    // The script reports 1/3, 2/3 and 3/3 with pauses in between, so polling sees a fraction
    // partway. The last line is printed without a newline, and its verdict must still be read when
    // output ends.
    const std::string simulator = FakeSimulator(folder / "sim",
                                                "echo 'progress 1/3'; sleep 0.3; echo 'progress 2/3'; sleep 0.3\n"
                                                "echo 'progress 3/3'; echo 'plays like: campaign level 7'\n"
                                                "printf 'proven: an expert run won (0.6 s, 2 processes)'");
    std::string error;
    // A level name a shell would make much of reaches the simulator as it is.
    const std::string level = (folder / "it's a \"level\"; $(rm -rf x) `id`.xml").string();
    auto proof = BackgroundProof::Start(simulator, level, 2, "/data pack", error);
    ASSERT_TRUE(proof) << error;
    float midway = 0.0f;
    EXPECT_EQ(RunToEnd(*proof, &midway), BackgroundProof::Outcome::Verdict);
    EXPECT_GT(midway, 0.0f);
    EXPECT_EQ(proof->RunsDone(), 3);
    EXPECT_EQ(*proof->Verdict(), (LevelProof{true, 7}));
    std::ifstream args(folder / "args");
    std::string text((std::istreambuf_iterator<char>(args)), std::istreambuf_iterator<char>());
    // The expected arguments are, in order, --verify-level and the path, --difficulty and the
    // number, then --data and the data folder with its space intact.
    EXPECT_EQ(text, "--verify-level\n" + level + "\n--difficulty\n2\n--data\n/data pack\n");
}

TEST_F(BackgroundProofTest, AnUnwinnableLevelIsMarkedUnproven) {
    // The script exits with status 1 after its UNPROVEN line, yet the outcome is still Verdict
    // with {false, 0}. A verdict line counts for more than the exit status.
    const std::string simulator = FakeSimulator(
        folder / "sim", "echo 'progress 9/9'; echo 'UNPROVEN: no expert run won (3.0 s, 2 processes)'; exit 1");
    std::string error;
    auto proof = BackgroundProof::Start(simulator, "level.xml", 1, "data", error);
    ASSERT_TRUE(proof) << error;
    EXPECT_EQ(RunToEnd(*proof), BackgroundProof::Outcome::Verdict);
    EXPECT_EQ(*proof->Verdict(), (LevelProof{false, 0}));
}

// With no verdict the outcome is Failed. Reason is the simulator's last line, which here is read
// from stderr. Otherwise Reason is "the simulator ended with status N", where N is -1 for a run
// killed by a signal, even one that had already shown progress.
TEST_F(BackgroundProofTest, NoVerdictIsAFailureWithTheSimulatorsReason) {
    struct Case {
        const char* body;
        const char* reason;
    };
    for (const Case& c : {Case{"echo 'level.xml:2: not a level file: broken XML' >&2; exit 2",
                               "level.xml:2: not a level file: broken XML"},
                          Case{"exit 3", "the simulator ended with status 3"},
                          Case{"echo 'progress 4/9'; kill -9 $$", "the simulator ended with status -1"}}) {
        const std::string simulator = FakeSimulator(folder / "sim", c.body);
        std::string error;
        auto proof = BackgroundProof::Start(simulator, "level.xml", 1, "data", error);
        ASSERT_TRUE(proof) << error;
        EXPECT_EQ(RunToEnd(*proof), BackgroundProof::Outcome::Failed) << c.body;
        EXPECT_EQ(proof->Reason(), c.reason);
    }
}

TEST_F(BackgroundProofTest, AMissingSimulatorIsNamed) {
    std::string error;
    // Start returns empty for a path where no program exists, and the error text names that path.
    EXPECT_FALSE(BackgroundProof::Start((folder / "no-sim").string(), "level.xml", 1, "data", error));
    EXPECT_NE(error.find("no-sim"), std::string::npos) << error;
}

}  // namespace
}  // namespace Qorlu
