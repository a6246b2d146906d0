// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "framework/graphics/round_half_away.h"
#include "game/particles/particle_draw_tally.h"
#include "game/particles/particle_random.h"

namespace Qorlu {

namespace {

// Scales a 0..1 channel to a byte, truncating: 0.5 gives 127.5, which becomes 127. NaN and
// negative values give 0, and anything from 1 up gives 255.
uint8_t ToByte(float unit) {
    const float v = unit * 255.0f;
    if (!(v > 0)) return 0;
    return v >= 255.0f ? 255 : static_cast<uint8_t>(v);
}

// A particle larger than this cannot be anything but broken data; drawing
// it would only overflow the pixel arithmetic.
constexpr float kMaxDrawExtent = 4096.0f;

}  // namespace

// A step that is zero, negative or NaN becomes 0, so Update passes dt straight through. The
// position comes from the file only when it has one.
ParticleSystem::ParticleSystem(const ParticleSystemFile& file, Image* image, float updateStep)
    : info(file.info),
      image(image),
      clipPolygon(file.clipPolygon),
      pathPoints(file.pathPoints),
      additive(file.additive),
      updateStep(updateStep > 0 ? updateStep : 0) {
    pathSettings[0] = file.pathSettings[0];
    pathSettings[1] = file.pathSettings[1];
    if (file.hasPosition) {
        currentX = previousX = file.x;
        currentY = previousY = file.y;
    }
}

// Stopping first makes MoveTo set the previous point to (x, y) as well, so the first emission
// happens at (x, y) instead of streaking from the old position.
void ParticleSystem::FireAt(float x, float y) {
    Stop(false);
    MoveTo(x, y, false);
    Fire();
}

// A timed system counts its age up from 0 in Step. The step residue is dropped so the first step
// comes a full step after firing.
void ParticleSystem::Fire() {
    age = info.lifetime == kEndless ? kEndless : 0.0f;
    stepResidue = 0;
}

// Without killing, the live particles play out; the manager retires the system once it is stopped
// and empty.
void ParticleSystem::Stop(bool killParticles) {
    age = kStopped;
    if (killParticles) liveCount = 0;
}

// Shifting particles moves previous by the same delta, so the next emission segment keeps its
// length. A stopped system jumps with no trail. A running system keeps its old current point as
// previous, so the next step emits along the path it moved.
void ParticleSystem::MoveTo(float x, float y, bool moveParticles) {
    if (moveParticles) {
        const float dx = x - currentX, dy = y - currentY;
        float* px = particles[ParticleField::X];
        float* py = particles[ParticleField::Y];
        for (int i = 0; i < liveCount; ++i) {
            px[i] += dx;
            py[i] += dy;
        }
        previousX += dx;
        previousY += dy;
    } else if (age == kStopped) {
        previousX = x;
        previousY = y;
    } else {
        previousX = currentX;
        previousY = currentY;
    }
    currentX = x;
    currentY = y;
}

// With a step of 0.01 and a dt of 0.025, the residue reaches 0.025, one step runs, and fmod leaves
// 0.005. The negated comparison also refuses NaN.
void ParticleSystem::Update(float dt) {
    if (updateStep == 0) {
        Step(dt);
        return;
    }
    stepResidue += dt;
    if (!std::isfinite(stepResidue)) stepResidue = 0;
    if (!(stepResidue >= updateStep)) return;
    Step(updateStep);
    // A late caller gets one step, not a burst of catch-up steps.
    stepResidue = std::fmod(stepResidue, updateStep);
}

void ParticleSystem::TrackBoundingBox(bool on) {
    trackBox = on;
    boundingBox = Rect();
}

// Clamping to ±1e6 keeps the int conversion in range. The box covers whole pixel cells, so a box
// (0,0,1,1) grown by (5,-2) becomes (0,-2,6,3).
void ParticleSystem::GrowBox(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const int px = static_cast<int>(std::clamp(x, -1e6f, 1e6f));
    const int py = static_cast<int>(std::clamp(y, -1e6f, 1e6f));
    if (boundingBox.IsEmpty()) {
        boundingBox = Rect(px, py, 1, 1);
        return;
    }
    const int x1 = std::min(boundingBox.x, px), y1 = std::min(boundingBox.y, py);
    const int x2 = std::max(boundingBox.x + boundingBox.width, px + 1);
    const int y2 = std::max(boundingBox.y + boundingBox.height, py + 1);
    boundingBox = Rect(x1, y1, x2 - x1, y2 - y1);
}

// Age counts up only while it is non-negative; reaching the lifetime stops the system before
// emission, so nothing is emitted on that step.
void ParticleSystem::Step(float t) {
    if (age >= 0) {
        age += t;
        if (age >= info.lifetime) age = kStopped;
    }
    // The box is rebuilt each step from the surviving particles and the new ones.
    if (trackBox) boundingBox = Rect();
    UpdateParticles(t);

    if (age != kStopped) {
        int count;
        // age == t holds only on the first step after Fire, because Fire reset age to 0.
        if (info.lifetime != kEndless && age == t) {
            // A fired burst always shows at least its first particle.
            count = 1;
            emissionResidue = 0;
        } else {
            // At 50 particles a second and t = 0.01, needed is 0.5, so every second step emits one
            // particle and the fraction carries over. A negative or NaN need leaves a residue of
            // 0.
            const float needed = static_cast<float>(info.emission) * t + emissionResidue;
            if (!(needed >= 1.0f)) {
                count = 0;
                emissionResidue = needed > 0 ? needed : 0;
            } else if (needed >= static_cast<float>(kMaxParticles)) {
                count = kMaxParticles;
                emissionResidue = 0;
            } else {
                count = static_cast<int>(needed);
                emissionResidue = needed - static_cast<float>(count);
            }
        }
        Emit(count);
    }
    // The next step's emission segment starts where this one ended.
    previousX = currentX;
    previousY = currentY;
}

// A dead particle is replaced by the last live one and index i is checked again, so particle order
// is not kept. A terminal age of 0 dies on the first update. The acceleration flag stays set until
// the system empties.
void ParticleSystem::UpdateParticles(float t) {
    float* age = particles[ParticleField::Age];
    const float* terminalAge = particles[ParticleField::TerminalAge];
    for (int i = 0; i < liveCount;) {
        age[i] += t;
        if (age[i] >= terminalAge[i]) {
            particles.Copy(--liveCount, i);
            continue;
        }
        ++i;
    }
    if (liveCount == 0) accelerated = false;
    // Most systems have neither acceleration, and adding nothing needs no
    // direction.
    if (accelerated) particles.Accelerate(currentX, currentY, t, liveCount);
    // Both column passes run over whole blocks past liveCount, into padding that nothing reads.
    particles.Advance(t, liveCount);
    if (trackBox)
        for (int i = 0; i < liveCount; ++i) GrowBox(particles[ParticleField::X][i], particles[ParticleField::Y][i]);
}

// Emission stops at kMaxParticles and the rest of count is dropped. Every particle draws its
// random values in the same fixed order, so a given seed reproduces the effect.
void ParticleSystem::Emit(int count) {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    // The emitter's heading is the same for every particle of one step.
    const float heading = info.relative ? std::atan2(previousY - currentY, previousX - currentX) + kHalfPi : 0.0f;
    for (int n = 0; n < count && liveCount < kMaxParticles; ++n) {
        Particle p;
        p.age = 0;
        p.terminalAge = ParticleRandom(info.particleLifeMin, info.particleLifeMax);
        // A life that is not a positive number would never end and keep
        // the system alive for ever.
        if (!(p.terminalAge > 0)) p.terminalAge = 0;
        // Spreading particles along the segment from previous to current, plus up to 2 pixels of
        // jitter, leaves a continuous trail behind a fast emitter.
        const float along = ParticleRandom(0, 1);
        p.x = previousX + (currentX - previousX) * along + ParticleRandom(-2, 2);
        p.y = previousY + (currentY - previousY) * along + ParticleRandom(-2, 2);

        // The spread is centred on direction, within ±spread/2. Subtracting π/2 makes direction 0
        // give a velocity of (0, -speed).
        float angle = info.direction - kHalfPi + ParticleRandom(0, info.spread) - info.spread / 2;
        if (info.relative) angle += heading;
        const float speed = ParticleRandom(info.speedMin, info.speedMax);
        p.velocityX = std::cos(angle) * speed;
        p.velocityY = std::sin(angle) * speed;

        p.gravity = ParticleRandom(info.gravityMin, info.gravityMax);
        p.radialAccel = ParticleRandom(info.radialAccelMin, info.radialAccelMax);
        p.tangentialAccel = ParticleRandom(info.tangentialAccelMin, info.tangentialAccelMax);

        const float life = p.terminalAge;
        // A zero life gives a zero delta instead of dividing by zero.
        auto delta = [life](float to, float from) { return life > 0 ? (to - from) / life : 0.0f; };
        // With sizeStart 1, sizeEnd 3 and sizeVar 0.5, the start size falls in [1, 2]. A start of
        // 1.5 with a life of 2 gives a delta of 0.75, which reaches 3 exactly at the terminal age.
        p.size = ParticleRandom(info.sizeStart, info.sizeStart + (info.sizeEnd - info.sizeStart) * info.sizeVar);
        p.sizeDelta = delta(info.sizeEnd, p.size);
        p.spin = ParticleRandom(info.spinStart, info.spinStart + (info.spinEnd - info.spinStart) * info.spinVar);
        p.spinDelta = delta(info.spinEnd, p.spin);
        for (int c = 0; c < 4; ++c) {
            // Red, green and blue share colourVar; alpha uses alphaVar.
            const float variance = c < 3 ? info.colourVar : info.alphaVar;
            const float start = info.colourStart[c], end = info.colourEnd[c];
            p.colour[c] = ParticleRandom(start, start + (end - start) * variance);
            p.colourDelta[c] = delta(end, p.colour[c]);
        }
        accelerated = accelerated || p.radialAccel != 0 || p.tangentialAccel != 0;
        // Set clears a fresh block whenever the index starts one.
        particles.Set(liveCount++, p);
        if (trackBox) GrowBox(p.x, p.y);
    }
}

// Draw calls this only with at least three points. The crossing test implies yi != yj, so the
// division never divides by zero.
bool ParticleSystem::InsideClip(float x, float y) const {
    // Crossing number of a ray to the right, polygon closed by its first point.
    bool inside = false;
    const size_t n = clipPolygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = clipPolygon[i].x, yi = clipPolygon[i].y;
        const float xj = clipPolygon[j].x, yj = clipPolygon[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

void ParticleSystem::Draw(Graphics& g) {
    if (!image || liveCount == 0) return;
    // Counts every live particle, including those skipped below.
    NoteParticlesDrawn(liveCount);
    const float imageW = static_cast<float>(image->GetWidth()), imageH = static_cast<float>(image->GetHeight());
    const bool clip = clipPolygon.size() >= 3;
    // Software drawing cannot afford rotated additive sprites; they are
    // stretched instead, as a 3D device would not need to.
    const bool stretch = additive && !g.is3D;
    g.PushState();
    g.SetColorizeImages(true);
    g.SetDrawMode(additive ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL);
    // Hundreds of small soft sprites a frame: sampling the nearest texel
    // looks the same on them and costs a fraction of filtering.
    g.SetFastStretch(true);
    // Only the columns a draw reads: gathering whole particles would touch
    // every column of each.
    using F = ParticleField;
    const float *xs = particles[F::X], *ys = particles[F::Y], *sizes = particles[F::Size];
    const float *reds = particles[F::Red], *greens = particles[F::Green], *blues = particles[F::Blue];
    const float *alphas = particles[F::Alpha], *spins = particles[F::Spin], *ages = particles[F::Age];
    for (int i = 0; i < liveCount; ++i) {
        const float x = xs[i] + drawOffsetX, y = ys[i] + drawOffsetY, size = sizes[i];
        // Non-finite or distant positions are skipped before any pixel arithmetic.
        if (!std::isfinite(x) || !std::isfinite(y) || !(std::fabs(x) < 1e6f) || !(std::fabs(y) < 1e6f)) continue;
        if (!(std::fabs(size) * std::max(imageW, imageH) < kMaxDrawExtent)) continue;
        if (clip && !InsideClip(x, y)) continue;
        // An alpha of 0.5 gives 127; with a multiplier of 0.5 that becomes 63. A result of zero
        // skips the particle.
        const float alpha = static_cast<float>(ToByte(alphas[i])) * alphaMultiplier;
        const int a = !(alpha > 0) ? 0 : alpha >= 255 ? 255 : static_cast<int>(alpha);
        if (a == 0) continue;
        g.SetColor(Color(ToByte(reds[i]), ToByte(greens[i]), ToByte(blues[i]), a));
        if (stretch) {
            const float w = imageW * size, h = imageH * size;
            // A sprite smaller than one pixel in either dimension is not drawn.
            if (w < 1 || h < 1) continue;
            // Halves away from zero, as std::lround, without the library call.
            const auto round = [](float v) { return static_cast<int>(RoundHalfAway(v)); };
            g.DrawImage(image, Rect(round(x - w / 2), round(y - h / 2), round(w), round(h)),
                        Rect(0, 0, image->GetWidth(), image->GetHeight()));
        } else {
            // The angle is spin times age, and spin itself changes by its delta every step.
            g.DrawImageSpun(image, x, y, size, spins[i] * ages[i]);
        }
    }
    g.PopState();
}

}  // namespace Qorlu
