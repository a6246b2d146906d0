// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One brick of the play field's grid: a short bar on a peg, tilted 45
// degrees one way or the other, that balls bounce off. Clicks and magnet
// balls turn it to the other diagonal. It may carry a lock, a block that
// stands in for the bar and destroys balls until a key opens it, and it may
// be encased in ice that keeps it from turning until the ice breaks.
//
// Angles are physics angles (screen y downwards): +pi/4 slopes down to the
// right, -pi/4 down to the left. Times are seconds of logical updates,
// 0.01 s each.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/graphics/memory_image.h"
#include "game/particles/frame_list.h"

namespace Qorlu {

class BoardServices;
class EffectWave;
class Graphics;
class Image;
class ParticleManager;
class PhysBody;
class PhysWorld;
struct LevelTimings;

// What the bricks tell the field that owns them.
class BrickHost {
public:
    virtual ~BrickHost() = default;
    // Every click that landed on ice: the board restarts its hit cursor.
    virtual void OnIceClicked(int brick) { (void)brick; }
    // Ice broke by clicks or by the hammer; the grid has already counted
    // it. Worth Brick::kIceBreakPoints with a floating text on a level
    // without a boss. Ice that thaws by itself never gets here.
    virtual void OnIceBroken(int brick) { (void)brick; }
    // A key opened this brick's lock 1.1 s ago: when no lock is left the
    // board hands out the level's special spell (once per level).
    virtual void OnLockOpenSettled(int brick) { (void)brick; }
    // A frame animation for the field's effect list (the ice shattering).
    virtual void AddEffectWave(const EffectWave& wave) { (void)wave; }
};

// Everything the bricks of one grid share: the board's services, the
// constants of the game settings, and the pictures, loaded once for all.
struct BrickShared {
    BrickShared(BoardServices& services, BrickHost& host, ParticleManager& particles, const LevelTimings& timings)
        : services(services), host(host), particles(particles), timings(timings) {}

    BoardServices& services;
    BrickHost& host;
    ParticleManager& particles;
    const LevelTimings& timings;
    double elasticity = 0;
    double friction = 10;
    float rotationSpeed = 1.0f;  // radians per second at speed 1

    // Sizes of the brick and lock pictures: they shape the bodies, so a
    // missing picture falls back to the size of the game's own art.
    float width = 70, height = 16;
    float lockWidth = 32, lockHeight = 32;
    Image* brick = nullptr;
    Image* grayBrick = nullptr;
    Image* lock = nullptr;
    Image* lockHit = nullptr;
    Image* lockOver = nullptr;
    FrameList iceLeft, iceRight;        // 16 frames of growing ice
    FrameList damageLeft, damageRight;  // 4 frames of cracking ice
    // Bars at rest, turned once into pictures of their own (drawing only).
    std::map<std::pair<const Image*, float>, std::unique_ptr<MemoryImage>> turnedBars;

    int iceBroken = 0;
    int lastIceHitSound = -1;

    void LoadPictures();
    void PlayIceHit();
    void PlayIceDamage();
    void CountBrokenIce(int brick);
};

// Where and how the grid is drawn this frame.
struct BrickDrawContext {
    float offsetY = 0;  // the game field's slide during the start and end
    float shakeX = 0, shakeY = 0;
    bool keyAim = false;  // the key spell is aimed: locks light up under the mouse
    float mouseX = -1, mouseY = -1;
};

class Brick {
public:
    static constexpr float kIceSolid = 10.0f;      // ice holds this long
    static constexpr float kIceCrackStep = 1.0f;   // then cracks a level a second
    static constexpr float kIceEnd = 14.0f;        // and breaks here
    static constexpr float kIceShatter = 0.85f;    // it is gone this long after breaking
    static constexpr float kIceClickable = 0.35f;  // clicks still hit ice this long after breaking
    static constexpr float kFreezeRadius = 75.0f;
    static constexpr float kFreezeSpeed = 50.0f;  // px of distance per second of freeze delay
    static constexpr float kSmashRadius = 200.0f;
    static constexpr float kSmashSpeed = 300.0f;
    static constexpr float kLockSettle = 1.1f;
    static constexpr float kLockBlinkLength = 3.5f;
    static constexpr float kKeyReach = 20.0f;  // the key spell opens a lock this close to the click
    static constexpr int kIceBreakPoints = 5;

