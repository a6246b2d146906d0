// SPDX-License-Identifier: GPL-3.0-or-later
// Building the field, its balls by body, and what the world, the balls and
// the bricks ask of it.

#include "game/field/field.h"

#include "framework/util/random.h"
#include "game/app/json_writer.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/effect_particles.h"
#include "game/field/field_events.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_model.h"
#include "game/levels/level_timings.h"
#include "game/particles/particle_manager.h"
#include "game/physics/board_geometry.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

namespace {

// One smoke per basket place in the row: DrawBaskets draws redSmoke[i] under the i-th basket and
// gives places past this count no smoke.
constexpr int kRedSmokeCount = 4;
// Three fires per basket place: DrawBaskets gives basket i the fires 3i to 3i + 2, so 12 covers
// the four places of kBasketColours.
constexpr int kFireCount = 12;
// The need for a colour that the level's needBalls does not name.
constexpr int kDefaultNeeded = 10;
// BuildBaskets makes one basket for each of these colours even when needBalls leaves the colour
// out. A colour in needBalls but not here gets no basket.
const char* const kBasketColours[] = {BallKind::Red, BallKind::Green, BallKind::Blue, BallKind::Yellow};

}  // namespace

// A function-local static, set to 0.3 on first call; every caller reads and writes this same float
// through the returned reference.
float& VanishTimer() {
    static float timer = 0.3f;
    return timer;
}

Field::Field(LevelModel& level, BoardServices& services, ParticleManager& particles, FieldEvents& events,
             const std::function<void(PhysWorld&)>& addLedges)
    : level(level), services(services), particles(particles), events(events), stalls(services) {
    const BoardSize size = level.state.settings.boardSize;
    // The world must exist before the ledges and the grid, since both put bodies into it.
    BuildWorld();
    if (addLedges) addLedges(*world);
    dropPoints = Qorlu::DropPoints(size);
    tubes = MakeTubes(services.GetImage("images/tube"));
    // The grid is made after addLedges, so its brick bodies join the world last; it gets this
    // field as the host its bricks call back into.
    grid = std::make_unique<BrickGrid>(*world, services, *this, particles, size,
                                       level.state.settings.look.bottomBrickRowsLeftOut, GetGameSettings(),
                                       GlobalLevelTimings());

    const LevelSettings& settings = level.state.settings;
    // Copied, so drops spend the field's own count; DropAtPoints lowers it by one per boss ball.
    bossBallsLeft = settings.boss.ballsLeft;
    // Locks and frozen lines name grid bricks, so they can only be applied once the grid exists.
    grid->AddLocks(settings.lockedBricks);
    grid->StartFrozenLines(settings.frozenLines);
    // The row is laid out on every level, but baskets only without a boss. A boss level keeps an
    // empty baskets map, and DrawUnderLedges skips the baskets there.
    row = BasketRow(size, settings.needBalls);
    if (!settings.boss.HasBoss()) BuildBaskets();

    lostLifeText = services.GetImage("images/effects/wow_text/death_text");
    // Made off screen at (-100, -100) and never moved; DrawBaskets shifts only their drawing onto
    // each basket.
    for (int i = 0; i < kRedSmokeCount; ++i) redSmoke.push_back(NewOwnedParticleSystem("red_smoke", -100, -100));
    for (int i = 0; i < kFireCount; ++i) fires.push_back(NewOwnedParticleSystem("fire", -100, -100));
}

Field::~Field() {
    // Balls and bricks release their bodies into the world, so they go first.
    balls.clear();
    // The bricks also hold world bodies, so the grid goes here, after the balls and while the
    // world still stands.
    grid.reset();
}

void Field::BuildWorld() {
    const GameSettings& settings = GetGameSettings();
    // The world takes this field as its listener, so contacts, shape drawing and after-step calls
    // come back to OnContact, DrawShape and AfterStep.
    world = std::make_unique<PhysWorld>(this);
    world->SetIterations(10);
    world->SetSubSteps(1);
    world->ResizeStaticIndex(40, 1000);
    // Damping, elasticity and friction come from the global game settings, not from the level.
    world->SetDamping(settings.damping);
    BuildWalls(*world, level.state.settings.boardSize, settings.elasticity, settings.friction);
}

