// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/widgets/button_widget.h"
#include "game/app/board_kind.h"
#include "game/gamedata/game_texts.h"
#include "game/screens/hall_of_fame_board.h"
#include "game/screens/hall_of_fame_rows.h"
#include "game/screens/hall_of_fame_tutorial.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

// At 3 pixels per update the panel travels 600 pixels in 200 updates, after which Arrive expects
// an offset of 0.
constexpr int kEntering = 200;  // 600 pixels at 3 per update

// The game on the headless backend, run from a folder holding the hall of
// fame's dialog file: two pages of 60 and 30 characters.
class HallOfFameTest : public GameAppTest {
protected:
    // Moves the working directory into the temporary folder so the relative
    // CHallOfFameTutorial::kPath resolves there. It then writes a dialog file whose two pages name
    // text ids 170 and 171, and gives those ids the first 60 and the first 30 characters of the
    // sentence.
    HallOfFameTest() : previousFolder(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
        std::filesystem::create_directories("data/dialogs");
        std::ofstream(CHallOfFameTutorial::kPath) << "<dialog><page text=\"170\"/><page text=\"171\"/></dialog>";
        const std::wstring text = L"This is the Hall of Fame where the ten best players are written down";
        app->Texts().Parse(L"170 " + text.substr(0, 60) + L"\n171 " + text.substr(0, 30) + L"\n");
        app->SetLastScreen(LastScreen::Menu);
    }
    // Deletes every board still held, then restores the working directory before the base
    // destructor removes the folder.
    ~HallOfFameTest() override {
        for (CHallOfFameBoard* board : boards) {
            app->GetWidgetManager()->RemoveChild(board);
            delete board;
        }
        std::filesystem::current_path(previousFolder);
    }
    // The board is owned through `boards` until Dismiss or the destructor deletes it.
    CHallOfFameBoard* Show() {
        boards.push_back(new CHallOfFameBoard(kHallOfFamePath));
        app->GetWidgetManager()->AddChild(boards.back());
        return boards.back();
    }
    // Erasing the pointer from `boards` keeps the destructor from deleting the board a second
    // time.
    void Dismiss(CHallOfFameBoard* board) {
        app->GetWidgetManager()->RemoveChild(board);
        std::erase(boards, board);
        delete board;
    }
    // A new player who finishes the campaign with these totals: the entry
    // joins the hall of fame and becomes the newest.
    void Finish(const wchar_t* name, int scores, int gold = 0, int silver = 0, int bronze = 0) {
        Profiles().AddProfile(name);
        Profiles().AddMedal("1", "level_complete_flag");
        Profiles().SetLevelScore(1, scores);
        // Medal ids 10, 20 and 30 onward keep every medal distinct, so each one counts toward the
        // totals.
        for (int i = 0; i < gold; ++i) Profiles().AddMedal(std::to_string(10 + i), "award_level_gold");
        for (int i = 0; i < silver; ++i) Profiles().AddMedal(std::to_string(20 + i), "award_level_silver");
        for (int i = 0; i < bronze; ++i) Profiles().AddMedal(std::to_string(30 + i), "award_level_bronze");
        Profiles().AddHallOfFameEntry();
    }
    void Arrive(CHallOfFameBoard* board) {
        Step(kEntering);
        ASSERT_EQ(board->PanelOffset(), 0.0f);
    }
    // The melody is playing only if it is known (a non-negative id) and is the current track.
    bool MelodyPlaying() const {
        const int id = app->Music().IdOf(CHallOfFameBoard::kMelody);
        return id >= 0 && app->Music().Current() == id;
    }

    std::filesystem::path previousFolder;
    std::vector<CHallOfFameBoard*> boards;
};

