// SPDX-License-Identifier: GPL-3.0-or-later
// The spells of a level on a field of their own, with no level board around
// them: a fake host holds the world, the bricks, the balls and the mode.
#include "game/spells/level_spells.h"

#include <gtest/gtest.h>

#include "framework/util/random.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/field/ball.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/brick_grid.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_model.h"
#include "game/levels/level_timings.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"
#include "tests/framework/widgets/widget_test_support.h"

namespace Qorlu {
namespace {

class QuietServices : public BoardServices {
public:
    std::wstring GetText(int id) override { return L"text " + std::to_wstring(id); }
};

// What a field gives the spells, kept in plain members.
class FakeField : public SpellHost, public BrickHost {
public:
    FakeField() : level("level_95.xml", 1) { SeedRand(1); }

    const LevelModel& Level() const override { return level; }
    bool IsTutorial() const override { return false; }
    BoardState State() const override { return state; }
    void SetState(BoardState s) override { state = s; }
    FieldPoint Shake() const override { return {}; }
    PhysWorld& World() override { return world; }
    BrickGrid& Grid() override { return grid; }
    BasketRow& Row() override { return row; }
    const std::vector<FieldPoint>& DropPoints() const override { return dropPoints; }
    const std::vector<std::unique_ptr<Ball>>& Balls() const override { return balls; }
    void ReplaceBall(size_t index, std::unique_ptr<Ball> fresh) override { balls[index] = std::move(fresh); }
    void AddScore(int points) override { score += points; }
    void AddFloatingText(float, float, const std::wstring& text, float) override { texts.push_back(text); }
    void StartEffectWave(float, float, const std::string& kind) override { waves.push_back(kind); }
    void ShowDialog(const std::string& file) override { dialogs.push_back(file); }
    void TutorialSpellArrived() override {}
    bool TutorialTakesCast() override { return false; }
    void StartSlowMotion() override { ++slowMotions; }
    bool RestartBossSlowDown() override { return false; }
    bool FreezeBoss(FieldPoint&) override { return false; }

    Ball& AddBall(float x, float y, const std::string& kind) {
        balls.push_back(std::make_unique<Ball>(world, x, y, kind, services, GlobalLevelTimings()));
        return *balls.back();
    }

    QuietServices services;
    ParticleManager particles;
    LevelModel level;
    PhysWorld world;
    BrickGrid grid{world, services, *this, particles, BoardSize::Big, "95", GetGameSettings(), GlobalLevelTimings()};
    BasketRow row{BoardSize::Big, {}};
    std::vector<FieldPoint> dropPoints{{320, 0}, {480, 0}};
    std::vector<std::unique_ptr<Ball>> balls;
    BoardState state = kStatePlay;
    int score = 0;
    int slowMotions = 0;
    std::vector<std::wstring> texts;
    std::vector<std::string> waves;
    std::vector<std::string> dialogs;
};

class LevelSpellsTest : public ::testing::Test {
protected:
    LevelSpellsTest() {
        auto host = std::make_unique<FakeField>();
        field = host.get();
        spells = std::make_unique<LevelSpells>(std::move(host), field->services, field->particles);
        spells->AddPanelButtons(manager, nullptr);
    }
    ~LevelSpellsTest() override {
        for (auto& button : spells->TakePanelButtons()) manager.RemoveChild(button.get());
    }
    void GiveSpell(const std::string& name, int button) {
        spells->PutSpellInPanel(name, button);
        spells->Panel().Button(button).opacity = 255.0f;
    }
    void Touch(Ball& ball, int slot) {
        ContactInfo contact{BodyRef{ball.Body(), ShapeRef(nullptr)},
                            BodyRef{const_cast<PhysBody*>(spells->Slots()[size_t(slot)]->Body()), ShapeRef(nullptr)}};
        spells->TouchLedge(ball, contact.bodyB.body, contact);
    }

    Testing::FakeHost widgetHost;
    WidgetManager manager{&widgetHost};
    FakeField* field = nullptr;
    std::unique_ptr<LevelSpells> spells;
};

TEST_F(LevelSpellsTest, ACoinOnALedgeSendsItsSpellToThePanel) {
    ASSERT_EQ(spells->Slots().size(), 8u);
    ASSERT_EQ(spells->Panel().Count(), 6);
    spells->SetSlotSpell(2, "hammer");
    Ball& red = field->AddBall(300, 200, BallKind::Red);
    Touch(red, 2);
    EXPECT_FALSE(spells->HasFlyingSpells());  // only coins carry spells
    EXPECT_EQ(field->score, 50);

    Touch(field->AddBall(300, 200, BallKind::Coin), 2);
    EXPECT_EQ(spells->FlyingSpellNames(), std::vector<std::string>{"hammer"});
    EXPECT_EQ(field->score, 100);
    for (int i = 0; i < 500 && spells->HasFlyingSpells(); ++i) spells->UpdateSpellFliers();
    EXPECT_EQ(spells->Panel().SpellAt(0), "hammer");
    EXPECT_EQ(spells->SpellsGained(), 1);
}

TEST_F(LevelSpellsTest, TheKeyOpensALockAndGivesPlayBack) {
    Brick& brick = field->grid.At(3);
    brick.AddLock();
    GiveSpell("key", 0);
    spells->CastPanelSpell(0);
    ASSERT_EQ(field->state, kStateKeyAim);
    EXPECT_EQ(spells->SpellsCast(), 1);
    spells->AimClick(int(brick.X()), int(brick.Y()), 1);
    EXPECT_FALSE(brick.IsLocked());
    EXPECT_EQ(field->state, kStatePlay);
    EXPECT_EQ(spells->LocksOpened(), 1);
    EXPECT_EQ(field->score, 100);
}

TEST_F(LevelSpellsTest, TheRewindDropsFreeBallsAgainFromTheNearestDropPoint) {
    Ball& ball = field->AddBall(300, 300, BallKind::Red);
    ball.isMagnet = true;
    GiveSpell("revert_time", 0);
    spells->CastPanelSpell(0);
    ASSERT_EQ(field->state, kStateRevertTime);
    for (int i = 0; i < 200 && field->state == kStateRevertTime; ++i) spells->UpdateMode();
    EXPECT_EQ(field->state, kStatePlay);
    ASSERT_EQ(field->balls.size(), 1u);
    const Ball& risen = *field->balls[0];
    EXPECT_NE(&risen, &ball);
    EXPECT_TRUE(risen.isMagnet);
    EXPECT_FLOAT_EQ(risen.x, 320);
    EXPECT_FLOAT_EQ(risen.y, 0);
}

}  // namespace
}  // namespace Qorlu
