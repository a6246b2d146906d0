// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/effect_wave.h"

#include <algorithm>

#include "framework/graphics/graphics.h"

namespace Qorlu {

namespace {

// The last 1.5 seconds of a fog cloud's life fade it out.
constexpr float kFogFadeSeconds = 1.5f;

}  // namespace

EffectWave::EffectWave(float x, float y, const std::string& kind, const EffectFrames& frames, ParticleStarter starter)
    : x(x), y(y), kind(kind), starter(std::move(starter)) {
    SetUpKind(frames, true);
}

EffectWave::EffectWave(float x, float y, const FrameList& list, int startFrame, const EffectFrames& frames,
                       ParticleStarter starter)
    : x(x), y(y), frame(static_cast<float>(std::max(startFrame, 0))), list(&list), starter(std::move(starter)) {
    // The list is recognised by its address among the shared frames, not by its contents.
    if (&list == &frames.secondSmallExplosion)
        kind = "explosion_small";
    else if (&list == &frames.iceBallExplosion)
        kind = "ice";
    else if (&list == &frames.iceRadialWave)
        kind = "ice_wave";
    // Passing false keeps the given list. With no kind set, nothing in the table matches, so the
    // defaults stay: rate 25, not additive, no particle.
    SetUpKind(frames, false);
}

void EffectWave::SetUpKind(const EffectFrames& f, bool pickList) {
    struct KindInfo {
        const char* name;
        const FrameList* list;
        bool additive;
        float rate;
        const char* particle;
        float particleFrame;
    };
    const KindInfo kinds[] = {
        {"freeze", &f.freezeExplosion, false, 25, nullptr, -1},
        {"green", &f.greenExplosion, true, 25, nullptr, -1},
        {"red", &f.redExplosion, true, 25, nullptr, -1},
        {"blue", &f.blueExplosion, true, 25, nullptr, -1},
        {"yellow", &f.yellowExplosion, true, 25, nullptr, -1},
        {"ice", &f.iceBallExplosion, false, 25, nullptr, -1},
        {"ice_wave", &f.iceRadialWave, false, 50, "ice_ball_explosion", 15},
        {"fog", &f.fogBallExplosion, false, 25, nullptr, -1},
        {"fog_wave", &f.fogRadialWave, false, 50, "fog_ball_explosion", 15},
        {"explosion_small", &f.secondSmallExplosion, true, 25, nullptr, -1},
        {"hammer_wave", &f.hammerRadialWave, false, 50, "hammer_spell_explosion", 0},
        {"explosion_health", &f.healthExplosion, true, 25, nullptr, -1},
        {"fog_looped", &f.fogBall, false, 25, nullptr, -1},
    };
    for (const KindInfo& k : kinds) {
        // The first name that matches wins. Every setting comes from that one row.
        if (kind != k.name) continue;
        if (pickList) list = k.list;
        additive = k.additive;
        rate = k.rate;
        // Only the three radial waves start a particle system, and only they change particleFrame.
        if (k.particle) {
            particleName = k.particle;
            particleFrame = k.particleFrame;
        }
        looping = kind == "fog_looped";
        return;
    }
    // The fallback to the small explosion plays with the default rate and non-additive drawing.
    if (pickList) list = &f.smallExplosion;
}

bool EffectWave::Update(float dt) {
    // With nothing to show, the wave counts as finished at once.
    if (!list || list->empty()) return true;
    age += dt;
    const float before = frame;
    // At rate 25, speed 1 and dt 0.02, the frame advances 0.5 per update.
    frame += rate * speed * dt;
    // The particle system fires once, on the update that carries the frame across particleFrame. A
    // wave that starts past that frame never fires it.
    if (particleFrame >= 0 && !particleStarted && before <= particleFrame && frame > particleFrame) {
        particleStarted = true;
        if (starter) starter(particleName, x, y);
    }
    // A one-shot wave ends after its last frame. A looping one restarts at 0 and drops the
    // fractional remainder.
    if (frame >= static_cast<float>(list->size())) {
        frame = 0;
        if (!looping) return true;
    }
    // fogTime defaults to 0, so a looping wave ends on its first update unless SetFogTime was
    // called.
    return looping && age >= fogTime;
}

int EffectWave::Opacity() const {
    // Example: with fogTime 10 at age 9, one second remains, giving opacity 170.
    if (kind != "fog_looped" || fogTime - age >= kFogFadeSeconds) return 255;
    return static_cast<int>(std::clamp((fogTime - age) * 255.0f / kFogFadeSeconds, 0.0f, 255.0f));
}

void EffectWave::Draw(Graphics& g, float shakeX, float shakeY) const {
    if (!list || list->empty()) return;
    // Clamped to the last frame, in case the start frame given lies beyond the list.
    const size_t index = std::min(static_cast<size_t>(std::max(frame, 0.0f)), list->size() - 1);
    Image* image = (*list)[index];
    if (!image) return;
    // The state is pushed so the colour and draw mode set here do not leak into later drawing.
    g.PushState();
    // Colorizing is what lets the opacity in the colour below reach the image.
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 255, 255, Opacity()));
    g.SetDrawMode(additive ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL);
    // Waves and clouds are big pictures, up to 240 pixels a side: placed at
    // the nearest whole pixel they are blitted rather than filtered anew for
    // every frame, and a soft burst half a pixel off looks the same.
    g.DrawImageTransform(image, Transform(), x + shakeX, y + shakeY);
    g.PopState();
}

}  // namespace Qorlu
