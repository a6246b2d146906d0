// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/brick_grid.h"

#include <algorithm>

#include "game/field/brick_layout.h"
#include "game/gamedata/game_settings.h"
#include "game/physics/phys_body.h"

namespace Qorlu {

namespace {

// How long an opened lock keeps fading out; the key spell keeps it moving.
constexpr float kOpeningShown = 0.6f;

}  // namespace

// Settings are copied into the shared block and the pictures loaded before any brick is built,
// because each Brick constructor sizes its bar body from shared.width and shared.height. A brick's
// index is its place in the vector, which Flip, At and FindByBody rely on.
BrickGrid::BrickGrid(PhysWorld& world, BoardServices& services, BrickHost& host, ParticleManager& particles,
                     BoardSize size, int bottomRowsLeftOut, const GameSettings& settings, const LevelTimings& timings)
    : shared(services, host, particles, timings) {
    shared.elasticity = settings.elasticity;
    shared.friction = settings.friction;
    shared.rotationSpeed = settings.brickRotSpeed;
    shared.LoadPictures();
    const std::vector<BrickSlot> slots = BrickLayout(size, bottomRowsLeftOut);
    for (const BrickSlot& s : slots)
        bricks.push_back(std::make_unique<Brick>(int(bricks.size()), s.column, s.rowCode, s.x, s.y, world, shared));
    // Tagging each bar with its brick's index lets FindByBody answer a bar contact without
    // scanning the grid.
    for (const auto& b : bricks)
        if (b->Bar()) b->Bar()->SetOwnerIndex(b->Index());
}

BrickGrid::~BrickGrid() = default;

// Linear scan: the first brick at that column and row code, or null when none matches.
Brick* BrickGrid::Find(int column, int rowCode) {
    for (auto& b : bricks)
        if (b->Column() == column && b->RowCode() == rowCode) return b.get();
    return nullptr;
}

void BrickGrid::AddLocks(const std::vector<BrickCell>& cells) {
    for (const BrickCell& cell : cells) {
        Brick* brick = Find(cell.column, cell.rowCode);
        if (!brick) continue;
        brick->AddLock();
        // lockable stays sorted and free of duplicates, so FindByBody checks each possible lock
        // owner once, in grid order. lockedBricks keeps file order and is what LockTotal counts.
        if (std::find(lockable.begin(), lockable.end(), brick->Index()) == lockable.end()) {
            lockable.push_back(brick->Index());
            std::sort(lockable.begin(), lockable.end());
        }
        if (std::find(lockedBricks.begin(), lockedBricks.end(), brick->Index()) == lockedBricks.end())
            lockedBricks.push_back(brick->Index());
    }
}

void BrickGrid::StartFrozenLines(const std::vector<int>& rowCodes) {
    for (auto& b : bricks)
        if (std::find(rowCodes.begin(), rowCodes.end(), b->RowCode()) != rowCodes.end()) b->StartAutoFreeze();
}

void BrickGrid::Update(float speed) {
    for (auto& b : bricks) b->Update(speed);
}

// Update(1.0f) runs the whole brick update, not just the lock timers. A brick stays in this loop
// until its unlockTime passes kOpeningShown, e.g. 0.6 s after OpenWithKey resets it to 0.
void BrickGrid::UpdateLocks() {
    for (auto& b : bricks)
        if (b->IsLocked() || b->UnlockTime() < kOpeningShown) b->Update(1.0f);
}

// Only the first brick that accepts the click acts, so a click never turns two bricks.
bool BrickGrid::Click(float x, float y) {
    for (auto& b : bricks)
        if (b->Click(x, y)) return true;
    return false;
}

void BrickGrid::ApplyPending() {
    for (auto& b : bricks) b->ApplyPending();
}

void BrickGrid::Draw(Graphics* g, const BrickDrawContext& dc) const {
    for (const auto& b : bricks) b->Draw(g, dc);
}

void BrickGrid::Flip(int index) {
    if (index >= 0 && index < Count()) bricks[index]->Flip();
}

// Bricks already counting down a freeze delay are skipped, so a second burst cannot restart their
// countdown.
void BrickGrid::FreezeAround(float x, float y) {
    for (auto& b : bricks)
        if (b->FreezeDelay() <= 0) b->StartFreeze(b->DistanceTo(x, y));
}

int BrickGrid::SmashAround(float x, float y) {
    int hit = 0;
    for (auto& b : bricks)
        if (b->Smash(x, y)) ++hit;
    return hit;
}

void BrickGrid::StartLockBlink() {
    for (auto& b : bricks)
        if (b->IsLocked()) b->StartLockBlink();
}

// Locks are searched only among lockable bricks. A bar's owner index is also checked against that
// brick's current bar, so a body with an out-of-range or mismatched index gives -1.
int BrickGrid::FindByBody(const PhysBody* body, bool lockBody) const {
    if (!body) return -1;
    if (lockBody) {
        for (int i : lockable)
            if (bricks[size_t(i)]->Lock() == body) return i;
        return -1;
    }
    const int owner = body->OwnerIndex();
    return owner >= 0 && owner < Count() && bricks[size_t(owner)]->Bar() == body ? owner : -1;
}

// The first match in grid order wins, not the nearest brick.
int BrickGrid::FindBrickNear(float x, float y, float r) const {
    for (const auto& b : bricks)
        if (b->DistanceTo(x, y) < r) return b->Index();
    return -1;
}

bool BrickGrid::AnyTurning() const {
    for (const auto& brick : bricks)
        if (brick->IsTurning()) return true;
    return false;
}

// This counts the locks still in place, while LockTotal counts those the level file set.
int BrickGrid::CountLocked() const {
    return int(std::count_if(bricks.begin(), bricks.end(), [](const auto& b) { return b->IsLocked(); }));
}

}  // namespace Qorlu
