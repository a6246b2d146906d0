// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/frame_list.h"

#include <cstdio>

#include "game/particles/particle_images.h"

namespace Qorlu {

// Formats each index from first to last inclusive into the pattern; for example "exp_small_%.4d"
// with 7 gives "exp_small_0007". A name that snprintf cannot format, or that does not fit in 512
// bytes, is skipped, and so is a picture the source returns null for. The list can therefore be
// shorter than last - first + 1, with later frames shifted down, and it is empty when first >
// last.
FrameList LoadFrameList(const std::string& pattern, int first, int last) {
    FrameList list;
    for (int i = first; i <= last; ++i) {
        char name[512];
        const int length = std::snprintf(name, sizeof name, pattern.c_str(), i);
        // A length of 512 or more means the name was cut short, and loading a truncated name would
        // fetch the wrong picture.
        if (length < 0 || static_cast<size_t>(length) >= sizeof name) continue;
        if (Image* image = GetParticleImage(name)) list.push_back(image);
    }
    return list;
}

// Each list is replaced whole. The explosions count from 0 and the waves, balls and cursor from 1;
// for example 0..15 gives at most 16 frames.
void LoadEffectFrames(EffectFrames& f) {
    const std::string e = "images/effects/";
    f.smallExplosion = LoadFrameList(e + "explosion_small/exp_small_%.4d", 0, 15);
    f.redExplosion = LoadFrameList(e + "exp_red/exp_red_%.4d", 0, 30);
    f.greenExplosion = LoadFrameList(e + "exp_green/exp_green_%.4d", 0, 30);
    f.blueExplosion = LoadFrameList(e + "exp_blue/exp_blue_%.4d", 0, 30);
    f.yellowExplosion = LoadFrameList(e + "exp_yellow/exp_yellow_%.4d", 0, 30);
    f.healthExplosion = LoadFrameList(e + "explosion_health/exp_health_%.4d", 0, 15);
    f.freezeExplosion = LoadFrameList(e + "freeze_explosion/freeze_exp_%.4d", 0, 15);
    f.frozenBrickLeft = LoadFrameList(e + "freeze_brick_left_explosion/freeze_brick_left_explosion_%.4d", 0, 20);
    f.frozenBrickRight = LoadFrameList(e + "freeze_brick_right_explosion/freeze_brick_right_explosion_%.4d", 0, 20);
    f.iceBallExplosion = LoadFrameList(e + "ball_ice_explosion/ball_ice_explosion_%.4d", 0, 15);
    f.fogBallExplosion = LoadFrameList(e + "ball_fog_explosion/ball_fog_explosion_%.4d", 0, 15);
    f.iceRadialWave = LoadFrameList(e + "ball_ice_radial_wave/ball_ice_radial_wave_%.4d", 1, 30);
    f.fogRadialWave = LoadFrameList(e + "ball_fog_radial_wave/ball_fog_radial_wave_%.4d", 1, 30);
    f.fogBall = LoadFrameList(e + "ball_fog/ball_fog_%.4d", 1, 30);
    f.hammerRadialWave = LoadFrameList(e + "hammer_radial_wave/hammer_radial_wave_%.4d", 1, 50);
    // Same paths and range as smallExplosion, so with the module's own image cache both lists hold
    // the same pointers in separate vectors.
    f.secondSmallExplosion = LoadFrameList(e + "explosion_small/exp_small_%.4d", 0, 15);
    f.bombBall = LoadFrameList("images/balls/ball_bomb/ball_bomb_%.4d", 1, 10);
    f.healthBall = LoadFrameList("images/balls/ball_health/ball_health_%.4d", 1, 10);
    f.hammerSpellCursor = LoadFrameList("images/hud/cursors/hammer_spell_cursor/hammer_spell_cursor_%.4d", 1, 30);
}

}  // namespace Qorlu
