// SPDX-License-Identifier: GPL-3.0-or-later
// The look of every particle system. Speeds are pixels per simulation step
// (100 steps a second), accelerations pixels per step per second, sizes
// multiples of the 32-pixel particle picture, which the colours tint.

#include <algorithm>
#include <numbers>

#include "tools/assetgen/particles/particles.h"

namespace Qorlu {

namespace {

constexpr float kCircle = 2 * std::numbers::pi_v<float>;

struct Tint {
    float r, g, b;
};

constexpr Tint FromHex(uint32_t rgb) {
    return Tint{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

void SetColours(ParticleSystemInfo& info, Tint start, float alphaStart, Tint end, float alphaEnd) {
    const float from[4] = {start.r, start.g, start.b, alphaStart};
    const float to[4] = {end.r, end.g, end.b, alphaEnd};
    for (int c = 0; c < 4; ++c) {
        info.colourStart[c] = from[c];
        info.colourEnd[c] = to[c];
    }
}

// Particles that linger where a moving emitter has been: the emitter's
// path shows as a fading streak behind it.
ParticleSystemInfo Trail(Tint start, Tint end, int emission, float size, float life) {
    ParticleSystemInfo i;
    i.emission = emission;
    i.lifetime = -1;
    i.particleLifeMin = life * 0.6f;
    i.particleLifeMax = life;
    i.spread = kCircle;
    i.speedMin = 0;
    i.speedMax = 0.25f;
    i.sizeStart = size;
    i.sizeEnd = size * 0.15f;
    i.sizeVar = 0.3f;
    i.spinStart = 1;
    i.spinEnd = 4;
    i.spinVar = 1;
    SetColours(i, start, 0.85f, end, 0);
    i.colourVar = 0.2f;
    i.alphaVar = 0.2f;
    return i;
}

// Emits about `count` particles over a tenth of a second, thrown outwards.
ParticleSystemInfo Burst(Tint start, Tint end, int count, float speedMin, float speedMax, float gravity, float life,
                         float size) {
    ParticleSystemInfo i;
    // One particle comes on the first step, the rest over eight more.
    i.emission = static_cast<int>((count - 1) * 12.5f);
    i.lifetime = 0.1f;
    i.particleLifeMin = life * 0.6f;
    i.particleLifeMax = life;
    i.spread = kCircle;
    i.speedMin = speedMin;
    i.speedMax = speedMax;
    i.gravityMin = gravity * 0.8f;
    i.gravityMax = gravity;
    i.sizeStart = size;
    i.sizeEnd = size * 0.2f;
    i.sizeVar = 0.2f;
    i.spinStart = -4;
    i.spinEnd = 4;
    i.spinVar = 1;
    SetColours(i, start, 1, end, 0);
    i.colourVar = 0.3f;
    i.alphaVar = 0.1f;
    return i;
}

// A column that keeps rising from its emitter: flames and smoke.
ParticleSystemInfo Column(Tint start, float alphaStart, Tint end, int emission, float speed, float life,
                          float sizeStart, float sizeEnd) {
    ParticleSystemInfo i;
    i.emission = emission;
    i.lifetime = -1;
    i.particleLifeMin = life * 0.7f;
    i.particleLifeMax = life;
    i.spread = 0.5f;
    i.speedMin = speed * 0.5f;
    i.speedMax = speed;
    i.gravityMin = -0.6f;
    i.gravityMax = -0.2f;
    i.sizeStart = sizeStart;
    i.sizeEnd = sizeEnd;
    i.sizeVar = 0.3f;
    i.spinStart = -1;
    i.spinEnd = 1;
    i.spinVar = 1;
    SetColours(i, start, alphaStart, end, 0);
    i.colourVar = 0.15f;
    i.alphaVar = 0.2f;
    return i;
}

constexpr Tint kWhite = FromHex(0xFFFFFF);
constexpr Tint kGold = FromHex(0xFFD860);
constexpr Tint kEmber = FromHex(0xFF5020);

struct BallColour {
    const char* kind;
    Tint bright;
    Tint deep;
};
constexpr BallColour kBallColours[] = {
    {"red", FromHex(0xFF9070), FromHex(0xE02010)},   {"green", FromHex(0xA0FF90), FromHex(0x20B020)},
    {"blue", FromHex(0x90C8FF), FromHex(0x2050E0)},  {"yellow", FromHex(0xFFF090), FromHex(0xE0A000)},
    {"bonus", FromHex(0xFFF0A0), FromHex(0xE09000)}, {"key", FromHex(0xFFE8A0), FromHex(0xC08020)},
    {"ice", FromHex(0xE0F8FF), FromHex(0x60B0F0)},   {"fog", FromHex(0xE0D8F0), FromHex(0x8070A0)},
};

void AddBallSystems(std::vector<ParticleDesign>& out) {
    for (const BallColour& c : kBallColours) {
        const std::string kind = c.kind;
        if (kind == "fog") {
            // Fog drags a soft cloud, drawn normally so it greys what it covers.
            ParticleSystemInfo trail = Trail(c.bright, c.deep, 40, 0.9f, 0.7f);
            trail.sizeEnd = 1.4f;
            SetColours(trail, c.bright, 0.45f, c.deep, 0);
            out.push_back({kind, trail, false});
        } else {
            out.push_back({kind, Trail(c.bright, c.deep, 70, 0.7f, 0.45f), true});
        }
    }
    for (const char* colour : {"red", "green", "blue", "yellow"}) {
        const BallColour& c = *std::find_if(std::begin(kBallColours), std::end(kBallColours),
                                            [&](const BallColour& b) { return std::string(b.kind) == colour; });
        out.push_back(
            {std::string(colour) + "_ball_explosion", Burst(c.bright, c.deep, 30, 0.7f, 2.4f, 3, 0.8f, 0.9f), true});
        // Sparks thrown up out of the basket a ball has just fallen into.
        ParticleSystemInfo collect = Burst(c.bright, c.deep, 24, 1.2f, 3.2f, 7, 0.8f, 0.5f);
        collect.lifetime = 0.25f;
        collect.emission = 100;
        collect.spread = 1.2f;
        out.push_back({std::string("collect_in_") + colour + "_basket", collect, true});
    }
    // A ball in the wrong basket: a dull puff of smoke instead of sparks.
    out.push_back(
        {"collect_in_wrong_basket", Burst(FromHex(0xB8B0A8), FromHex(0x4A4440), 16, 0.3f, 1.1f, 0, 0.8f, 0.8f), false});
    out.push_back({"bonus_ball_explosion", Burst(kWhite, kGold, 30, 0.8f, 2.8f, 4, 0.8f, 0.6f), true});
    out.push_back({"color_ball_explosion", Burst(kWhite, kWhite, 14, 0.3f, 1.2f, 0, 0.5f, 0.9f), true});
    out.push_back(
        {"ice_ball_pre_explosion", Burst(FromHex(0xF0FCFF), FromHex(0x80C8FF), 18, 0.4f, 1.4f, 0, 0.5f, 0.7f), true});
}

void AddFieldSystems(std::vector<ParticleDesign>& out) {
    // Three small fires burn under each cauldron: low flames that lick its
    // bottom without hiding the liquid it shows.
    ParticleSystemInfo fire = Column(FromHex(0xFFE070), 0.9f, kEmber, 45, 0.35f, 0.4f, 0.6f, 0.15f);
    fire.spread = 0.7f;
    out.push_back({"fire", fire, true});
    // The brew's warm steam, rising behind the cauldron and thinning out
    // before it reaches the bricks.
    ParticleSystemInfo smoke = Column(FromHex(0xF0B0A0), 0.3f, FromHex(0xA06060), 14, 0.3f, 1.3f, 0.5f, 1.3f);
    smoke.gravityMin = -0.2f;
    smoke.gravityMax = 0;
    out.push_back({"red_smoke", smoke, false});

    // Bits of ice flying off a thawed brick, falling with the field.
    out.push_back(
        {"ice_brick_explosion", Burst(FromHex(0xF0FCFF), FromHex(0x90D0FF), 26, 0.8f, 2.4f, 6, 0.9f, 0.45f), false});
    ParticleSystemInfo flick = Burst(kWhite, FromHex(0xFFF0C0), 8, 0.6f, 1.4f, 0, 0.3f, 0.4f);
    out.push_back({"brick_switch", flick, true});
    out.push_back({"unlock_lock", Burst(kWhite, kGold, 30, 1.0f, 2.8f, 5, 0.8f, 0.5f), true});
    out.push_back({"ice_ball_explosion", Burst(kWhite, FromHex(0x70B8F8), 40, 1.5f, 4.0f, 4, 0.9f, 0.6f), false});
    ParticleSystemInfo fog = Burst(FromHex(0xE8E0F8), FromHex(0x8070A0), 24, 0.5f, 2.0f, 0, 1.4f, 1.0f);
    fog.sizeEnd = 1.8f;
    SetColours(fog, FromHex(0xE8E0F8), 0.6f, FromHex(0x8070A0), 0);
    out.push_back({"fog_ball_explosion", fog, false});
    ParticleSystemInfo hammer = Burst(FromHex(0xFFF4D0), FromHex(0x9A7040), 36, 1.2f, 3.6f, 8, 0.9f, 0.5f);
    out.push_back({"hammer_spell_explosion", hammer, false});
}

void AddSpellSystems(std::vector<ParticleDesign>& out) {
    ParticleSystemInfo panel = Burst(kWhite, kGold, 40, 0.5f, 2.2f, 0, 0.9f, 0.6f);
    panel.lifetime = 0.3f;
    panel.emission = 130;
    out.push_back({"show_panel", panel, true});
    out.push_back({"win_images", Trail(kWhite, kGold, 90, 0.8f, 0.6f), true});

    // A ring that curls as it spreads around the button just used.
    ParticleSystemInfo use = Burst(kWhite, kGold, 36, 1.4f, 2.0f, 0, 0.6f, 0.6f);
    use.tangentialAccelMin = 6;
    use.tangentialAccelMax = 10;
    use.radialAccelMin = -4;
    use.radialAccelMax = -2;
    out.push_back({"use_bonus", use, true});
    ParticleSystemInfo slot = Burst(kWhite, FromHex(0x90E0FF), 30, 0.9f, 1.3f, 0, 0.7f, 0.55f);
    slot.lifetime = 0.2f;
    slot.emission = 160;
    slot.tangentialAccelMin = 4;
    slot.tangentialAccelMax = 6;
    out.push_back({"enable_bonus_slot", slot, true});
    out.push_back({"fly_bonus_particle", Trail(kWhite, kGold, 110, 0.6f, 0.5f), true});
    ParticleSystemInfo flyFog = Trail(FromHex(0xE8E0F8), FromHex(0x8070A0), 45, 0.8f, 0.7f);
    flyFog.sizeEnd = 1.3f;
    SetColours(flyFog, FromHex(0xE8E0F8), 0.55f, FromHex(0x8070A0), 0);
    out.push_back({"fly_fog", flyFog, false});
    ParticleSystemInfo bee = Trail(FromHex(0xFFF0A0), FromHex(0xFFB020), 30, 0.35f, 0.6f);
    bee.gravityMin = 1;
    bee.gravityMax = 2;
    out.push_back({"fly_bee", bee, true});

    // Gold gathering in a swirl for a second and a half, then the flash
    // that sends the spell to the panel.
    ParticleSystemInfo gather;
    gather.emission = 90;
    gather.lifetime = 1.5f;
    gather.particleLifeMin = 0.7f;
    gather.particleLifeMax = 1.1f;
    gather.spread = kCircle;
    gather.speedMin = 1.2f;
    gather.speedMax = 1.8f;
    gather.radialAccelMin = -9;
    gather.radialAccelMax = -7;
    gather.tangentialAccelMin = 8;
    gather.tangentialAccelMax = 10;
    gather.sizeStart = 0.8f;
    gather.sizeEnd = 0.2f;
    gather.sizeVar = 0.3f;
    SetColours(gather, kWhite, 1, kGold, 0);
    gather.colourVar = 0.4f;
    out.push_back({"get_special_spell", gather, true});
    out.push_back({"get_special_spell_02", Burst(kWhite, kGold, 60, 2.0f, 5.0f, 2, 0.9f, 0.8f), true});
}

void AddBossSystems(std::vector<ParticleDesign>& out) {
    ParticleSystemInfo bottle = Column(FromHex(0xD0FFC0), 0.9f, FromHex(0x30C040), 24, 0.3f, 1.0f, 0.45f, 0.1f);
    bottle.spread = kCircle;
    out.push_back({"boss_particles/bottle_green", bottle, true});
    // Frost around a frozen boss; the boss scales the emission with its glow.
    ParticleSystemInfo frozen = Trail(kWhite, FromHex(0x90D8FF), 60, 0.5f, 0.9f);
    frozen.gravityMin = 0.5f;
    frozen.gravityMax = 1.5f;
    frozen.speedMax = 0.6f;
    out.push_back({"boss_particles/boss_frozen", frozen, true});
    ParticleSystemInfo aura = Column(FromHex(0xE0A0FF), 0.7f, FromHex(0x6020A0), 30, 0.4f, 1.1f, 0.8f, 0.2f);
    aura.spread = kCircle;
    out.push_back({"boss_particles/boss_00", aura, true});
    // The sputtering fuse of bombs and health balls.
    ParticleSystemInfo fuse = Trail(FromHex(0xFFF0A0), kEmber, 80, 0.4f, 0.4f);
    fuse.speedMin = 0.3f;
    fuse.speedMax = 0.9f;
    fuse.gravityMin = 2;
    fuse.gravityMax = 4;
    out.push_back({"boss_particles/bomb", fuse, true});
}

}  // namespace

std::vector<ParticleDesign> ParticleDesigns() {
    std::vector<ParticleDesign> designs;
    AddBallSystems(designs);
    AddFieldSystems(designs);
    AddSpellSystems(designs);
    AddBossSystems(designs);
    return designs;
}

}  // namespace Qorlu
