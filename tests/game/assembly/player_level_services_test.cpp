// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/player_level_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/app/board_kind.h"
#include "game/profiles/awards.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// The application's side: what the level asked of it. Anything recorded in
// the campaign's name counts as a fault.
class RecordingAppServices : public NullBoardServices {
public:
    // Answers 0 and "done" on purpose. The wrapper's 2 and "not done" then show it answers itself
    // and does not pass these calls through.
    int Difficulty() override { return 0; }
    bool IsLevelDone(int) override { return true; }
    // Each campaign-only call is written to the campaign list, so an empty list proves the
    // player-level services never reached them.
    bool OpenWinDialog(int, int, const PlayCounters&, ResultDialogActions*) override { return Campaign("win dialog"); }
    bool OpenBossWinDialog(int, int, ResultDialogActions*) override { return Campaign("boss win dialog"); }
    bool OpenLoseDialog(ResultDialogActions*) override { return Campaign("lose dialog"); }
    bool OpenBossLoseDialog(ResultDialogActions*) override { return Campaign("boss lose dialog"); }
    bool OpenSurvivalStats(const std::string&, int, int, ResultDialogActions*) override {
        return Campaign("survival table");
    }
    void RecordGameFinished() override { Campaign("hall of fame"); }
    void ShowLevelWon(int, bool) override { Campaign("map after a win"); }
    void ShowSurvivalResult(int, int) override { Campaign("menu's survival table"); }
    // Only the paths are kept, in order, so each way out can be checked by where it loads.
    void LoadBoard(const std::string& path) override { loaded.push_back(path); }
    // Echoing the id lets a title of "text 1812" show which text was asked for.
    std::wstring GetText(int id) override { return L"text " + std::to_wstring(id); }

    std::vector<std::string> campaign;
    std::vector<std::string> loaded;

private:
    // Answers true so the dialog overrides report that they opened.
    bool Campaign(const char* what) {
        campaign.push_back(what);
        return true;
    }
};

// A copy of what a result hook received, with boss set only for lose dialogs.
struct OpenedDialog {
    std::string kind;
    PlayerWin win;
    bool boss = false;
};

class PlayerLevelServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the array then holds the new folder's name.
        char pattern[] = "/tmp/qorlu-player-level-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        session = std::make_unique<WorkshopSession>(LevelLibrary::FolderIn(home));
        design.boardSize = BoardSize::Small;
        // Every sheet gets the same ball needs, and the same design is later used to find the
        // level's record in the results.
        for (LevelSheet& sheet : design.sheets) sheet.settings.needBalls = {{"red", 2}, {"green", 3}};
        ASSERT_EQ(session->Library().Save("map", design, false), LevelStoreResult::Saved);
        // Fields are name, file path, difficulty 2 and return path. Every way out below is
        // expected to lead to that return path.
        play = {"map", session->Library().PathOf("map"), 2, "data/my_levels.xml"};
        session->RequestPlay(play);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::unique_ptr<PlayerLevelServices> Services(const PlayerLevelPlay& levelPlay) {
        PlayerLevelHooks hooks;
        // The hook reads the member when called, so changing seconds between calls changes the
        // next win's time.
        hooks.playSeconds = [this] { return seconds; };
        hooks.openWinDialog = [this](const PlayerWin& win, ResultDialogActions*) {
            opened.push_back({"win", win, false});
            return true;
        };
        hooks.openLoseDialog = [this](bool boss, ResultDialogActions*) {
            opened.push_back({"lose", {}, boss});
            return true;
        };
        hooks.openMenu = [this](OptionsDialogActions*, bool, const std::string& returnPath) {
            menuWayBack = returnPath;
            return true;
        };
        return std::make_unique<PlayerLevelServices>(app, *session, levelPlay, hooks);
    }

    // Reads the results file fresh each time, so it shows what was actually written. Gives nullopt
    // when the level has no record or none for that difficulty.
    std::optional<LevelBest> BestOnDisk(int difficulty) const {
        LevelResults results(session->Library().ResultsPath());
        results.Load();
        const LevelRecord* record = results.Find("map", design);
        return record ? record->best[difficulty] : std::nullopt;
    }

    std::string home;
    std::unique_ptr<WorkshopSession> session;
    LevelDesign design;
    PlayerLevelPlay play;
    RecordingAppServices app;
    // The fraction shows the dialog gets whole seconds (42) while the stored best keeps 42.75.
    float seconds = 42.75f;
    std::vector<OpenedDialog> opened;
    std::string menuWayBack;
};

