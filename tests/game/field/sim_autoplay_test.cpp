// SPDX-License-Identifier: GPL-3.0-or-later
// Levels of the data pack won by the simulator's automatic player through
// mouse clicks alone (no developer key): the baskets fill, the win dialog
// opens with the level's score, and the profile keeps the score and the
// medals; the same seed plays the same game.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

struct Case {
    int level;
    int difficulty;
    const char* why;
};

// One level of each board size, early to late, normal to hard.
const Case kCases[] = {
    {1, 1, "the tutorial level, which its script leads to the end"},
    {2, 1, "small board, the first level after the tutorial"},
    {16, 1, "medium board, mid campaign, keys and locks"},
    {32, 2, "big board, late campaign on hard"},
};

class SimAutoplayTest : public SimSession {
protected:
    // Plays the level to its result; the state at the run's end goes to
    // "<name>.json".
    void Autoplay(const std::string& name, int level, int difficulty) {
        const std::string extra = "--level data/levels/level_" + std::to_string(level) + ".xml --difficulty " +
                                  std::to_string(difficulty) + " --autoplay --seconds 900 --draw-every 0 --state " +
                                  (dir / (name + ".json")).string();
        ASSERT_EQ(Run(name, "", extra), 0) << Output(name);
    }

    std::string ProfilesFile(const std::string& name) const {
        return ReadTextFile(Home(name) / "data" / "Qorlu" / "profiles.xml");
    }
};

TEST_F(SimAutoplayTest, WinsLevelsByClicksAndTheProfileKeepsTheWin) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string name = "level" + std::to_string(c.level);
        Autoplay(name, c.level, c.difficulty);
        EXPECT_NE(Output(name).find(": won after"), std::string::npos) << Output(name);

        const JsonValue state = State(name + ".json");
        const JsonValue level = LevelOf(state);
        ASSERT_FALSE(level.IsNull()) << Output(name);
        EXPECT_TRUE(level["won"].Bool());
        EXPECT_FALSE(level["lost"].Bool());
        EXPECT_GE(level["lives"].Int(), 0);
        for (const JsonValue& colour : level["basketOrder"].Items())
            EXPECT_GE(level["collected"][colour.String()].Int(), level["needed"][colour.String()].Int())
                << colour.String();

        // The win dialog of this level shows the board's score.
        bool winOpen = false;
        for (const JsonValue& id : state["dialogs"].Items()) winOpen |= id.Int() == kDialogWin;
        EXPECT_TRUE(winOpen);
        const JsonValue win = state["dialog_states"][std::to_string(kDialogWin)];
        EXPECT_EQ(win["level"].Int(), c.level);
        const long score = long(level["score"].Int());
        EXPECT_GT(score, 0);
        EXPECT_EQ(win["score"].Int(), score);

        // Won by play, not by the developer's key.
        EXPECT_NE(state["profile"]["active"].String(), "qorlute");

        // The profile on disk holds the level's score, a medal and the
        // completion mark.
        const std::string profiles = ProfilesFile(name);
        std::smatch entry;
        const std::regex levelEntry("<level_" + std::to_string(c.level) + " ([^>]*)/>");
        ASSERT_TRUE(std::regex_search(profiles, entry, levelEntry)) << profiles;
        const std::string attributes = entry[1];
        EXPECT_NE(attributes.find("level_scores=\"" + std::to_string(score) + "\""), std::string::npos) << attributes;
        EXPECT_NE(attributes.find("award_level_"), std::string::npos) << attributes;
        EXPECT_NE(attributes.find("level_complete_flag"), std::string::npos) << attributes;
    }
}

// A lost level's line tells the truth: no life left, the three of the
// level's start lost (the idle player collects no coin), and the
// difficulty the level was read at, a new player's normal, when none was
// asked for.
TEST_F(SimAutoplayTest, ALostLevelTellsItsLivesAndDifficulty) {
    ASSERT_EQ(Run("lost", "", "--level data/levels/level_2.xml --autoplay --skill idle --seconds 900 --draw-every 0"),
              0)
        << Output("lost");
    const std::string out = Output("lost");
    std::smatch m;
    const std::regex line(
        R"(autoplay \S+ difficulty (-?\d+): lost after [0-9.]+ s, lives (-?\d+), lives lost (-?\d+))");
    ASSERT_TRUE(std::regex_search(out, m, line)) << out;
    EXPECT_EQ(m[1], "1") << out;
    EXPECT_EQ(m[2], "0") << out;
    EXPECT_EQ(m[3], "3") << out;
}

// The result line and the whole board at the end, clicks, balls and
// bricks included, repeat exactly.
TEST_F(SimAutoplayTest, TheSameSeedPlaysTheSameGame) {
    Autoplay("first", 2, 1);
    Autoplay("again", 2, 1);
    const auto resultLine = [this](const std::string& name) {
        const std::string out = Output(name);
        const size_t at = out.find("autoplay ");
        return at == std::string::npos ? std::string() : out.substr(at);
    };
    EXPECT_FALSE(resultLine("first").empty()) << Output("first");
    EXPECT_EQ(resultLine("first"), resultLine("again"));
    const auto board = [this](const std::string& name) {
        const std::string text = ReadTextFile(dir / (name + ".json"));
        const size_t at = text.find("\"board\"");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    EXPECT_FALSE(board("first").empty());
    EXPECT_EQ(board("first"), board("again"));
}

}  // namespace
