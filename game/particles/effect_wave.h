// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short frame animation placed on the play field: ball explosions, the
// ice, fog and hammer waves and the lingering fog cloud. Some waves start a
// particle system part-way through; the board says how through the starter.

#include <functional>
#include <string>

#include "game/particles/frame_list.h"

namespace Qorlu {

class Graphics;

class EffectWave {
public:
    using ParticleStarter = std::function<void(const std::string& name, float x, float y)>;

    // A wave of a named kind; an unknown kind plays the small explosion.
    EffectWave(float x, float y, const std::string& kind, const EffectFrames& frames, ParticleStarter starter = {});
    // A wave over one of the shared lists, from a given frame. It takes the
    // kind of that list when it is the second small explosion, the ice ball
    // explosion or the ice radial wave, otherwise no kind.
    EffectWave(float x, float y, const FrameList& list, int startFrame, const EffectFrames& frames,
               ParticleStarter starter = {});

    // Advances by dt seconds; true once the wave has finished.
    bool Update(float dt);
    void Draw(Graphics& g, float shakeX = 0, float shakeY = 0) const;

    // Multiplies the frame rate.
    void SetSpeed(float value) { speed = value; }
    // Lifetime of the looping fog cloud, seconds.
    void SetFogTime(float seconds) { fogTime = seconds; }

    const std::string& Kind() const { return kind; }
    float Frame() const { return frame; }
    float Age() const { return age; }
    bool IsLooping() const { return looping; }
    bool IsAdditive() const { return additive; }
    float X() const { return x; }
    float Y() const { return y; }
    // 0..255.
    int Opacity() const;

private:
    void SetUpKind(const EffectFrames& frames, bool pickList);

    float x, y;
    float frame = 0;
    const FrameList* list = nullptr;
    std::string kind;
    float age = 0;
    bool looping = false;
    bool additive = false;
    float speed = 1.0f;
    float rate = 25.0f;
    float fogTime = 0;
    // The frame the wave's particle system starts after; negative for none.
    float particleFrame = -1;
    std::string particleName;
    bool particleStarted = false;
    ParticleStarter starter;
};

}  // namespace Qorlu
