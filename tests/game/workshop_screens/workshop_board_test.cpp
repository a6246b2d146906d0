// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's board in a game application on the headless backend: the
// level My levels asks it to open, a click on a brick of the field it
// shows, and the question before the game ends with work not saved.

#include "game/workshop_screens/workshop_board.h"

#include <gtest/gtest.h>

#include "game/app/board_kind.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/levels/level_model.h"
#include "game/workshop/level_starts.h"
#include "game/workshop/workshop_session.h"
#include "tests/game/field/null_board_services.h"
#include "tests/game/workshop_screens/panel_fixture.h"

namespace Qorlu {
namespace {

// The field is drawn with the application's pictures; nothing else of the
// application is asked for.
class PicturesOnly : public NullBoardServices {
public:
    Image* GetImage(const std::string& path) override { return gApp->GetCachedImage(path); }
};

class WorkshopBoardTest : public PanelTest::PanelTestBase {
protected:
    void SetUp() override {
        if (!PanelTest::PackPainted()) GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
    }
    std::unique_ptr<CWorkshopBoard> Open() {
        return std::make_unique<CWorkshopBoard>(kWorkshopPath, session, services);
    }
    static LevelDesign Bridge() {
        LevelDesign design = EmptyLevelDesign(BoardSize::Small);
        design.sheets[1].settings.lockedBricks = {{2, 1}};
        return design;
    }

    WorkshopSession session{LevelLibrary::FolderIn(home.string() + "/")};
    PicturesOnly services;
};

TEST_F(WorkshopBoardTest, OpensTheLevelMyLevelsAsksForAndAnUndoBringsBackTheOneBefore) {
    ASSERT_EQ(session.Library().Save("Bridge", Bridge(), false), LevelStoreResult::Saved);
    const LevelDesign before = Open()->Draft().design;

    session.EditLevel("Bridge");
    std::unique_ptr<CWorkshopBoard> board = Open();
    EXPECT_EQ(board->Draft().name, "Bridge");
    EXPECT_EQ(board->Draft().design, Bridge());
    EXPECT_FALSE(session.TakeEditRequest());
    ASSERT_TRUE(session.Draft()->Undo());
    EXPECT_EQ(session.Draft()->design, before);
}

TEST_F(WorkshopBoardTest, ALevelThatCannotBeOpenedIsSaidAndTheDraftStays) {
    const LevelDesign before = Open()->Draft().design;
    session.EditLevel("Nowhere");
    std::unique_ptr<CWorkshopBoard> board = Open();
    EXPECT_EQ(board->CaptionText(), WorkshopText::kOpenFailed);
    EXPECT_EQ(board->Draft().design, before);
    EXPECT_EQ(board->Draft().name, "");
}

TEST_F(WorkshopBoardTest, AClickOnABrickOfTheFieldLocksIt) {
    std::unique_ptr<CWorkshopBoard> board = Open();
    const BrickCell cell{1, 3};
    const std::optional<Point> at = board->Preview().ShownCentre(cell);
    ASSERT_TRUE(at);
    EXPECT_EQ(board->Preview().BrickAt(at->x, at->y), std::optional<BrickCell>(cell));
    board->OnMouseDown(at->x, at->y, 1, 1);
    EXPECT_EQ(board->Draft().design.sheets[1].settings.lockedBricks, std::vector<BrickCell>{cell});
    // Between the bricks and beside the field nothing changes.
    board->OnMouseDown(at->x, at->y + 27, 1, 1);
    board->OnMouseDown(600, 300, 1, 1);
    EXPECT_EQ(board->Draft().history.UndoCount(), 1u);
}

TEST_F(WorkshopBoardTest, AsksBeforeTheGameEndsWithChangesNotSaved) {
    std::unique_ptr<CWorkshopBoard> board = Open();
    EXPECT_TRUE(board->ConfirmQuit()) << "nothing made yet";

    const std::optional<Point> at = board->Preview().ShownCentre({0, 0});
    ASSERT_TRUE(at);
    board->OnMouseDown(at->x, at->y, 1, 1);
    EXPECT_FALSE(board->ConfirmQuit());
    EXPECT_TRUE(gApp->IsDialogOpen(kDialogConfirm));

    ASSERT_EQ(session.Library().Save("Saved", session.Draft()->design, false), LevelStoreResult::Saved);
    session.Draft()->name = "Saved";
    EXPECT_TRUE(board->ConfirmQuit()) << "saved as shown";
}

// A level read and its field built as a level board builds them.
struct BuiltField {
    BuiltField(const std::string& path, LevelOrigin origin, BoardServices& services) : level(path, 1, origin) {
        level.ReadBoardSize();
        level.ReadSurvive();
        LevelTimings timings;
        level.LoadLevelSettings(timings);
        field = std::make_unique<Field>(level, services, particles, events);
    }
    LevelModel level;
    ParticleManager particles{100.0f};
    QuietFieldEvents events;
    std::unique_ptr<Field> field;
};

// The campaign's levels 15 and 35 have their look by their number, which a
// player's level has not: a copy saved from the workshop keeps the look in
// its file and plays as the level it copied.
TEST_F(WorkshopBoardTest, ACopyOfACampaignLevelSavedKeepsItsLook) {
    struct Case {
        int level;
        BoardLook look;
    };
    for (const Case& c : {Case{15, {true, 0}}, Case{35, {false, 2}}, Case{14, {}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        std::unique_ptr<CWorkshopBoard> board = Open();
        session.Draft()->copyLevel = c.level;
        board->OnButtonRelease(CWorkshopBoard::kCopyButton);
        EXPECT_EQ(board->Draft().design.look, c.look);
        const std::string name = "Copy of " + std::to_string(c.level);
        ASSERT_EQ(session.Library().Save(name, board->Draft().design, false), LevelStoreResult::Saved);

        const LevelCheck opened = session.Library().Open(name);
        EXPECT_TRUE(opened.faults.empty());
        EXPECT_EQ(opened.design, board->Draft().design);
        BuiltField copy(session.Library().PathOf(name), LevelOrigin::Player, services);
        BuiltField campaign(LevelPath(c.level), LevelOrigin::Game, services);
        EXPECT_EQ(copy.level.state.settings.look, c.look);
        EXPECT_EQ(copy.level.IsLagoon(), campaign.level.IsLagoon());
        EXPECT_EQ(copy.level.HasBottomPlank(), campaign.level.HasBottomPlank());
        EXPECT_EQ(copy.field->Grid().Count(), campaign.field->Grid().Count());
        // The big board's 41 bricks, or 32 without the two bottom rows.
        if (c.level == 35) {
            EXPECT_EQ(copy.field->Grid().Count(), 32);
        }
    }
}

}  // namespace
}  // namespace Qorlu
