// SPDX-License-Identifier: GPL-3.0-or-later
// The spells of a level on a field of their own, with no level board around
// them: a fake level holds a real field, the mode and the calls the spells
// make into the level's other parts.
#include "game/spells/level_spells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "framework/util/random.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/field/ball.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/brick_grid.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_model.h"
#include "game/levels/level_timings.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"
#include "tests/framework/widgets/widget_test_support.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu {
namespace {

// The level around the spells: a real field of a fixture level, and the
// mode and the calls into the level's other parts kept in plain members.
class FakeLevel : public SpellHost {
public:
    // Loads the fixture level and seeds the random source with 1, so that each test sees the same
    // layout. It then reads the board size, the survive setting and the level settings before any
    // field exists.
    FakeLevel() : level(test::LevelFile("level_95.xml"), 1) {
        SeedRand(1);
        level.ReadBoardSize();
        level.ReadSurvive();
        level.LoadLevelSettings();
    }
    // The field builds the slots' ledges between its walls and its bricks.
    void BuildField(const std::function<void(PhysWorld&)>& addLedges) {
        // The field is built only after construction, because its ledge callback must reach a
        // LevelSpells object, and that object needs this host to exist first.
        field = std::make_unique<Field>(level, services, particles, events, addLedges);
    }

    const LevelModel& Level() const override { return level; }
    bool IsTutorial() const override { return false; }
    BoardState State() const override { return state; }
    void SetState(BoardState s) override { state = s; }
    FieldPoint Shake() const override { return {}; }
    Field& GetField() override { return *field; }
    // Dialogs are only recorded by file name.
    void ShowDialog(const std::string& file) override { dialogs.push_back(file); }
    void TutorialSpellArrived() override {}
    bool TutorialTakesCast() override { return false; }
    // Slow motion is only counted, not started.
    void StartSlowMotion() override { ++slowMotions; }
    bool RestartBossSlowDown() override { return false; }
    // Reports that no boss was frozen and leaves the point as it is.
    bool FreezeBoss(FieldPoint&) override { return false; }

    test::RecordingServices services;
    ParticleManager particles;
    QuietFieldEvents events;
    LevelModel level;
    std::unique_ptr<Field> field;
    BoardState state = kStatePlay;
    int slowMotions = 0;
    std::vector<std::string> dialogs;
};

class LevelSpellsTest : public ::testing::Test {
protected:
    LevelSpellsTest() {
        auto host = std::make_unique<FakeLevel>();
        levelHost = host.get();
        spells = std::make_unique<LevelSpells>(std::move(host), levelHost->services, levelHost->particles);
        // The order matters. The raw pointer is kept before the host moves into LevelSpells. The
        // field is built next, because its callback calls BuildSlots on `spells`, which must
        // already exist. The buttons are added to the manager last.
        levelHost->BuildField([this](PhysWorld& world) { spells->BuildSlots(world); });
        spells->AddPanelButtons(manager, nullptr);
    }
    ~LevelSpellsTest() override {
        // `spells` is destroyed before `manager`, so the panel buttons are taken back and removed
        // from the manager first. This way the manager never points at freed buttons.
        for (auto& button : spells->TakePanelButtons()) manager.RemoveChild(button.get());
    }
    Field& TheField() { return *levelHost->field; }
    void GiveSpell(const std::string& name, int button) {
        spells->PutSpellInPanel(name, button);
        // Full opacity stands for a button that has faded in and is ready to cast.
        spells->Panel().Button(button).opacity = 255.0f;
    }
    void Touch(Ball& ball, int slot) {
        // Pairs the ball's body with the 0-based slot's ledge body, with null shapes and no
        // contact points. The contact goes straight to TouchLedge, past the field's own contact
        // dispatch.
        ContactInfo contact{BodyRef{ball.Body(), ShapeRef(nullptr)},
                            BodyRef{const_cast<PhysBody*>(spells->Slots()[size_t(slot)]->Body()), ShapeRef(nullptr)}};
        spells->TouchLedge(ball, contact.bodyB.body, contact);
    }

