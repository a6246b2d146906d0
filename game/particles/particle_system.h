// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One emitter of small textured particles, configured by a ".psi" file.
// Velocities are in pixels per simulation step, so a system looks the same
// at any caller frame rate only with a fixed update step (the manager's).
// Main thread only.

#include <cstdint>
#include <vector>

#include "framework/graphics/geometry.h"
#include "game/particles/particle_columns.h"
#include "game/particles/particle_system_info.h"
#include "game/particles/psi_file.h"

namespace Qorlu {

class Graphics;
class Image;

class ParticleSystem {
public:
    static constexpr int kMaxParticles = ParticleColumns::kCapacity;
    static constexpr float kStopped = -2.0f;
    static constexpr float kEndless = -1.0f;

    // updateStep 0 runs one step of whatever time each Update is given.
    ParticleSystem(const ParticleSystemFile& file, Image* image, float updateStep);

    void FireAt(float x, float y);
    void Fire();
    void Stop(bool killParticles = false);
    void MoveTo(float x, float y, bool moveParticles = false);
    void Update(float dt);
    void Draw(Graphics& g);

    void SetDrawOffset(float x, float y) {
        drawOffsetX = x;
        drawOffsetY = y;
    }
    void SetAlphaMultiplier(float value) { alphaMultiplier = value; }
    float AlphaMultiplier() const { return alphaMultiplier; }
    // The box around the live particles, kept only while tracking is on.
    void TrackBoundingBox(bool on);
    const Rect& BoundingBox() const { return boundingBox; }

    ParticleSystemInfo& Info() { return info; }
    const ParticleSystemInfo& Info() const { return info; }
    Image* GetImage() const { return image; }
    void SetImage(Image* value) { image = value; }
    bool IsAdditive() const { return additive; }
    const std::vector<Point>& ClipPolygon() const { return clipPolygon; }
    const std::vector<Point>& PathPoints() const { return pathPoints; }
    int PathSetting(int i) const { return pathSettings[i & 1]; }

    float Age() const { return age; }
    bool IsStopped() const { return age == kStopped; }
    int LiveCount() const { return liveCount; }
    Particle ParticleAt(int i) const { return particles[i]; }
    float X() const { return currentX; }
    float Y() const { return currentY; }

private:
    void Step(float t);
    void UpdateParticles(float t);
    void Emit(int count);
    bool InsideClip(float x, float y) const;
    void GrowBox(float x, float y);

    ParticleSystemInfo info;
    Image* image = nullptr;
    std::vector<Point> clipPolygon;
    std::vector<Point> pathPoints;
    int pathSettings[2] = {0, 0};
    bool additive = false;
    float alphaMultiplier = 1.0f;
    float updateStep = 0;
    float stepResidue = 0;
    float age = kStopped;
    float emissionResidue = 0;
    float previousX = 0, previousY = 0;
    float currentX = 0, currentY = 0;
    bool trackBox = false;
    Rect boundingBox;
    float drawOffsetX = 0, drawOffsetY = 0;
    int liveCount = 0;
    // Whether a live particle may have radial or tangential acceleration.
    bool accelerated = false;
    ParticleColumns particles;
};

}  // namespace Qorlu
