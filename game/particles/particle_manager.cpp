// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_manager.h"

#include "game/particles/particle_images.h"
#include "game/particles/particle_random.h"

namespace Qorlu {

// A null system stores no manager, so Get returns null. Otherwise the serial is read now; it is 0
// if the manager does not hold the system, and since serials start at 1 such a reference never
// reads as alive.
ParticleSystemRef::ParticleSystemRef(const ParticleManager& manager, ParticleSystem* system)
    : manager(system ? &manager : nullptr), system(system), serial(system ? manager.SerialOf(system) : 0) {}

ParticleSystem* ParticleSystemRef::Get() const {
    return manager && manager->IsAlive(system, serial) ? system : nullptr;
}

// A zero, negative or NaN fps becomes 0, which makes Spawn give systems a step of 0, so they
// advance by each dt.
ParticleManager::ParticleManager(float fps) : fps(fps > 0 ? fps : 0) {}

ParticleManager::~ParticleManager() = default;

// Fills the next free slot. Serials only grow, so a reused address gets a new serial. The random
// source is seeded before the first system can emit.
ParticleSystem* ParticleManager::Spawn(const std::string& file, Image* image, float x, float y) {
    if (count >= kMaxSystems) return nullptr;
    EnsureParticleRandomSeeded();
    const auto data = GetCachedPsiFile(file);
    Slot& slot = systems[count];
    slot.system = std::make_unique<ParticleSystem>(*data, image, fps > 0 ? 1.0f / fps : 0.0f);
    slot.serial = nextSerial++;
    ++count;
    slot.system->FireAt(x, y);
    slot.system->SetDrawOffset(drawOffsetX, drawOffsetY);
    return slot.system.get();
}

// A linear scan of at most kMaxSystems live slots.
int ParticleManager::IndexOf(const ParticleSystem* system) const {
    if (!system) return -1;
    for (int i = 0; i < count; ++i)
        if (systems[i].system.get() == system) return i;
    return -1;
}

bool ParticleManager::IsAlive(const ParticleSystem* system) const { return IndexOf(system) >= 0; }

bool ParticleManager::IsAlive(const ParticleSystem* system, uint64_t serial) const {
    const int i = IndexOf(system);
    return i >= 0 && systems[i].serial == serial;
}

uint64_t ParticleManager::SerialOf(const ParticleSystem* system) const {
    const int i = IndexOf(system);
    return i >= 0 ? systems[i].serial : 0;
}

// After a removal, i does not advance, so the system moved into slot i is still updated in this
// pass. For example, with count 3, if slot 0 retires, the system from slot 2 moves to slot 0 and
// is updated next, and count becomes 2. Removals change the drawing order.
void ParticleManager::Update(float dt) {
    for (int i = 0; i < count;) {
        ParticleSystem& system = *systems[i].system;
        system.Update(dt);
        if (system.IsStopped() && system.LiveCount() == 0) {
            // The last system takes the gap, so no slot is ever left empty.
            systems[i] = std::move(systems[--count]);
            // Clears the vacated slot's serial as well as its pointer.
            systems[count] = Slot();
            continue;
        }
        ++i;
    }
}

void ParticleManager::Draw(Graphics& g) {
    for (int i = 0; i < count; ++i) systems[i].system->Draw(g);
}

// Deletes every system. References then read null, because IndexOf no longer finds them.
void ParticleManager::KillAll() {
    for (int i = 0; i < count; ++i) systems[i] = Slot();
    count = 0;
}

void ParticleManager::SetDrawOffset(float x, float y) {
    // The offset is stored so that systems spawned later start with it as well.
    drawOffsetX = x;
    drawOffsetY = y;
    for (int i = 0; i < count; ++i) systems[i].system->SetDrawOffset(x, y);
}

ParticleSystem* CreateParticleSystem(ParticleManager& manager, const std::string& name, float x, float y) {
    return manager.Spawn("particles/" + name + ".psi", GetParticleImage("images/particles/" + name), x, y);
}

}  // namespace Qorlu