    // Builds the bar's static body at (x, y) in the world. The world must
    // outlive the brick.
    Brick(int index, int column, int rowCode, float x, float y, PhysWorld& world, BrickShared& shared);
    ~Brick();
    Brick(const Brick&) = delete;
    Brick& operator=(const Brick&) = delete;

    // The player's click; true when the brick took it (turned, or its ice
    // was hit). A locked brick or one about to freeze takes nothing.
    bool Click(float x, float y);
    // A magnet ball's turn: nothing while locked, iced or about to freeze.
    void Flip();
    // One update; the board passes 1.0 so that bricks keep their pace in
    // slow motion.
    void Update(float speed);
    // After each physics sub-step: the bodies take the brick's new angle
    // and place.
    void ApplyPending();

    void AddLock();
    // Removes the lock's body; nothing when there is none.
    void Unlock();
    void OpenWithKey();
    // A ball touched the lock: it flashes, unless the ball is of ice.
    void OnLockHit(const std::string& ballKind);
    // The lock's hint blink while the key spell is being aimed.
    void StartLockBlink();

    // An ice burst this far away: freezes after distance / 50 s when
    // closer than 75 px.
    void StartFreeze(float distance);
    // A frozen line of the level file: iced until the player clicks the
    // ice away, and again after every pause of the level's auto-freeze
    // time.
    void StartAutoFreeze();
    // The hammer struck at (x, y): frozen bricks within 200 px break their
    // ice, the closer the sooner. True when this brick was hit.
    bool Smash(float x, float y);
    bool IceIntact() const;

    void Draw(Graphics* g, const BrickDrawContext& dc) const;

    int Index() const { return index; }
    int Column() const { return column; }
    int RowCode() const { return rowCode; }
    float X() const { return x; }
    float Y() const { return y; }
    float Angle() const { return angle; }
    float Target() const { return target; }
    bool IsTurning() const { return angle != target; }
    bool IsPending() const { return pending; }
    bool IsLocked() const { return locked; }
    bool IsFrozen() const { return frozen; }
    bool IsAutoFreezing() const { return autoFreezing; }
    bool IsFreezeQueued() const { return freezeQueued; }
    bool IsSmashed() const { return smashed; }
    float FreezeDelay() const { return freezeDelay; }
    float AutoFreezeDelay() const { return autoFreezeDelay; }
    float IceTime() const { return iceTime; }
    int CrackLevel() const { return crackLevel; }
    float Hover() const { return hover; }
    float UnlockTime() const { return unlockTime; }
    float LockFlash() const { return lockFlash; }
    float DistanceTo(float px, float py) const;
    PhysBody* Bar() const { return bar; }
    PhysBody* Lock() const { return lock; }

private:
    void UpdateHover(float speed, float dt);
    void UpdateLockTimers(float speed, float dt);
    void UpdateAutoFreeze(float speed, float dt);
    void UpdateFrozen(float speed, float dt);
    void UpdateFreezeDelay(float speed, float dt);
    void ClickIce();
    void ClickAutoIce();
    void ShowIceEnd();
    void TurnOver();
    int CrackLevelFor(float time) const;
    PhysBody* BuildBox(float w, float h, float bodyAngle);
    void DrawIce(Graphics* g, float px, float py) const;
    void DrawLock(Graphics* g, float px, float py, const BrickDrawContext& dc) const;

    int index;
    int column;
    int rowCode;
    float x, y;
    PhysWorld& world;
    BrickShared& shared;

    float angle;
    float target;
    PhysBody* bar = nullptr;
    PhysBody* lock = nullptr;
    bool pending = false;
    bool locked = false;

    float lockFlash = 100;
    float unlockTime = 10;
    float blink = 100;
    float blinkTime = 0;

    float freezeDelay = -1;
    bool frozen = false;
    float iceTime = 0;
    float iceFrame = 0;
    int crackLevel = 0;
    int lastCrackLevel = 0;
    bool iceEndShown = false;
    bool smashed = false;
    bool clickedIce = false;

    bool freezeQueued = false;
    bool autoFreezing = false;
    float autoFreezeDelay = -1;

    float hover = 0;
};

}  // namespace Qorlu
