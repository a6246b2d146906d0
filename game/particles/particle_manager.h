// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle systems of one board: spawning by file, a fixed-rate update
// for all of them, and retirement of the ones that have stopped and emptied.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/particles/particle_system.h"

namespace Qorlu {

class Graphics;
class Image;
class ParticleManager;

// A remembered system that notices when the manager has deleted it, even if
// a later system was allocated at the same address.
class ParticleSystemRef {
public:
    ParticleSystemRef() = default;
    ParticleSystemRef(const ParticleManager& manager, ParticleSystem* system);

    // The system while its manager still holds it, otherwise null.
    ParticleSystem* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ParticleSystemRef(); }

private:
    const ParticleManager* manager = nullptr;
    ParticleSystem* system = nullptr;
    uint64_t serial = 0;
};

class ParticleManager {
public:
    static constexpr int kMaxSystems = 100;

    // fps gives the systems' fixed update step (1 / fps); 0 steps by dt.
    explicit ParticleManager(float fps = 100.0f);
    ~ParticleManager();
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    // Loads the file (through the cache), fires it at (x, y). Null when the
    // manager is full.
    ParticleSystem* Spawn(const std::string& file, Image* image, float x, float y);
    // True while the manager holds a system at this address. A deleted
    // system's address may be reused by a new one: keep a ParticleSystemRef
    // to follow a system you do not stop yourself.
    bool IsAlive(const ParticleSystem* system) const;
    // True while the manager holds the system with this serial.
    bool IsAlive(const ParticleSystem* system, uint64_t serial) const;
    uint64_t SerialOf(const ParticleSystem* system) const;

    // Updates every system, then deletes the stopped ones without particles.
    void Update(float dt);
    void Draw(Graphics& g);
    void KillAll();

    void SetDrawOffset(float x, float y);
    float Fps() const { return fps; }
    int Count() const { return count; }
    ParticleSystem* At(int i) const { return systems[i].system.get(); }

private:
    struct Slot {
        std::unique_ptr<ParticleSystem> system;
        uint64_t serial = 0;
    };
    int IndexOf(const ParticleSystem* system) const;

    float fps;
    float drawOffsetX = 0, drawOffsetY = 0;
    uint64_t nextSerial = 1;
    int count = 0;
    std::array<Slot, kMaxSystems> systems;
};

// The board's way of starting an effect by name: the image
// "images/particles/" + name from the particle image source, the file
// "particles/" + name + ".psi". Null when the manager is full.
ParticleSystem* CreateParticleSystem(ParticleManager& manager, const std::string& name, float x, float y);

}  // namespace Qorlu
