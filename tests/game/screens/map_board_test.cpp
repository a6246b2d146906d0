// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_board.h"

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "game/app/board_kind.h"
#include "game/app/json_writer.h"
#include "game/app/screen_fade.h"
#include "game/screens/options_dialog.h"
#include "game/screens/replay_dialog.h"
#include "tests/game/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

// Build is followed by this fade from black, and an arrival set up by ShowLevelWon waits for it:
// at kFadeInUpdates - 1 it is still fading in, and on the next update it plays.
constexpr int kFadeInUpdates = 128;  // the new board's fade from black

// Five markers in a row, 100 pixels apart.
std::vector<MapSetting> RowOfMarkers(int count = 5) {
    std::vector<MapSetting> markers;
    // Level n sits at (100 n, 300), for example level 2 at (200, 300); PointAt and the pixel
    // numbers in the tests below all rely on this layout.
    for (int level = 1; level <= count; ++level)
        markers.push_back({"level_" + std::to_string(level) + ".xml", level, 100.0f * float(level), 300.0f});
    return markers;
}

class MapBoardTest : public CampaignTest {
protected:
    // The fixture saved the settings' markers before this runs and puts them back in its
    // destructor, so each test starts from the same row.
    MapBoardTest() { GetGameSettings().mapSettings = RowOfMarkers(); }
    ~MapBoardTest() override {
        // The map is taken out of the widget manager before it is deleted, the same order
        // ArrowHiddenOnceTheLastLevelIsDone uses when it builds a second map.
        if (map) {
            app->GetWidgetManager()->RemoveChild(map);
            delete map;
        }
    }
    CMapBoard* Build() {
        map = new CMapBoard(kMapPath);
        app->GetWidgetManager()->AddChild(map);
        return map;
    }
    void PointAt(int level, int dx = 0, int dy = 0) {
        // One update after moving the mouse lets the board work out the hovered marker from the
        // new position.
        SetMouse(100 * level + dx, 300 + dy);
        Step();
    }
    CMapBoard* map = nullptr;
};