// Each visit adds an entry and checks, one update after showing while the panel is still above its
// place, that the newest entry's row is highlighted. By the last visit, Eve through Jon hold rows
// 0 to 5, ahead of Ann, Cid, Bob and Dan, which fills the ten, and Kim's 100 has no row.
TEST_F(HallOfFameTest, NewestEntrysRowIsHighlightedWhileThePanelComesDown) {
    struct Visit {
        const wchar_t* name;
        int scores;
        int row;
    };
    const Visit visits[] = {
        {L"Ann", 900, 0},  {L"Bob", 500, 1},  {L"Cid", 700, 1},  // between the two
        {L"Dan", 500, 3},                                        // after the older entry with the same scores
        {L"Eve", 2000, 0}, {L"Fay", 1900, 1}, {L"Gus", 1800, 2}, {L"Hal", 1700, 3},
        {L"Ida", 1600, 4}, {L"Jon", 1500, 5}, {L"Kim", 100, -1},  // the eleventh and lowest never makes the ten
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(testing::Message() << "newest " << v.name);
        Finish(v.name, v.scores);
        CHallOfFameBoard* board = Show();
        Step();
        EXPECT_LT(board->PanelOffset(), 0.0f);
        EXPECT_EQ(board->HighlightedRow(), v.row);
        Dismiss(board);
    }
    ASSERT_EQ(Profiles().HallOfFame().size(), 10u);
    // Ranks shown are one-based, so row 3 reads "4. Hal".
    EXPECT_EQ(HallOfFameRows::RankAndName(3, Profiles().HallOfFame()[3]), L"4. Hal");
}

TEST_F(HallOfFameTest, NewestRowSparklesCharacterByCharacterOnceThePanelHasArrived) {
    app->SetLastScreen(LastScreen::Game);
    // Cid's 700 ranks behind Ann's 900, so Cid's row is the second one, "2. Cid", with medal
    // counts 1, 0 and 3.
    Finish(L"Ann", 900, 2, 1, 0);
    Finish(L"Cid", 700, 1, 0, 3);
    CHallOfFameBoard* board = Show();
    Step(kEntering - 1);
    EXPECT_TRUE(board->Sparkle().Records().empty()) << "nothing before the panel is down";
    Step();
    ASSERT_EQ(board->PanelOffset(), 0.0f);

    // "2. Cid", the scores, then gold, silver and bronze, each character
    // on the row's baseline.
    const std::vector<RowSparkle::Record>& records = board->Sparkle().Records();
    std::wstring characters;
    for (const RowSparkle::Record& r : records) {
        characters += r.text;
        EXPECT_FLOAT_EQ(r.y, 184.0f);
    }
    // Six characters of "2. Cid", three of "700" and the three medal counts make 12 records.
    EXPECT_EQ(characters, L"2. Cid700103");
    ASSERT_EQ(records.size(), 12u);
    // Without the data pack the font has no widths: every text starts at its place.
    EXPECT_FLOAT_EQ(records[0].x, 108.0f);
    EXPECT_FLOAT_EQ(records[6].x, 350.0f);
    EXPECT_FLOAT_EQ(records[9].x, 545.0f);
    EXPECT_FLOAT_EQ(records[10].x, 618.0f);
    EXPECT_FLOAT_EQ(records[11].x, 692.0f);

    // Updates since the arrival (which counts), record, phase, direction.
    struct Phase {
        int updates;
        size_t record;
        float phase;
        int direction;
    };
    const Phase phases[] = {
        {1, 0, 0.03f, 1},   {1, 1, -0.27f, 1},  {10, 1, 0.0f, 1},    {33, 0, 0.99f, 1},
        {34, 0, 1.02f, -1}, {40, 0, 0.84f, -1}, {100, 11, -0.3f, 1},
    };
    // The arrival update already counts as the first, so the loop starts at 1.
    int done = 1;
    // The rows encode the rule: each record starts 10 updates after the one before and its phase
    // grows by 0.03 per update. Record 1 reads 0.03 − 0.30 = −0.27 at update 1, and record 11
    // reads 3.0 − 3.3 = −0.3 at update 100. Record 0 passes 1 at update 34 (1.02), turns, and
    // falls to 0.84 by update 40.
    for (const Phase& p : phases) {
        SCOPED_TRACE(testing::Message() << p.updates << " updates, record " << p.record);
        Step(p.updates - done);
        done = p.updates;
        EXPECT_NEAR(records[p.record].phase, p.phase, 1e-3);
        EXPECT_EQ(records[p.record].direction, p.direction);
    }

    Dismiss(board);
    // A second showing brings neither sparkle nor highlight, because the newest row is celebrated
    // only once.
    CHallOfFameBoard* again = Show();
    Step(kEntering + 5);
    EXPECT_TRUE(again->Sparkle().Records().empty()) << "the newest row sparkles only once";
    EXPECT_EQ(again->HighlightedRow(), -1);
}

