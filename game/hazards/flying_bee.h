// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bee that crosses the field, grabs the first ball it finds near it and
// carries it off the field, unless the player clicks it first. Its pictures
// face right; a bee flying left is drawn mirrored.

#include "game/hazards/hazard_host.h"

namespace Qorlu {

class Graphics;

// The bee's pictures, loaded once per level and shared by its bees.
struct BeeFrames {
    FrameList wings, body, hitWings, hitBody, eat;

    explicit BeeFrames(HazardHost& host);
};

class FlyingBee {
public:
    enum class Mode { Hunting = 0, Carrying = 1, Escaping = 2 };

    // Vertical distance from the bee's centre to a held ball's centre.
    static constexpr float kHoldOffset = 39.0f;
    static constexpr float kHuntReach = 200.0f;

    // A bee entering from a random side at a random height.
    FlyingBee(HazardHost& host, const BeeFrames& frames);
    // A bee rising straight up from (x, y): the hive boss's.
    FlyingBee(HazardHost& host, const BeeFrames& frames, float x, float y);
    ~FlyingBee();
    FlyingBee(const FlyingBee&) = delete;
    FlyingBee& operator=(const FlyingBee&) = delete;

    // One update; bees keep their own pace whatever the game speed.
    void Tick(HazardHost& host);
    // False once it has left the field for good.
    bool IsOnField() const;
    // Off the field for good: a ball it still holds (a bee rising from the
    // hive keeps its ball to the end) is gone with it.
    void Leave(HazardHost& host);
    bool IsUnder(float px, float py) const;
    // Its looping buzz, on while it flies and off while the level stands
    // still; the buzz starts over when it flies again.
    void SetBuzzing(bool on);
    bool IsBuzzing() const { return buzzing; }
    // A click: a carried ball goes to its basket (a bomb bursts) and the
    // bee flies up and away.
    void Hit(HazardHost& host);
    void Draw(Graphics& g, float shakeX, float shakeY) const;

    float X() const { return x; }
    float Y() const { return y; }
    Mode GetMode() const { return mode; }
    // +1 flies right, -1 left, 0 straight up.
    int Direction() const { return direction; }
    // The ball it holds (carrying) or chases (hunting); null for none.
    const Ball* Carried() const { return mode == Mode::Carrying ? ball : nullptr; }
    const Ball* Chosen() const { return mode == Mode::Hunting ? ball : nullptr; }

private:
    void Start(HazardHost& host);
    void Hunt(HazardHost& host);
    void Carry(HazardHost& host);
    // The ball it knew, if that one is still in the level's list.
    Ball* Find(HazardHost& host) const;
    bool MoveTowards(float tx, float ty, float step);

    const BeeFrames& frames;
    float x = 0, y = 0;
    // Where it leaves the field.
    float targetX = 0, targetY = 0;
    Mode mode = Mode::Hunting;
    int direction = 1;
    Ball* ball = nullptr;
    float frame = 0;
    float width = 0, height = 0;
    bool canHunt = true;
    float speed = 1.0f;
    ParticleSystemRef trail;
    SoundInstance* sound = nullptr;
    bool buzzing = false;
};

}  // namespace Qorlu
