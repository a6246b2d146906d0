// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the field tells the level playing on it. The field keeps its own
// rules (collecting, lives, locks, ice); the level decides what the moments
// below mean for its lesson, its spells, its hazards and its end.

#include "game/field/basket_row.h"
#include "game/physics/phys_types.h"

namespace Qorlu {

class Ball;
class PhysBody;

class FieldEvents {
public:
    virtual ~FieldEvents() = default;

    // A ball touched something, before the field looks at what it was.
    virtual void OnBallContact() = 0;
    // A ball touched a body that is neither a brick nor a lock: a wall, or
    // a ledge the level added to the world.
    virtual void OnLedgeTouched(Ball& ball, const PhysBody* body, const ContactInfo& contact) = 0;
    // A ball went into a basket; the field has counted and scored it.
    virtual void OnBallCollected() = 0;
    // A ball (no coin) went into a wrong basket or beside the row; where:
    // the row place under it. The level decides whether it costs a life.
    virtual void OnBallMissed(FieldPoint where) = 0;
    // While true no life is lost (a newcomer reading a lesson).
    virtual bool LivesSpared() = 0;
    // An ice or fog ball burst at (x, y); hammered: the hammer broke it.
    virtual void OnIceBallBurst(float x, float y, bool hammered) = 0;
    virtual void OnFogBallBurst(float x, float y) = 0;
    // A key opened this brick's lock 1.1 s ago.
    virtual void OnLockOpenSettled(int brick) = 0;
};

// Tells nobody: for a field that never runs (a picture of a level) or one
// whose moments matter to nothing around it. No life is lost while it
// listens.
class QuietFieldEvents : public FieldEvents {
public:
    void OnBallContact() override {}
    void OnLedgeTouched(Ball&, const PhysBody*, const ContactInfo&) override {}
    void OnBallCollected() override {}
    void OnBallMissed(FieldPoint) override {}
    bool LivesSpared() override { return true; }
    void OnIceBallBurst(float, float, bool) override {}
    void OnFogBallBurst(float, float) override {}
    void OnLockOpenSettled(int) override {}
};

}  // namespace Qorlu