TEST(MapMarkers, PictureFollowsProgressBossMedalAndMouse) {
    struct Case {
        MarkerLook look;
        const char* image;
    };
    const auto below = [](MedalGrade medal, bool boss = false, MarkerState state = MarkerState::Normal) {
        // below sets the marker's level, 3, under the current level, 5; current makes the two
        // equal; the last case, 6 against 5, is closed whatever its medal or hover.
        return MarkerLook{3, 5, boss, medal, state};
    };
    const auto current = [](bool boss, MarkerState state) { return MarkerLook{5, 5, boss, MedalGrade::None, state}; };
    // A boss marker shows red over any medal, and a current boss marker shows red when hovered,
    // but when pressed it uses the ordinary active pressed picture.
    const Case cases[] = {
        {below(MedalGrade::Gold), "point_gold"},
        {below(MedalGrade::Silver, false, MarkerState::Hovered), "point_silver_over"},
        {below(MedalGrade::Bronze, false, MarkerState::Pressed), "point_bronze_down"},
        {below(MedalGrade::None), "point_empty"},
        {below(MedalGrade::Gold, true), "point_red"},
        {below(MedalGrade::None, true, MarkerState::Hovered), "point_red_over"},
        {current(false, MarkerState::Normal), "point_active"},
        {current(false, MarkerState::Hovered), "point_active_over"},
        {current(false, MarkerState::Pressed), "point_active_down"},
        {current(true, MarkerState::Normal), "point_red"},
        {current(true, MarkerState::Hovered), "point_red_over"},
        {current(true, MarkerState::Pressed), "point_active_down"},
        {MarkerLook{6, 5, false, MedalGrade::Gold, MarkerState::Hovered}, "point_closed"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkerImage(c.look), c.image) << c.image;
}

TEST(MapMarkers, HoverIsStrictlyWithinFifteenPixelsOfAnOpenMarker) {
    const std::vector<MapSetting> markers = RowOfMarkers();
    struct Case {
        float x, y;
        int current;
        int hovered;
    };
    const Case cases[] = {
        {214, 300, 5, 2},  {215, 300, 5, -1}, {200, 286, 5, 2}, {208, 311, 5, 2}, {209, 312, 5, -1},  // exactly 15 away
        {300, 300, 2, -1},  // above the current level
        {300, 300, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerLevelAt(markers, c.current, c.x, c.y), c.hovered) << c.x << "," << c.y << " at " << c.current;
}

TEST(MapMarkers, ArrowStandsOverTheLevelOrElseTheFirstMarker) {
    const std::vector<MapSetting> markers = RowOfMarkers();
    // The arrow stands 45 pixels left of and above the marker: level 3 at (300, 300) gives (255,
    // 255); level 9 has no marker, so the first marker at (100, 300) gives (55, 255).
    EXPECT_EQ(ArrowPositionFor(markers, 3), (MapPoint{255, 255}));
    EXPECT_EQ(ArrowPositionFor(markers, 9), (MapPoint{55, 255}));
}

TEST_F(MapBoardTest, NewPlayerSeesOneActiveMarkerAndStartsLevelOneAfterTheClickDelay) {
    // With the default argument no level is completed, so level 1 is current and every other
    // marker is closed.
    AddPlayer();
    Build();
    EXPECT_EQ(map->CurrentLevel(), 1);
    EXPECT_EQ(map->MarkerImageOf(1), "point_active");
    for (int level = 2; level <= 5; ++level) EXPECT_EQ(map->MarkerImageOf(level), "point_closed") << level;

    PointAt(1, 3, -4);
    EXPECT_EQ(map->HoveredLevel(), 1);
    EXPECT_EQ(map->MarkerImageOf(1), "point_active_over");
    map->OnMouseDown(103, 296, 0, 1);
    EXPECT_EQ(map->MarkerImageOf(1), "point_active_down");
    // The press delay is counted in updates from OnMouseDown: one here, 18 more, and the command
    // appears on the 20th, even though the mouse has left the marker.
    PointAt(3);  // moving away after the click changes nothing
    Step(18);
    EXPECT_TRUE(map->GetCommand().empty());
    Step();
    EXPECT_EQ(map->GetCommand(), Command::ToGame);
    EXPECT_EQ(map->ChosenLevel(), 1);
    EXPECT_EQ(GetScreenFade().GetState(), ScreenFade::FadingOut);
    // TransitionFor turns the map's command and chosen level into the level file that is loaded
    // next.
    EXPECT_EQ(TransitionFor(BoardKind::Map, map->GetCommand(), map->ChosenLevel())->path, "data/levels/level_1.xml");
}

// A move and a press that arrive in the same step (a quick player, a
// touchpad's tap) leave no update in between: the press finds its marker.
TEST_F(MapBoardTest, APressOnAMarkerCountsWithoutAnUpdateSinceTheMove) {
    AddPlayer();
    Build();
    PointAt(3);
    // Level 3 is closed for a new player, so nothing is hovered before the press.
    EXPECT_EQ(map->HoveredLevel(), -1);
    SetMouse(102, 298);
    // No update runs between the move and the press, so the press itself must find level 1 at
    // (102, 298) rather than rely on a hover worked out in an update.
    map->OnMouseDown(102, 298, 0, 1);
    EXPECT_EQ(map->MarkerImageOf(1), "point_active_down");
    Step(CMapBoard::kPressDelay);
    EXPECT_EQ(map->GetCommand(), Command::ToGame);
    EXPECT_EQ(map->ChosenLevel(), 1);
}

TEST_F(MapBoardTest, ClosedLevelsCannotBeHoveredOrClicked) {
    // Level 1 is done and level 2 is current, so level 4 is closed.
    AddPlayer(2);
    Build();
    PointAt(4);
    EXPECT_EQ(map->HoveredLevel(), -1);
    map->OnMouseDown(400, 300, 0, 1);
    // The press timer stays ready, which shows no press was started, so no command and no dialog
    // can follow.
    EXPECT_EQ(map->PressTimer(), CMapBoard::kPressReady);
    Step(40);
    EXPECT_TRUE(map->GetCommand().empty());
    EXPECT_EQ(app->GetDialogCount(), 0);
}

TEST_F(MapBoardTest, WonLevelsOpenTheirReplayDialogByKind) {
    AddPlayer(4);
    // Writing a boss level file for level 2 and rescanning makes its replay use the boss dialog,
    // while level 1 keeps the ordinary one.
    SetBossLevels({{2, 7}});
    Build();
    struct Case {
        int level;
        int dialog;
    };
    for (const Case& c : {Case{1, kDialogReplayLevels}, Case{2, kDialogReplayBoss}}) {
        SCOPED_TRACE(c.level);
        PointAt(c.level);
        map->OnMouseDown(100 * c.level, 300, 0, 1);
        Step(CMapBoard::kPressDelay);
        auto* dialog = dynamic_cast<CReplayDialog*>(app->FindDialog(c.dialog));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Level(), c.level);
        // A won level opens its dialog instead of setting a command, and the press timer is ready
        // again.
        EXPECT_EQ(map->PressTimer(), CMapBoard::kPressReady);
        EXPECT_TRUE(map->GetCommand().empty());

        PointAt(3);
        // While the dialog is open the hover stays on the level that was pressed, even with the
        // mouse over level 3.
        EXPECT_EQ(map->HoveredLevel(), c.level) << "no hover under a replay dialog";
        app->CloseDialog(c.dialog);
        Step();
    }
}

TEST_F(MapBoardTest, ReplayChosenInTheDialogStartsThatLevel) {
    AddPlayer(4);
    Build();
    PointAt(2);
    map->OnMouseDown(200, 300, 0, 1);
    Step(CMapBoard::kPressDelay);
    auto* dialog = dynamic_cast<CReplayDialog*>(app->FindDialog(kDialogReplayLevels));
    ASSERT_NE(dialog, nullptr);
    StepUntil([&] { return dialog->Fade().IsShown(); });
    dialog->OnButtonRelease(CReplayDialog::kReplayButton);
    // The command is only checked once the dialog has closed, after its fade-out.
    StepUntil([&] { return app->FindDialog(kDialogReplayLevels) == nullptr; });
    EXPECT_EQ(map->GetCommand(), Command::ToGame);
    EXPECT_EQ(map->ChosenLevel(), 2);
}

TEST_F(MapBoardTest, ArrowHiddenOnceTheLastLevelIsDone) {
    // Nine levels completed: the arrow still has a level to point at.
    AddPlayer(10);
    EXPECT_TRUE(Build()->IsArrowVisible());
    app->GetWidgetManager()->RemoveChild(map);
    delete map;
    // After this medal a freshly built map hides its arrow, so visibility is worked out when the
    // map is built.
    Profiles().AddMedal("35", "level_complete_flag");
    EXPECT_FALSE(Build()->IsArrowVisible());
}

TEST_F(MapBoardTest, ArrivingOnTheMapEndsTheNewestHallOfFameEntrysCelebration) {
    AddPlayer(10);
    Profiles().AddHallOfFameEntry();
    ASSERT_TRUE(Profiles().HasLastHallOfFameEntry());
    // Only building the map is needed to clear the newest hall of fame entry.
    Build();
    EXPECT_FALSE(Profiles().HasLastHallOfFameEntry()) << "a later hall of fame visit has nothing new";
}

TEST_F(MapBoardTest, EscapeTwiceOpensOneOptionsDialog) {
    AddPlayer();
    Build();
    map->OnKeyDown(KEYCODE_ESCAPE);
    Dialog* first = app->FindDialog(kDialogOptions);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(map->GetCommand(), Command::StartOptions);
    // A second Escape and the options button while the dialog is open must neither open a second
    // options dialog nor replace the first.
    map->OnKeyDown(KEYCODE_ESCAPE);
    map->OnButtonRelease(CMapBoard::kOptionsButton);
    EXPECT_EQ(app->FindDialog(kDialogOptions), first);
    EXPECT_EQ(app->GetDialogCount(), 1);

    // Closing the options frees the map's buttons again.
    map->OnOptionsClosed();
    // After OnOptionsClosed one update leaves the map with no command, so its buttons answer
    // again.
    Step();
    EXPECT_TRUE(map->GetCommand().empty());
}

TEST_F(MapBoardTest, OptionsWayToTheMenuLeavesTheMap) {
    AddPlayer();
    Build();
    map->OnButtonRelease(CMapBoard::kOptionsButton);
    auto* options = dynamic_cast<COptionsDialog*>(app->FindDialog(kDialogOptions));
    ASSERT_NE(options, nullptr);
    StepUntil([&] { return options->Fade().IsShown(); });
    options->OnButtonRelease(COptionsDialog::kToMainMenuButton);
    // The way to the main menu through the options leaves the map with the ToMap command and
    // starts the screen fade-out.
    EXPECT_EQ(map->GetCommand(), Command::ToMap);
    EXPECT_EQ(GetScreenFade().GetState(), ScreenFade::FadingOut);
}

TEST_F(MapBoardTest, DarkensUnderItsDialogsAndClearsAfter) {
    AddPlayer();
    Build();
    map->OnButtonRelease(CMapBoard::kAwardsButton);
    ASSERT_NE(app->FindDialog(kDialogAchievements), nullptr);
    // 48 updates are enough for the darkening to reach its maximum under an open dialog, and as
    // many to clear it once the dialog is gone.
    Step(48);
    EXPECT_FLOAT_EQ(map->Darkening(), CMapBoard::kDarkeningMax);
    app->CloseDialog(kDialogAchievements);
    Step(48);
    EXPECT_FLOAT_EQ(map->Darkening(), 0.0f);
}

TEST_F(MapBoardTest, FirstWinWithoutMedalMovesTheArrowAndPlaysNoStar) {
    // The level marked complete has no medal, so no star plays and its marker shows the empty
    // picture.
    AddPlayer(3);  // level 2 just won for the first time
    Profiles().AddMedal("2", "level_complete_flag");
    Build();
    map->ShowLevelWon(2, true);
    EXPECT_EQ(map->PlayingStar(), MedalGrade::None);
    EXPECT_EQ(map->MarkerImageOf(2), "point_empty");
    // Level 2's marker at (200, 300) puts the arrow at (155, 255); it moves to level 3's position
    // (255, 255).
    EXPECT_EQ(map->ArrowPosition(), (MapPoint{155, 255})) << "starts over the won level";

    Step(kFadeInUpdates - 1);
    EXPECT_EQ(map->Arrival(), CMapBoard::kArrivalFadingIn);
    EXPECT_EQ(map->ArrowPosition(), (MapPoint{155, 255})) << "waits for the fade-in";
    Step();
    EXPECT_EQ(map->Arrival(), CMapBoard::kArrivalPlaying);
    // The first playing update moves the arrow 1.5 pixels: 155 + 1.5 = 156.5.
    EXPECT_FLOAT_EQ(map->ArrowPosition().x, 156.5f);
    const int updates = StepUntil([&] { return map->Arrival() == CMapBoard::kArrivalNone; });
    // 100 / 1.5 is about 66.7, so 67 moves; the first was made before StepUntil started counting,
    // hence 66.
    EXPECT_EQ(updates, 66) << "100 pixels at 1.5 per update: 67 moves";
    EXPECT_EQ(map->ArrowPosition(), (MapPoint{255, 255}));
}

TEST_F(MapBoardTest, FirstWinWithGoldPlaysTheStarOverTheHiddenMarkerWhileTheArrowMoves) {
    AddPlayer(3);
    Profiles().AddMedal("2", "award_level_gold");
    Build();
    map->ShowLevelWon(2, true);
    EXPECT_EQ(map->PlayingStar(), MedalGrade::Gold);
    // While the star plays, the marker has no picture of its own.
    EXPECT_EQ(map->MarkerImageOf(2), "") << "the star stands in its place";
    StepUntil([&] { return map->Arrival() == CMapBoard::kArrivalPlaying; });
    StepUntil([&] { return map->ArrowPosition() == MapPoint{255, 255}; });
    // The arrow arrives before the star finishes, and the arrival lasts until both are done.
    EXPECT_EQ(map->Arrival(), CMapBoard::kArrivalPlaying) << "the star is still playing";
    EXPECT_EQ(map->PlayingStar(), MedalGrade::Gold);
    StepUntil([&] { return map->Arrival() == CMapBoard::kArrivalNone; });
    EXPECT_EQ(map->PlayingStar(), MedalGrade::None);
    EXPECT_EQ(map->MarkerImageOf(2), "point_gold");
}

TEST_F(MapBoardTest, ReplayKeepingSilverPlaysTheSilverStarAndLeavesTheArrow) {
    AddPlayer(4);
    Profiles().AddMedal("2", "award_level_silver");
    Build();
    const MapPoint arrowAtCurrent = map->ArrowPosition();
    // A replay (false) leaves the arrow at the current level and only plays the star of the medal
    // the level holds.
    map->ShowLevelWon(2, false);
    EXPECT_EQ(map->PlayingStar(), MedalGrade::Silver);
    EXPECT_EQ(map->MarkerImageOf(2), "");
    StepUntil([&] { return map->Arrival() == CMapBoard::kArrivalPlaying; });
    const int updates = StepUntil([&] { return map->Arrival() == CMapBoard::kArrivalNone; });
    // 50 frames at 37.5 per second last about 1.33 s, 134 updates; StepUntil counts 133 because
    // the first playing update came before it started.
    EXPECT_EQ(updates, 133) << "50 frames at 37.5 per second: 134 updates";
    EXPECT_EQ(map->ArrowPosition(), arrowAtCurrent);
    EXPECT_EQ(map->MarkerImageOf(2), "point_silver");
}

TEST_F(MapBoardTest, ReplaysWithoutAStarChangeNothing) {
    AddPlayer(4);
    // Level 1 is made a boss level, so both a boss level and an ordinary one, each won without a
    // medal, are checked.
    SetBossLevels({{1, 3}});
    Profiles().AddMedal("1", "level_complete_flag");
    Profiles().AddMedal("2", "level_complete_flag");
    Build();
    for (int level : {1, 2}) {
        map->ShowLevelWon(level, false);
        EXPECT_EQ(map->Arrival(), CMapBoard::kArrivalNone) << level;
        EXPECT_EQ(map->PlayingStar(), MedalGrade::None) << level;
    }
}

TEST_F(MapBoardTest, TheApplicationBuildsTheMapForItsPath) {
    AddPlayer(2);
    // Loading by the map path must give a CMapBoard on the player's current level and start the
    // menu theme.
    auto* built = dynamic_cast<CMapBoard*>(app->LoadBoard(kMapPath, true));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->CurrentLevel(), 2);
    EXPECT_NE(app->Music().Current(), -1);
    EXPECT_EQ(app->Music().Current(), app->Music().IdOf("music/menu_theme.ogg"));
}

TEST_F(MapBoardTest, StateDumpNamesTheMapFigures) {
    AddPlayer(3);
    Build();
    PointAt(2);
    JsonWriter json;
    // WriteState writes fields into an object the caller has opened, so the test opens and closes
    // it around the call.
    json.BeginObject();
    map->WriteState(json);
    json.EndObject();
    ASSERT_TRUE(json.IsComplete());
    // Level 2 is open with level 3 current, so pointing at it hovers it; 0 is the arrival state
    // when nothing plays.
    for (const char* field : {"\"current_level\": 3", "\"hovered_level\": 2", "\"arrival_state\": 0"})
        EXPECT_NE(json.Text().find(field), std::string::npos) << field << " in " << json.Text();
}

}  // namespace
}  // namespace Qorlu