    Testing::FakeHost widgetHost;
    WidgetManager manager{&widgetHost};
    FakeLevel* levelHost = nullptr;
    std::unique_ptr<LevelSpells> spells;
};

TEST_F(LevelSpellsTest, ACoinOnALedgeSendsItsSpellToThePanel) {
    // The fixture level gives eight slots and a six-button panel.
    ASSERT_EQ(spells->Slots().size(), 8u);
    ASSERT_EQ(spells->Panel().Count(), 6);
    spells->SetSlotSpell(2, "hammer");
    Ball& red = *TheField().AddBall(300, 200, BallKind::Red);
    Touch(red, 2);
    // A red ball on a ledge scores 50 but sends no spell.
    EXPECT_FALSE(spells->HasFlyingSpells());  // only coins carry spells
    EXPECT_EQ(TheField().Score(), 50);

    Touch(*TheField().AddBall(300, 200, BallKind::Coin), 2);
    EXPECT_EQ(spells->FlyingSpellNames(), std::vector<std::string>{"hammer"});
    // The coin on the same slot adds another 50 and sends "hammer" flying.
    EXPECT_EQ(TheField().Score(), 100);
    // Runs at most 500 flier updates and stops as soon as nothing is flying.
    for (int i = 0; i < 500 && spells->HasFlyingSpells(); ++i) spells->UpdateSpellFliers();
    EXPECT_EQ(spells->Panel().SpellAt(0), "hammer");
    EXPECT_EQ(spells->SpellsGained(), 1);
}

TEST_F(LevelSpellsTest, TheKeyOpensALockAndGivesPlayBack) {
    Brick& brick = TheField().Grid().At(3);
    brick.AddLock();
    GiveSpell("key", 0);
    // Casting the key switches the host into kStateKeyAim and counts one cast.
    spells->CastPanelSpell(0);
    ASSERT_EQ(levelHost->state, kStateKeyAim);
    EXPECT_EQ(spells->SpellsCast(), 1);
    // A click at the locked brick's coordinates opens it, returns to play, counts the lock and
    // leaves the score at 100.
    spells->AimClick(int(brick.X()), int(brick.Y()), 1);
    EXPECT_FALSE(brick.IsLocked());
    EXPECT_EQ(levelHost->state, kStatePlay);
    EXPECT_EQ(spells->LocksOpened(), 1);
    EXPECT_EQ(TheField().Score(), 100);
}

TEST_F(LevelSpellsTest, TheRewindDropsFreeBallsAgainFromTheNearestDropPoint) {
    Ball& ball = *TheField().AddBall(300, 300, BallKind::Red);
    // The magnet flag has to survive onto the ball that replaces this one.
    ball.isMagnet = true;
    GiveSpell("revert_time", 0);
    spells->CastPanelSpell(0);
    ASSERT_EQ(levelHost->state, kStateRevertTime);
    // Allows up to 200 mode updates for the rewind state to end.
    for (int i = 0; i < 200 && levelHost->state == kStateRevertTime; ++i) spells->UpdateMode();
    EXPECT_EQ(levelHost->state, kStatePlay);
    ASSERT_EQ(TheField().Balls().size(), 1u);
    const Ball& risen = *TheField().Balls()[0];
    // The rewind puts a new ball on the field; the original is not moved.
    EXPECT_NE(&risen, &ball);
    EXPECT_TRUE(risen.isMagnet);
    // The drop point nearest across, whatever its height.
    FieldPoint nearest = TheField().DropPoints().front();
    // Nearness is measured across only, from x = 300. Because of the strict `<`, a tie keeps the
    // earlier drop point.
    for (const FieldPoint& p : TheField().DropPoints())
        if (std::fabs(p.x - 300) < std::fabs(nearest.x - 300)) nearest = p;
    EXPECT_FLOAT_EQ(risen.x, nearest.x);
    EXPECT_FLOAT_EQ(risen.y, nearest.y);
}

}  // namespace
}  // namespace Qorlu