void Field::BuildBaskets() {
    const LevelSettings& settings = level.state.settings;
    for (const char* colour : kBasketColours) {
        auto it = settings.needBalls.find(colour);
        // For example, needBalls {Red: 6} gives the Red basket 6 and each of the other three
        // kDefaultNeeded, 10.
        const int needed = it == settings.needBalls.end() ? kDefaultNeeded : it->second;
        baskets[colour] = std::make_unique<Basket>(colour, needed, services);
    }
}

bool Field::IsBossLevel() const { return level.state.settings.boss.HasBoss(); }

// --- Balls ------------------------------------------------------------------------------

Ball* Field::AddBall(float x, float y, const std::string& kind) {
    balls.push_back(std::make_unique<Ball>(*world, x, y, kind, services, GlobalLevelTimings()));
    Ball* ball = balls.back().get();
    // Only a ball with a body is registered, so FindBall never returns a ball that has no body.
    if (ball->Body()) ballsByBody[ball->Body()] = ball;
    return ball;
}

void Field::DropAtPoints(const std::string& kind, int count, bool usesBossBalls) {
    // Each ball of one drop falls from a different point, so a drop holds at
    // most as many balls as there are points.
    std::vector<FieldPoint> free = dropPoints;
    // Drop points are copied so each ball removes its point from this drop only. With 3 points and
    // count 5, three balls fall and the loop ends on the empty list.
    for (int i = 0; i < count && !free.empty(); ++i) {
        if (usesBossBalls) {
            // The function returns rather than skipping, so with bossBallsLeft 2 and count 4, two
            // balls fall and the counter ends at 0. Balls already placed stay.
            if (bossBallsLeft <= 0) return;
            --bossBallsLeft;
        }
        const size_t pick = size_t(Rand(int(free.size())));
        AddBall(free[pick].x, free[pick].y, kind);
        // Removing the chosen point makes the next ball pick among the rest.
        free.erase(free.begin() + long(pick));
    }
}

void Field::RenewBall(size_t index, float x, float y) {
    // An index past the end is ignored.
    if (index >= balls.size()) return;
    const Ball& old = *balls[index];
    auto fresh = std::make_unique<Ball>(*world, x, y, old.kind, services, GlobalLevelTimings());
    fresh->isMagnet = old.isMagnet;
    fresh->fuse = old.fuse;
    fresh->secondFuse = old.secondFuse;
    // Entries are matched by the ball they point to, not by key, and dropped before the assignment
    // below destroys the old ball.
    std::erase_if(ballsByBody, [&old](const auto& entry) { return entry.second == &old; });
    // The fresh ball meets balls, bricks and locks like any other.
    if (fresh->Body()) ballsByBody[fresh->Body()] = fresh.get();
    // This destroys the old ball, so old must not be read after it. The fresh ball keeps the old
    // one's index in balls.
    balls[index] = std::move(fresh);
}

void Field::DeleteBall(size_t index) {
    if (index >= balls.size()) return;
    const Ball* gone = balls[index].get();
    // Map entries go before the erase destroys the ball, so no value is left pointing at it. Later
    // balls shift down one index.
    std::erase_if(ballsByBody, [gone](const auto& entry) { return entry.second == gone; });
    balls.erase(balls.begin() + long(index));
}

Ball* Field::FindBall(const PhysBody* body) const {
    if (!body) return nullptr;
    const auto found = ballsByBody.find(body);
    // A null body or an unknown one gives null, and so does an entry whose ball now reports
    // another body.
    if (found == ballsByBody.end() || found->second->Body() != body) return nullptr;
    return found->second;
}

void Field::RestartTube(int point) {
    // Negative and out-of-range points are ignored.
    if (point >= 0 && size_t(point) < tubes.size()) tubes[size_t(point)].Restart();
}

// --- Texts and effects ---------------------------------------------------------------------

void Field::AddFloatingText(float x, float y, const std::wstring& text, float startTime) {
    floatingTexts.emplace_back(x, y, text, startTime);
}