// The screens as a player goes through them: the application notes the
// last of the main menu and a level whatever the boards themselves do.
TEST_F(HallOfFameTest, HallOfFameKnowsWhetherThePlayerCameFromALevelOrTheMenu) {
    AddPlayers({L"Ann"});
    Profiles().SetActiveUser(L"Ann");
    const struct {
        std::vector<std::string> road;
        bool melody;
    } roads[] = {
        {{kMainMenuPath}, false},
        {{kMainMenuPath, LevelPath(35), kEndStoryPath}, true},
        {{kMainMenuPath, LevelPath(35), kMainMenuPath}, false},
    };
    // Each road loads its boards in order before the hall of fame. Only the road ending in the end
    // story leaves the last screen as Game and starts the melody; returning to the main menu after
    // a level sets it back to Menu.
    for (const auto& r : roads) {
        SCOPED_TRACE(testing::Message() << "through " << r.road.size() << " screens, last " << r.road.back());
        for (const std::string& path : r.road) app->LoadBoard(path, false);
        auto* hall = dynamic_cast<CHallOfFameBoard*>(app->LoadBoard(kHallOfFamePath, false));
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(MelodyPlaying(), r.melody);
        EXPECT_EQ(app->LastScreenShown(), r.melody ? LastScreen::Game : LastScreen::Menu);
    }
}

TEST_F(HallOfFameTest, MelodyPlaysOnlyWhenReachedFromTheEndStory) {
    // The constructor left the last screen at Menu.
    Show();
    EXPECT_FALSE(MelodyPlaying()) << "from the main menu";
    app->SetLastScreen(LastScreen::Game);
    Show();
    EXPECT_TRUE(MelodyPlaying()) << "after the end story";
}

// The explanation is offered the first time each player arrives from the menu. A visit from the
// game neither offers it nor uses up the offer, so Bob still gets it afterward. The mark is stored
// when the board is shown, before the panel arrives.
TEST_F(HallOfFameTest, ExplanationIsOfferedOnceToEachPlayerComingFromTheMenu) {
    struct Visit {
        const wchar_t* player;
        LastScreen from;
        bool offered;
    };
    const Visit visits[] = {
        {L"Ann", LastScreen::Menu, true}, {L"Ann", LastScreen::Menu, false}, {L"Bob", LastScreen::Game, false},
        {L"Bob", LastScreen::Menu, true}, {L"Ann", LastScreen::Menu, false}, {L"Bob", LastScreen::Menu, false},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(testing::Message() << "player " << v.player << " from "
                                        << (v.from == LastScreen::Menu ? "menu" : "game"));
        if (!Profiles().NameExists(v.player)) Profiles().AddProfile(v.player);
        Profiles().SetActiveUser(v.player);
        app->SetLastScreen(v.from);
        CHallOfFameBoard* board = Show();
        EXPECT_EQ(board->IsTutorialOffered(), v.offered);
        Arrive(board);
        EXPECT_EQ(board->Tutorial() != nullptr, v.offered);
        if (v.offered) {
            EXPECT_TRUE(Profiles().HasMedal(-1, CHallOfFameBoard::kTutorialMark)) << "remembered at once";
        }
        Dismiss(board);
    }
}

