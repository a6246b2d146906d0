// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/phys_world.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

#include "game/physics/quiet_space.h"

namespace Qorlu {
namespace {

PhysBody* OwnerOf(const cpBody* body) { return static_cast<PhysBody*>(body->userData); }

// The library threads each pair onto the lists of both its bodies.
const cpArbiter* NextArbiter(const cpArbiter* arbiter, const cpBody* body) {
    return arbiter->body_a == body ? arbiter->thread_a.next : arbiter->thread_b.next;
}

}  // namespace

PhysWorld::PhysWorld(PhysicsListener* listener) : space(NewQuietSpace()), listener(listener) {
    cpSpaceSetGravity(space.get(), cpv(0.0, kGravity));
}

// Bodies leave the space before it is freed.
PhysWorld::~PhysWorld() { bodies.clear(); }

void PhysWorld::SetIterations(int iterations) { cpSpaceSetIterations(space.get(), std::max(iterations, 1)); }

void PhysWorld::SetSubSteps(int count) {
    subSteps = std::max(count, 1);
    subStepTime = kWorldStepSeconds / subSteps;
}

void PhysWorld::SetDamping(double damping) {
    // The library raises damping to the power of the time step: a negative
    // one gives NaN and one above 1 makes every ball speed up forever.
    if (std::isnan(damping)) damping = 1.0;
    cpSpaceSetDamping(space.get(), std::clamp(damping, 0.0, 1.0));
}

void PhysWorld::ResizeStaticIndex(double cellSize, int cellCount) {
    if (!(cellSize > 0.0) || !std::isfinite(cellSize) || cellCount <= 0) return;
    cpSpaceUseSpatialHash(space.get(), cellSize, cellCount);
}

PhysBody* PhysWorld::Adopt(BodyHandle body, bool isStatic) {
    bodies.push_back(std::unique_ptr<PhysBody>(new PhysBody(*this, std::move(body), isStatic, nextSerial++)));
    return bodies.back().get();
}

PhysBody* PhysWorld::NewBody(double mass, double moment) {
    BodyHandle body(cpBodyNew(mass, moment));
    cpSpaceAddBody(space.get(), body.get());
    return Adopt(std::move(body), false);
}

// The library keeps a static body out of the simulation; its shapes go to
// the static index when added.
PhysBody* PhysWorld::NewStaticBody() { return Adopt(BodyHandle(cpBodyNewStatic()), true); }

void PhysWorld::RemoveBody(PhysBody* body) {
    auto owned = std::find_if(bodies.begin(), bodies.end(), [body](const auto& b) { return b.get() == body; });
    if (owned == bodies.end() || body->removed) return;
    body->Detach();
    if (walking == 0) bodies.erase(owned);
}

int PhysWorld::BodyCount() const {
    return int(std::count_if(bodies.begin(), bodies.end(), [](const auto& b) { return !b->removed; }));
}

void PhysWorld::EndWalk() {
    if (--walking > 0) return;
    std::erase_if(bodies, [](const auto& b) { return b->removed; });
}

// The library starts each step from the contact impulses of the last one,
// scaled by the ratio of the two step times. That suits the steady push
// under a resting ball, which grows with the step; an impulse that stopped
// a moving ball does not, and after a step a million times shorter than
// this one (the board slowing to a stop leaves such steps) the scaled
// impulse throws the ball off the field. The board's speed changes never
// more than double a step, so a larger growth is cut to that; the solver
// makes up the rest within the step.
void PhysWorld::LimitWarmStart(double dt) {
    cpSpace* raw = space.get();
    raw->curr_dt = std::max(raw->curr_dt, dt / kMaxStepGrowth);
}

void PhysWorld::Step(double factor) {
    double dt = std::isnan(factor) || factor <= 0.0 ? 0.0 : std::min(factor, kMaxStepFactor) * subStepTime;
    for (int i = 0; i < subSteps; ++i) {
        if (listener) listener->BeforeStep();
        if (staticIndexStale) {
            cpSpaceReindexStatic(space.get());
            staticIndexStale = false;
        }
        // The library skips a zero step itself; it keeps the last pairs.
        if (dt > 0.0) LimitWarmStart(dt);
        cpSpaceStep(space.get(), dt);
        if (listener) listener->AfterStep();
    }
    if (listener) DispatchContacts();
}

// The library lists a pair on both of its bodies. Walking only the moving
// bodies sees a pair with a static body once; a pair of two moving bodies is
// taken from the one made first. The walk reads the library's structures in
// place: its own iterator and accessors cost a call (and checks) for every
// field of every pair, many times the work of the walk itself.
void PhysWorld::CollectContacts() {
    contacts.clear();
    for (const auto& owner : bodies) {
        if (owner->isStatic || owner->removed) continue;
        const cpBody* body = owner->body.get();
        for (const cpArbiter* arbiter = body->arbiterList; arbiter; arbiter = NextArbiter(arbiter, body)) {
            // The walked body comes first.
            const bool walkedIsA = arbiter->body_a == body;
            PhysBody* other = OwnerOf(walkedIsA ? arbiter->body_b : arbiter->body_a);
            if (!other || (!other->IsStatic() && other->serial < owner->serial)) continue;

            ContactInfo contact{{owner.get(), ShapeRef(walkedIsA ? arbiter->a : arbiter->b)},
                                {other, ShapeRef(walkedIsA ? arbiter->b : arbiter->a)}};
            contact.pointCount = std::min(cpArbiterGetCount(arbiter), kMaxContactPoints);
            for (int i = 0; i < contact.pointCount; ++i) {
                // Contact points are kept relative to each body's centre.
                const cpVect onA = cpvadd(arbiter->body_a->p, arbiter->contacts[i].r1);
                const cpVect onB = cpvadd(arbiter->body_b->p, arbiter->contacts[i].r2);
                const cpVect mid = walkedIsA ? cpvlerp(onA, onB, 0.5) : cpvlerp(onB, onA, 0.5);
                contact.points[i] = {mid.x, mid.y};
            }
            contacts.push_back(contact);
        }
    }
}

void PhysWorld::DispatchContacts() {
    CollectContacts();
    BeginWalk();
    for (const ContactInfo& contact : contacts) {
        if (contact.bodyA.body->removed || contact.bodyB.body->removed) continue;
        listener->OnContact(contact);
    }
    EndWalk();
}

void PhysWorld::VisitShapes(Graphics* g) {
    if (!listener) return;
    BeginWalk();
    for (bool statics : {true, false}) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            PhysBody* body = bodies[i].get();
            if (body->isStatic != statics) continue;
            for (int s = 0; s < body->ShapeCount() && !body->removed; ++s)
                listener->DrawShape({body, body->Shape(s)}, g);
        }
    }
    EndWalk();
}

}  // namespace Qorlu
