// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physics world of one board: the library's space with the game's
// constants, the bodies made in it, and the stepping that reports to the
// board through its PhysicsListener.
//
// Same calls in the same order give the same positions bit for bit: the
// world walks its bodies in creation order and nothing depends on addresses.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/physics/chipmunk_handles.h"
#include "game/physics/phys_body.h"
#include "game/physics/physics_listener.h"

namespace Qorlu {

class Graphics;

// Screen pixels per second squared, downwards.
inline constexpr double kGravity = 100.0;
// Physics time of one board update at speed factor 1.
inline constexpr double kWorldStepSeconds = 1.0 / 60.0;
// A larger factor only makes the solver diverge towards non-finite values,
// on which the library aborts; level files can ask for anything.
inline constexpr double kMaxStepFactor = 60.0;
// How much longer than the last one a step may be before the contact
// impulses carried over from it stop growing with it.
inline constexpr double kMaxStepGrowth = 2.0;

class PhysWorld {
public:
    explicit PhysWorld(PhysicsListener* listener = nullptr);
    ~PhysWorld();
    PhysWorld(const PhysWorld&) = delete;
    PhysWorld& operator=(const PhysWorld&) = delete;

    void SetListener(PhysicsListener* listener) { listener = listener; }

    // Solver iterations per sub-step, at least 1.
    void SetIterations(int iterations);
    // Space steps per world step, at least 1.
    void SetSubSteps(int subSteps);
    int SubSteps() const { return subSteps; }
    double SubStepTime() const { return subStepTime; }
    // The fraction of velocity kept per second of physics time, 0 to 1.
    void SetDamping(double damping);
    // Cell size and cell count of the spatial hash (the library switches the
    // index of moving shapes along with the static one).
    void ResizeStaticIndex(double cellSize, int cellCount);

    // Both belong to the world until RemoveBody or its destruction.
    PhysBody* NewBody(double mass, double moment);
    PhysBody* NewStaticBody();
    // Frees the body and its shapes. A body that is not (or no longer) in
    // this world is ignored.
    void RemoveBody(PhysBody* body);
    int BodyCount() const;

    // Sub-steps of factor x the sub-step time, each between the listener's
    // BeforeStep and AfterStep, then every touching pair once through
    // OnContact. A factor that is not positive (or not a number) moves
    // nothing. Not to be called from inside a listener call.
    void Step(double factor);

    // Every shape of a static body, then every shape of a moving one.
    void VisitShapes(Graphics* g);

private:
    friend class PhysBody;

    cpSpace* Space() const { return space.get(); }
    PhysBody* Adopt(BodyHandle body, bool isStatic);
    // The static index is rebuilt once before the next sub-step however many
    // bodies turned. Rehashing shape by shape instead would leave the old
    // entries in the library's spatial hash wherever no ball passes, and
    // every later rehash walks them: a long level would slow down.
    void MarkStaticIndexStale() { staticIndexStale = true; }
    void LimitWarmStart(double dt);
    void CollectContacts();
    void DispatchContacts();
    // While the world walks its bodies or pairs, removed bodies stay in
    // memory (out of the space) so that pointers in hand remain valid.
    void BeginWalk() { ++walking; }
    void EndWalk();

    SpaceHandle space;
    std::vector<std::unique_ptr<PhysBody>> bodies;
    PhysicsListener* listener;
    int subSteps = 1;
    double subStepTime = kWorldStepSeconds;
    uint64_t nextSerial = 0;
    int walking = 0;
    bool staticIndexStale = false;
    std::vector<ContactInfo> contacts;
};

}  // namespace Qorlu