TEST_F(PlayerLevelServicesTest, PlaysTheChosenDifficultyAndKnowsNoCampaignLevel) {
    auto services = Services(play);
    EXPECT_EQ(services->Difficulty(), 2);
    // Both indices report false, even though the app behind answers true for any level.
    EXPECT_FALSE(services->IsLevelDone(0));
    EXPECT_FALSE(services->IsLevelDone(3));
}

TEST_F(PlayerLevelServicesTest, AWinIsKeptInTheLevelsResultsAndNothingOfTheCampaign) {
    auto services = Services(play);
    PlayCounters counters;
    counters.lives = 3;
    EXPECT_TRUE(services->OpenWinDialog(7, 900, counters, nullptr));
    services->RecordGameFinished();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, "win");
    EXPECT_EQ(opened[0].win.score, 900);
    // 42.75 is cut to 42 for the dialog.
    EXPECT_EQ(opened[0].win.seconds, 42);
    EXPECT_TRUE(opened[0].win.newBest);
    EXPECT_EQ(BestOnDisk(2), (LevelBest{900, 42.75f}));
    // Only the played difficulty, 2, gets a best.
    EXPECT_EQ(BestOnDisk(0), std::nullopt);

    // A lower score is no new best and leaves the best as it was; a boss
    // level's win keeps no score.
    seconds = 20;
    // 500 is below 900, so it is no new best. The boss win after it carries score 0.
    EXPECT_TRUE(services->OpenWinDialog(7, 500, counters, nullptr));
    EXPECT_TRUE(services->OpenBossWinDialog(7, 1, nullptr));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_FALSE(opened[1].win.newBest);
    EXPECT_FALSE(opened[2].win.newBest);
    EXPECT_EQ(opened[2].win.score, 0);
    EXPECT_EQ(BestOnDisk(2), (LevelBest{900, 42.75f}));
    // Google Test evaluates the streamed message only on failure, so front() is read only when the
    // list is not empty.
    EXPECT_TRUE(app.campaign.empty()) << app.campaign.front();
}

TEST_F(PlayerLevelServicesTest, TheWorkshopsUnsavedLevelKeepsNoResults) {
    PlayerLevelPlay unsaved = play;
    unsaved.name.clear();
    auto services = Services(unsaved);
    // With no name, the win still opens the dialog, but nothing is recorded and no results file is
    // created.
    EXPECT_TRUE(services->OpenWinDialog(0, 900, PlayCounters{}, nullptr));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].win.newBest);
    EXPECT_FALSE(std::filesystem::exists(session->Library().ResultsPath()));
}

TEST_F(PlayerLevelServicesTest, LostLevelsOpenThePlayersLoseDialogs) {
    auto services = Services(play);
    EXPECT_TRUE(services->OpenLoseDialog(nullptr));
    EXPECT_TRUE(services->OpenBossLoseDialog(nullptr));
    // Player levels have no survival table, so this answers false and opens no hook.
    EXPECT_FALSE(services->OpenSurvivalStats("big", 10, 10, nullptr));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_FALSE(opened[0].boss);
    EXPECT_TRUE(opened[1].boss);
    EXPECT_TRUE(app.campaign.empty()) << app.campaign.front();
}

