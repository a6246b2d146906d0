#include "board/physics/phys_world.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

namespace Qorlu {
namespace {

PhysBody* OwnerOf(const cpBody* body) { return static_cast<PhysBody*>(body->userData); }

// The library threads each pair onto the lists of both its bodies.
const cpArbiter* NextArbiter(const cpArbiter* arbiter, const cpBody* body) {
    return arbiter->body_a == body ? arbiter->thread_a.next : arbiter->thread_b.next;
}

}  // namespace

PhysWorld::PhysWorld(PhysicsListener* listener) : space_(cpSpaceNew()), listener_(listener) {
    cpSpaceSetGravity(space_.get(), cpv(0.0, kGravity));
}

// Bodies leave the space before it is freed.
PhysWorld::~PhysWorld() { bodies_.clear(); }

void PhysWorld::SetIterations(int iterations) { cpSpaceSetIterations(space_.get(), std::max(iterations, 1)); }

void PhysWorld::SetSubSteps(int subSteps) {
    subSteps_ = std::max(subSteps, 1);
    subStepTime_ = kWorldStepSeconds / subSteps_;
}

void PhysWorld::SetDamping(double damping) {
    // The library raises damping to the power of the time step: a negative
    // one gives NaN and one above 1 makes every ball speed up forever.
    if (std::isnan(damping)) damping = 1.0;
    cpSpaceSetDamping(space_.get(), std::clamp(damping, 0.0, 1.0));
}

void PhysWorld::ResizeStaticIndex(double cellSize, int cellCount) {
    if (!(cellSize > 0.0) || !std::isfinite(cellSize) || cellCount <= 0) return;
    cpSpaceUseSpatialHash(space_.get(), cellSize, cellCount);
}

PhysBody* PhysWorld::Adopt(BodyHandle body, bool isStatic) {
    bodies_.push_back(std::unique_ptr<PhysBody>(new PhysBody(*this, std::move(body), isStatic, nextSerial_++)));
    return bodies_.back().get();
}

PhysBody* PhysWorld::NewBody(double mass, double moment) {
    BodyHandle body(cpBodyNew(mass, moment));
    cpSpaceAddBody(space_.get(), body.get());
    return Adopt(std::move(body), false);
}

// The library keeps a static body out of the simulation; its shapes go to
// the static index when added.
PhysBody* PhysWorld::NewStaticBody() { return Adopt(BodyHandle(cpBodyNewStatic()), true); }

void PhysWorld::RemoveBody(PhysBody* body) {
    auto owned = std::find_if(bodies_.begin(), bodies_.end(), [body](const auto& b) { return b.get() == body; });
    if (owned == bodies_.end() || body->removed_) return;
    body->Detach();
    if (walking_ == 0) bodies_.erase(owned);
}

int PhysWorld::BodyCount() const {
    return int(std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->removed_; }));
}

void PhysWorld::EndWalk() {
    if (--walking_ > 0) return;
    std::erase_if(bodies_, [](const auto& b) { return b->removed_; });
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
    cpSpace* space = space_.get();
    space->curr_dt = std::max(space->curr_dt, dt / kMaxStepGrowth);
}

void PhysWorld::Step(double factor) {
    double dt = std::isnan(factor) || factor <= 0.0 ? 0.0 : std::min(factor, kMaxStepFactor) * subStepTime_;
    for (int i = 0; i < subSteps_; ++i) {
        if (listener_) listener_->BeforeStep();
        if (staticIndexStale_) {
            cpSpaceReindexStatic(space_.get());
            staticIndexStale_ = false;
        }
        // The library skips a zero step itself; it keeps the last pairs.
        if (dt > 0.0) LimitWarmStart(dt);
        cpSpaceStep(space_.get(), dt);
        if (listener_) listener_->AfterStep();
    }
    if (listener_) DispatchContacts();
}

// The library lists a pair on both of its bodies. Walking only the moving
// bodies sees a pair with a static body once; a pair of two moving bodies is
// taken from the one made first. The walk reads the library's structures in
// place: its own iterator and accessors cost a call (and checks) for every
// field of every pair, many times the work of the walk itself.
void PhysWorld::CollectContacts() {
    contacts_.clear();
    for (const auto& owner : bodies_) {
        if (owner->isStatic_ || owner->removed_) continue;
        const cpBody* body = owner->body_.get();
        for (const cpArbiter* arbiter = body->arbiterList; arbiter; arbiter = NextArbiter(arbiter, body)) {
            // The walked body comes first.
            const bool walkedIsA = arbiter->body_a == body;
            PhysBody* other = OwnerOf(walkedIsA ? arbiter->body_b : arbiter->body_a);
            if (!other || (!other->IsStatic() && other->serial_ < owner->serial_)) continue;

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
            contacts_.push_back(contact);
        }
    }
}

void PhysWorld::DispatchContacts() {
    CollectContacts();
    BeginWalk();
    for (const ContactInfo& contact : contacts_) {
        if (contact.bodyA.body->removed_ || contact.bodyB.body->removed_) continue;
        listener_->OnContact(contact);
    }
    EndWalk();
}

void PhysWorld::VisitShapes(Graphics* g) {
    if (!listener_) return;
    BeginWalk();
    for (bool statics : {true, false}) {
        for (size_t i = 0; i < bodies_.size(); ++i) {
            PhysBody* body = bodies_[i].get();
            if (body->isStatic_ != statics) continue;
            for (int s = 0; s < body->ShapeCount() && !body->removed_; ++s) listener_->DrawShape({body, body->Shape(s)}, g);
        }
    }
    EndWalk();
}

}  // namespace Qorlu