// The explanation takes two clicks per page, one to finish the typing and one to turn. While it is
// up it also takes the back button, and when it closes the screen's darkening falls back to 0
// within 50 updates.
TEST_F(HallOfFameTest, ExplanationTakesTheClicksDarkensTheScreenAndGoesAway) {
    Profiles().AddProfile(L"Ann");
    CHallOfFameBoard* board = Show();
    Arrive(board);
    CHallOfFameTutorial* tutorial = board->Tutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->PageCount(), 2);

    // 150 updates after arrival, the darkening and the explanation's alpha are both at full while
    // the first page is still typing.
    Step(150);
    EXPECT_EQ(board->Darkening(), CHallOfFameBoard::kDarkeningMax);
    EXPECT_EQ(tutorial->Alpha(), 255.0f);
    EXPECT_TRUE(tutorial->IsTyping()) << "half a second into the first page";

    board->OnMouseDown(400, 300, 0, 1);
    EXPECT_EQ(tutorial->PageIndex(), 0) << "the first click completes the page";
    // Completing the page moves the explanation's clock to 2.0.
    EXPECT_FLOAT_EQ(tutorial->Clock(), 2.0f);
    Step();
    EXPECT_FALSE(tutorial->IsTyping());
    board->OnMouseDown(400, 300, 0, 1);
    Step();
    EXPECT_EQ(tutorial->PageIndex(), 1) << "the second turns it";

    // The back button is the explanation's too while it is up.
    board->OnButtonRelease(CHallOfFameBoard::kBackButton);
    EXPECT_FALSE(board->IsLeaving());
    EXPECT_FLOAT_EQ(tutorial->Clock(), 1.0f);
    board->OnMouseDown(400, 300, 0, 1);
    Step();
    EXPECT_TRUE(tutorial->IsClosing()) << "a turn after the last page closes it";

    // Gives the closing explanation up to 100 updates to go away.
    for (int n = 0; n < 100 && board->Tutorial(); ++n) Step();
    EXPECT_EQ(board->Tutorial(), nullptr);
    const float darkening = board->Darkening();
    EXPECT_LT(darkening, CHallOfFameBoard::kDarkeningMax);
    Step(50);
    EXPECT_EQ(board->Darkening(), 0.0f);
}

// Coming from the game, the back button sends the panel up with a speed that grows by 0.04 per
// update. Ten updates cover 0.04 × (1 + … + 10) = 0.04 × 55 = 2.2 pixels. The button rides with
// the panel, and the main menu loads only after the panel has reached kHidden.
TEST_F(HallOfFameTest, BackButtonSendsThePanelUpAndLeadsToTheMainMenu) {
    app->SetLastScreen(LastScreen::Game);
    CHallOfFameBoard* board = Show();
    Arrive(board);
    EXPECT_EQ(board->BackButton()->y, CHallOfFameBoard::kBackButtonY);
    board->OnButtonRelease(CHallOfFameBoard::kBackButton);
    ASSERT_TRUE(board->IsLeaving());
    Step(10);
    EXPECT_NEAR(board->PanelOffset(), -0.04f * 55, 1e-3) << "speeding up by 0.04 per update";
    EXPECT_EQ(board->BackButton()->y, int(board->PanelOffset()) + CHallOfFameBoard::kBackButtonY);
    Step(200);
    EXPECT_GT(board->PanelOffset(), CHallOfFameBoard::kHidden);
    // Allows up to 1000 updates for the main menu board to take over.
    for (int n = 0; n < 1000 && app->CurrentBoard()->GetKind() != BoardKind::MainMenu; ++n) Step();
    EXPECT_EQ(board->PanelOffset(), CHallOfFameBoard::kHidden);
    EXPECT_EQ(app->CurrentBoard()->GetKind(), BoardKind::MainMenu);
}

}  // namespace
}  // namespace Qorlu
