// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of bricks in the middle of the play field, with its locks and
// ice. The field owns one and drives it:
//
//   construction   BrickGrid(world, services, host, particles, size,
//                  look.bottomBrickRowsLeftOut, GetGameSettings(),
//                  GlobalLevelTimings()),
//                  then AddLocks(settings.lockedBricks) and
//                  StartFrozenLines(settings.frozenLines).
//   play tick      Update() (full speed whatever the game speed);
//                  the key spell's tick calls UpdateLocks() instead.
//   AfterStep      ApplyPending() after every physics sub-step.
//   OnContact      FindByBody(body, true) for a lock (then the field's lock
//                  rules: OnLockHit, OpenWithKey for a key ball),
//                  FindByBody(body, false) for a bar (the ball's magnet
//                  bookkeeping; later Flip(i)).
//   mouse          Click(x, y) in play; true when a brick took it.
//   spells         FindBrickNear(x, y, Brick::kKeyReach) + OpenWithKey for
//                  the key, SmashAround for the hammer, StartLockBlink while
//                  the key is aimed; hazards call FreezeAround for an ice
//                  burst.
//   drawing        Draw(g, context) in the bricks' layer.
//   awards         IceBroken(), CountLocked(), LockTotal().
//
// What the bricks report back arrives through the BrickHost. The grid owns
// its bricks and their bodies: destroy it before the physics world.

#include <memory>
#include <vector>

#include "game/field/brick.h"
#include "game/levels/level_settings.h"
#include "game/physics/board_size.h"

namespace Qorlu {

struct GameSettings;

class BrickGrid {
public:
    BrickGrid(PhysWorld& world, BoardServices& services, BrickHost& host, ParticleManager& particles, BoardSize size,
              int bottomRowsLeftOut, const GameSettings& settings, const LevelTimings& timings);
    ~BrickGrid();
    BrickGrid(const BrickGrid&) = delete;
    BrickGrid& operator=(const BrickGrid&) = delete;

    // The level file's locked bricks (by column and row code); entries that
    // match no brick are ignored, and a brick is listed once however often
    // the file names it.
    void AddLocks(const std::vector<BrickCell>& cells);
    // Every brick of these row codes starts the auto-freeze cycle.
    void StartFrozenLines(const std::vector<int>& rowCodes);

    void Update(float speed = 1.0f);
    // While the key spell is aimed only locks move: the locked ones and
    // those still fading open.
    void UpdateLocks();
    // Offered to the bricks in order; true when one took it.
    bool Click(float x, float y);
    void ApplyPending();
    void Draw(Graphics* g, const BrickDrawContext& dc) const;

    // Magnet balls turn bricks by index; out-of-range indexes do nothing.
    void Flip(int index);
    // An ice burst at (x, y): bricks closer than 75 px that are not iced or
    // already freezing start to freeze.
    void FreezeAround(float x, float y);
    // The hammer at (x, y); returns the number of frozen bricks it hit.
    int SmashAround(float x, float y);
    void StartLockBlink();

    // The brick whose bar (or lock) is this body; -1 for none.
    int FindByBody(const PhysBody* body, bool lockBody) const;
    // The first brick whose centre is closer than r; -1 for none.
    int FindBrickNear(float x, float y, float r) const;

    int Count() const { return int(bricks.size()); }
    Brick& At(int index) { return *bricks[index]; }
    const Brick& At(int index) const { return *bricks[index]; }
    Brick* Find(int column, int rowCode);

    // Bricks that carried a lock from the level file, in file order.
    const std::vector<int>& LockedBricks() const { return lockedBricks; }
    int LockTotal() const { return int(lockedBricks.size()); }
    int CountLocked() const;
    // A brick is on its way from one diagonal to the other.
    bool AnyTurning() const;
    bool LockedAnyLeft() const { return CountLocked() > 0; }
    // Ice broken by clicks or the hammer.
    int IceBroken() const { return shared.iceBroken; }
    // The size of every bar, from its picture.
    float BarWidth() const { return shared.width; }
    float BarHeight() const { return shared.height; }

private:
    BrickShared shared;
    std::vector<std::unique_ptr<Brick>> bricks;
    // Every contact of every ball asks whose body it touched: a bar (fixed
    // for the grid's life) carries its brick's index, and only the bricks
    // the level ever locked, in grid order, can own a lock body.
    std::vector<int> lockable;
    std::vector<int> lockedBricks;
};

}  // namespace Qorlu