// These effects go to the shared particle manager, unlike the smoke and fire the field owns.
void Field::PlayEffect(const std::string& name, float x, float y) { CreateParticleSystem(particles, name, x, y); }

void Field::StartEffectWave(float x, float y, const std::string& kind) {
    // The callback captures this, so a wave must not outlive the field; keeping waves in a member
    // holds to that.
    effectWaves.emplace_back(x, y, kind, services.Frames(),
                             [this](const std::string& name, float px, float py) { PlayEffect(name, px, py); });
}

// --- The balls' and the bricks' calls ----------------------------------------------------

float Field::CollectTargetX(const std::string& colour) { return row.BasketX(colour) + BasketRow::kBasketWidth / 2; }

void Field::FlipBrickByMagnet(int brickIndex) { grid->Flip(brickIndex); }

FieldPoint Field::BrickPosition(int index) const {
    // An index outside the grid gives a default FieldPoint rather than reaching into the grid.
    if (!HasBrick(index)) return {};
    return {grid->At(index).X(), grid->At(index).Y()};
}

void Field::OnIceBroken(int brick) {
    // There is no score on a boss level or for an unknown brick. Otherwise the points go into
    // score and float up as text at the brick.
    if (IsBossLevel() || !HasBrick(brick)) return;
    score += Brick::kIceBreakPoints;
    const FieldPoint p = BrickPosition(brick);
    AddFloatingText(p.x, p.y, std::to_wstring(Brick::kIceBreakPoints));
}

void Field::OnLockOpenSettled(int brick) { events.OnLockOpenSettled(brick); }

bool Field::ClickBrick(float x, float y) { return grid->Click(x, y); }

// --- The state dump ----------------------------------------------------------------------------

namespace {

// A std::map iterates in key order, so colours come out sorted and the dump reads the same from
// run to run.
void WriteCounts(JsonWriter& json, std::string_view key, const std::map<std::string, int>& counts) {
    json.Key(key).BeginObject();
    for (const auto& [colour, count] : counts) json.Field(colour, count);
    json.EndObject();
}

void WriteBricks(JsonWriter& json, const BrickGrid& grid) {
    json.Key("bricks").BeginArray();
    // One object per brick in grid index order. The floats are widened to double for the writer.
    for (int i = 0; i < grid.Count(); ++i) {
        const Brick& brick = grid.At(i);
        json.BeginObject();
        json.Field("column", brick.Column());
        json.Field("row", brick.RowCode());
        json.Field("x", double(brick.X()));
        json.Field("y", double(brick.Y()));
        json.Field("angle", double(brick.Angle()));
        json.Field("target", double(brick.Target()));
        json.Field("locked", brick.IsLocked());
        json.Field("frozen", brick.IsFrozen());
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void Field::WriteBalls(JsonWriter& json) const {
    json.Key("balls").BeginArray();
    for (const auto& ball : balls) {
        json.BeginObject();
        json.Field("kind", ball->kind);
        json.Field("x", double(ball->x));
        json.Field("y", double(ball->y));
        json.Field("magnet", ball->isMagnet);
        // Every ball object carries the same keys; a ball without a collect target writes null
        // here.
        json.Key("collectTarget");
        if (ball->HasCollectTarget())
            json.String(ball->collectTarget);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
}

void Field::WriteRowAndBricks(JsonWriter& json) const {
    WriteCounts(json, "collected", collectedCount);
    std::map<std::string, int> needed;
    // needed is read from the built baskets, so on a boss level it is an empty object while
    // collected still lists what was counted.
    for (const auto& [colour, basket] : baskets) needed[colour] = basket->Needed();
    WriteCounts(json, "needed", needed);
    json.Key("basketOrder").BeginArray();
    // The basket order is written as the row holds it, left as laid out, not sorted like the
    // counts.
    for (const std::string& colour : row.order) json.String(colour);
    json.EndArray();
    WriteBricks(json, *grid);
    // The stalls are written last into the same object, after the bricks.
    stalls.WriteState(json);
}

}  // namespace Qorlu
