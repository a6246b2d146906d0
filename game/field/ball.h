// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ball of the play field: its physics body, its look and the timers that
// run while it falls, flies to a basket or lies below the field.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/particles/frame_list.h"
#include "game/particles/particle_system.h"

namespace Qorlu {

class BoardServices;
class Font;
class Graphics;
class Image;
class PhysBody;
class PhysWorld;
struct LevelTimings;

// What a ball asks of the field it is on while it updates.
class BallHost {
public:
    virtual ~BallHost() = default;
    // Absolute x of the centre of the basket of that colour.
    virtual float CollectTargetX(const std::string& colour) = 0;
    // A magnet ball turns a grid brick (by its index in the grid).
    virtual void FlipBrickByMagnet(int brickIndex) = 0;
};

// Shared by the three drawing layers of one frame.
struct BallDrawContext {
    float shakeX = 0;
    float shakeY = 0;
    Font* snowFont = nullptr;
    Font* fogFont = nullptr;
};

class Ball {
public:
    static constexpr float kRadius = 12.0f;
    static constexpr float kMass = 7.0f;
    static constexpr float kMoment = 504.0f;    // a disc of the radius and mass about its centre
    static constexpr float kFlightStep = 3.5f;  // px per update on the way to a basket
    static constexpr int kSlowFrameCount = 20;

    Ball(PhysWorld& world, float x, float y, const std::string& kind, BoardServices& services,
         const LevelTimings& timings);
    ~Ball();
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    // One board update: g is the board's game speed, speed the level's
    // physics speed factor.
    void Update(float g, float speed, bool slowMotion, BallHost& host);

    void Kill() { killed = true; }
    void StartVanish() { vanishing = true; }
    bool IsGone() const { return vanishing && vanishTime <= 0; }
    // Out of the physics world while a bee holds it.
    void RemoveBody();
    // Sends the ball to the basket of that colour after delay seconds; the
    // ball leaves the physics world at once. Empty colour: nothing.
    void SetCollectTarget(const std::string& colour, float delay);
    void SetCollectText(const std::wstring& text) { collectText = text; }
    void SetCollectSound(const std::string& name) { collectSound = name; }
    void TouchBrick(int brickIndex);

    void DrawInField(Graphics* g, const BallDrawContext& dc, float offset);
    void DrawInFlight(Graphics* g, const BallDrawContext& dc, float offset);
    void DrawTrailLayer(Graphics* g, const BallDrawContext& dc, float offset);

    bool HasCollectTarget() const { return !collectTarget.empty(); }
    bool StruckByHammer() const { return secondFuse != kNotStruck; }
    PhysBody* Body() const { return body; }

    std::string kind;
    float x = 0, y = 0, angle = 0;
    float sinceTouch = 1000.0f;
    float collectDelay = 0;
    float pointsFactor = 1.0f;
    bool bodyRemoved = false;
    bool isCoin = false, isBomb = false, isHealth = false, isIce = false, isFog = false;
    bool killed = false;
    bool isMagnet = false;
    float fuse = 1000.0f;
    // The hammer's break countdown; kNotStruck until the hammer strikes.
    static constexpr float kNotStruck = -10.0f;
    float secondFuse = kNotStruck;
    std::string collectTarget;
    std::wstring collectText;
    std::string collectSound;
    std::set<const PhysBody*> touchedLedges;
    bool fallen = false;
    float fallenTime = 0;
    float pushUp = 0;
    bool flash = false, flashFading = false;
    float flashAlpha = 0, flashHold = 0;
    bool vanishing = false;
    float vanishTime = 1.0f;
    float slowFrame = 0, slowAlpha = 0;
    float animFrame = 0;
    std::map<int, float> magnetPending;
    std::set<int> magnetDone;
    std::vector<std::unique_ptr<ParticleSystem>> effects;

private:
    void UpdatePosition(float g, BallHost& host);
    void UpdateFallen(float g, float speed);
    void FollowWithEffects();
    void DrawEffect(Graphics* g, ParticleSystem& system, float px, float py) const;
    void DrawBody(Graphics* g, float px, float py, bool fade);
    void DrawTrail(Graphics* g, float px, float py);
    void DrawSlowOverlay(Graphics* g, float px, float py);
    static void DrawCentredText(Graphics* g, Font* font, const std::wstring& text, float px, float py);
    Image* CurrentImage() const;

    PhysWorld& world;
    PhysBody* body = nullptr;
    Image* image = nullptr;
    Image* topImage = nullptr;
    const FrameList* animFrames = nullptr;
    FrameList slowFrames;
    std::unique_ptr<ParticleSystem> trail;
    bool trailCreated = false;
};

}  // namespace Qorlu