// Every way out leads back where the player came from, as the menu's way
// back and the result dialogs' Back say; the menu's main menu button leads
// to the main menu, as it says.
TEST_F(PlayerLevelServicesTest, EveryWayOutLeadsWhereItsButtonSays) {
    // Each way is a call on the services, paired with the single path the app must then be asked
    // to load.
    const struct {
        const char* way;
        std::function<void(BoardServices&)> leave;
        const char* to;
    } ways[] = {
        {"in-level menu: the way back", [](BoardServices& s) { s.LoadBoard(kMapPath); }, "data/my_levels.xml"},
        {"in-level menu: main menu", [](BoardServices& s) { s.LoadBoard(kMainMenuPath); }, kMainMenuPath},
        {"end of the campaign", [](BoardServices& s) { s.LoadBoard(kEndStoryPath); }, "data/my_levels.xml"},
        {"end of a won level", [](BoardServices& s) { s.ShowLevelWon(0, true); }, "data/my_levels.xml"},
        {"end of a survival game", [](BoardServices& s) { s.ShowSurvivalResult(100, 60); }, "data/my_levels.xml"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way out clears the session's play, so it is requested again before each way is
        // tried.
        session->RequestPlay(play);
        app.loaded.clear();
        auto services = Services(play);
        way.leave(*services);
        EXPECT_EQ(app.loaded, std::vector<std::string>{way.to});
        // Leaving removes the play for this file from the session.
        EXPECT_EQ(session->PlayFor(play.file), nullptr);
    }
    EXPECT_TRUE(app.campaign.empty()) << app.campaign.front();
}

TEST_F(PlayerLevelServicesTest, TheInLevelMenuIsToldWhereItsWayBackLeads) {
    for (const char* from : {kWorkshopPath, kMyLevelsPath}) {
        PlayerLevelPlay started = play;
        started.returnPath = from;
        menuWayBack.clear();
        // The play's return path goes to the menu hook unchanged, whichever of the two places it
        // names.
        EXPECT_TRUE(Services(started)->OpenOptionsDialog(nullptr, false));
        EXPECT_EQ(menuWayBack, from);
    }
}

// The side panel's name: the level's own, or for the workshop's level not
// saved yet the game's word for that.
TEST_F(PlayerLevelServicesTest, TheLevelIsTitledByItsName) {
    EXPECT_EQ(Services(play)->LevelTitle(), L"map");
    PlayerLevelPlay unsaved = play;
    unsaved.name.clear();
    // An empty name falls back to text 1812 from the app.
    EXPECT_EQ(Services(unsaved)->LevelTitle(), L"text 1812");
    // The app's own answer is empty, so the title comes from the wrapper alone.
    EXPECT_TRUE(app.LevelTitle().empty()) << "a campaign level has no title";
}

TEST_F(PlayerLevelServicesTest, RestartPlaysTheSameLevelAgain) {
    auto services = Services(play);
    // Even with the play gone from the session, the level's own path plays it.
    session->ClearPlay();
    // Loading the level's own file requests its play again, with the same difficulty and return
    // path.
    services->LoadBoard(play.file);
    EXPECT_EQ(app.loaded, std::vector<std::string>{play.file});
    ASSERT_NE(session->PlayFor(play.file), nullptr);
    EXPECT_EQ(*session->PlayFor(play.file), play);
}

TEST_F(PlayerLevelServicesTest, LeavingKeepsAPlayRequestedSince) {
    auto services = Services(play);
    PlayerLevelPlay other = play;
    other.difficulty = 0;
    // A later request for the same file replaces the one these services were made with.
    session->RequestPlay(other);
    // Going back to the map does not clear a play requested after the services were created,
    // unlike the plain ways out above, so the newer difficulty 0 survives.
    services->LoadBoard(kMapPath);
    ASSERT_NE(session->PlayFor(play.file), nullptr);
    EXPECT_EQ(session->PlayFor(play.file)->difficulty, 0);
}

}  // namespace
}  // namespace Qorlu
