#include "board/physics/phys_world.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

namespace Qorlu {
namespace {

PhysBody* OwnerOf(const cpBody* body) { return static_cast<PhysBody*>(cpBodyGetUserData(body)); }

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

void PhysWorld::Step(double factor) {
    double dt = std::isnan(factor) || factor <= 0.0 ? 0.0 : std::min(factor, kMaxStepFactor) * subStepTime_;
    for (int i = 0; i < subSteps_; ++i) {
        if (listener_) listener_->BeforeStep();
        if (staticIndexStale_) {
            cpSpaceReindexStatic(space_.get());
            staticIndexStale_ = false;
        }
        // The library skips a zero step itself; it keeps the last pairs.
        cpSpaceStep(space_.get(), dt);
        if (listener_) listener_->AfterStep();
    }
    if (listener_) DispatchContacts();
}

// The library lists a pair on both of its bodies. Walking only the moving
// bodies sees a pair with a static body once; a pair of two moving bodies is
// taken from the one made first.
void PhysWorld::CollectContacts() {
    contacts_.clear();
    for (const auto& owner : bodies_) {
        if (owner->isStatic_ || owner->removed_) continue;
        cpBodyEachArbiter(
            owner->body_.get(),
            [](cpBody*, cpArbiter* arbiter, void* data) {
                auto* contacts = static_cast<std::vector<ContactInfo>*>(data);
                // The library puts the walked body first.
                cpBody* a;
                cpBody* b;
                cpArbiterGetBodies(arbiter, &a, &b);
                PhysBody* ownerA = OwnerOf(a);
                PhysBody* ownerB = OwnerOf(b);
                if (!ownerB || (!ownerB->IsStatic() && ownerB->serial_ < ownerA->serial_)) return;

                cpShape* shapeA;
                cpShape* shapeB;
                cpArbiterGetShapes(arbiter, &shapeA, &shapeB);
                ContactInfo contact{{ownerA, ShapeRef(shapeA)}, {ownerB, ShapeRef(shapeB)}};
                cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
                contact.pointCount = std::min(set.count, kMaxContactPoints);
                for (int i = 0; i < contact.pointCount; ++i) {
                    cpVect mid = cpvlerp(set.points[i].pointA, set.points[i].pointB, 0.5);
                    contact.points[i] = {mid.x, mid.y};
                }
                contacts->push_back(contact);
            },
            &contacts_);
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
