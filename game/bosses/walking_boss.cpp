// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/walking_boss.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/game_ids.h"
#include "game/particles/particle_system.h"

namespace Qorlu {

namespace {

// The four crack levels are spread evenly between kFirstCrack and kFreezeSeconds.
constexpr float kCrackSpan = (CBoss::kFreezeSeconds - CBoss::kFirstCrack) / 4.0f;
constexpr float kGlowRate = 0.7f;
constexpr float kCentre = 40.0f;
constexpr int kLastCrack = 3;
// A killing hit sets the freeze past its end, so the ice breaks at once.
constexpr float kPastTheEnd = 16.0f;

// Walk, turn, hit and end lists, each left then right; Draw picks a grey list by this index.
const char* const kBaseLists[] = {
    "walk_left/boss_0%i_walkleft_%.4i",   "walk_right/boss_0%i_walkright_%.4i", "turn_left/boss_0%i_turnleft_%.4i",
    "turn_right/boss_0%i_turnright_%.4i", "hit_left/boss_0%i_hitleft_%.4i",     "hit_right/boss_0%i_hitright_%.4i",
    "end_left/boss_0%i_endleft_%.4i",     "end_right/boss_0%i_endright_%.4i",
};

}  // namespace

CBoss::CBoss(int number, float speedMult, BossHost& host) : CBaseBoss(number, speedMult, host) {
    // The grey copy of every frame there is, in the same order.
    // The first five lists stop at a gap, like the boss's own.
    for (size_t k = 0; k < std::size(kBaseLists); ++k) {
        // Only the first %i is replaced by the boss number, which leaves %.4i for the frame
        // number.
        std::string pattern = kBaseLists[k];
        pattern.replace(pattern.find("%i"), 2, std::to_string(number));
        pattern = Folder() + pattern;
        FrameList gray;
        // Frame numbers are tried from 1 to 150.
        for (int i = 1; i <= 150; ++i) {
            char name[512];
            std::snprintf(name, sizeof name, pattern.c_str(), i);
            if (!host.HasPicture(name)) {
                if (k < 5) break;
                continue;
            }
            gray.push_back(host.GetGrayImage(name));
        }
        grayLists.push_back(std::move(gray));
    }
    freezeFrames = LoadList("images/effects/freeze/freeze_%.4i");
    for (int i = 0; i <= kLastCrack; ++i)
        crackImages.push_back(host.GetImage("images/effects/freeze_damage/freeze_damage_0" + std::to_string(i)));
    // The frost starts invisible; Update sets its alpha to the glow on every active update.
    frost = host.NewParticleSystem("boss_particles/boss_frozen", x + kCentre, y + kCentre);
    if (frost) frost->SetAlphaMultiplier(0);
    // Only boss 0 gets the aura.
    if (number == 0) aura = host.NewParticleSystem("boss_particles/boss_00", x + kCentre, y + kCentre);
}

CBoss::~CBoss() = default;

int CBoss::CrackLevel() const {
    // -1 means the ice shows no crack yet.
    if (!frozen || freezeTime < kFirstCrack) return -1;
    // The small allowance keeps a hit that lands exactly on a level's
    // start from rounding back into the level below.
    const int level = int(std::floor((freezeTime - kFirstCrack) / kCrackSpan + 1e-4f));
    // The level is capped at 3, so a freeze time at kFreezeSeconds, which would give 4, shows the
    // last crack.
    return level > kLastCrack ? kLastCrack : level;
}

bool CBoss::Update(bool active) {
    CBaseBoss::Update(active);
    if (!active) return IsDead();
    UpdateSlowDown();
    if (frozen) {
        const float before = freezeTime;
        freezeTime += kTick;
        // The ice sound plays once, on the update that crosses kFreezeSound.
        if (before < kFreezeSound && freezeTime >= kFreezeSound) host.PlaySound(kSoundIce);
        const int crack = CrackLevel();
        // Each new crack level plays the crack sound once; lastCrack goes back to -1 on Freeze,
        // Thaw and Reset.
        if (crack > lastCrack) {
            lastCrack = crack;
            host.PlaySound(kSoundIceHitFirst);
        }
        if (freezeTime > kFreezeSeconds) Thaw();
    } else {
        Walk();
    }
    // The glow climbs toward 1 while frozen and sinks toward 0 otherwise, by 0.7 times kTick per
    // update.
    glow += frozen ? kGlowRate * kTick : -kGlowRate * kTick;
    glow = glow < 0 ? 0 : glow > 1 ? 1 : glow;

    // The break effect runs until it reports done, then leaves its position in iceRemains.
    if (breaking && breaking->Update(kTick)) {
        iceRemains.push_back({breaking->X(), breaking->Y()});
        breaking.reset();
    }
    // Both particle systems follow the boss centre.
    for (auto* system : {frost.get(), aura.get()}) {
        if (!system) continue;
        system->MoveTo(x + kCentre, y + kCentre);
        system->Update(kTick);
    }
    if (frost) frost->SetAlphaMultiplier(glow);
    return IsDead();
}

void CBoss::Walk() {
    const float factor = speedMult * slowFactor;
    const bool ended = AdvanceFrame(kFrameRate * factor, IsDead());
    const float step = kStep * factor * moveSpeedMult;
    CommonWalk(ended, step);
}

void CBoss::Thaw() {
    const EffectFrames& frames = host.EffectFrames();
    // emplace replaces any break effect still running.
    breaking.emplace(x + kCentre, y + kCentre, frames.freezeExplosion, 0, frames);
    host.PlaySound(kSoundIceBreaking);
    frozen = false;
    lastCrack = -1;
}

void CBoss::Hit() {
    // An unfrozen or already dead boss takes the common hit.
    if (!frozen || hp <= 0) {
        CommonHit();
        return;
    }
    // The ice holds the boss still: no hit animation, but every hit
    // brings the next crack (and a killing one the break) at once.
    hp -= 1;
    if (hp <= 0) {
        hp = 0;
        SetAnim(FacesLeft() ? kEndLeft : kEndRight);
        freezeTime = kPastTheEnd;
        return;
    }
    // Before the first crack a hit changes no time. Later, a hit jumps to the start of the next
    // level: from level 1 the time becomes kFirstCrack + 2 spans, which CrackLevel reads as 2.
    // From level 3 it becomes kFreezeSeconds, and the next update goes past that and thaws the
    // boss.
    if (freezeTime >= kFirstCrack) freezeTime = kFirstCrack + float(CrackLevel() + 1) * kCrackSpan;
}

void CBoss::Freeze() {
    // A dead boss cannot be frozen, and freezing a frozen boss starts its timer again.
    if (hp <= 0) return;
    frozen = true;
    freezeTime = 0;
    lastCrack = -1;
}

void CBoss::Reset() {
    CBaseBoss::Reset();
    SetAnim(kWalkLeft);
    frozen = false;
    freezeTime = 0;
    lastCrack = -1;
}

void CBoss::Draw(Graphics& g) {
    Image* current = CurrentFrame();
    DrawPicture(g, current, x, y);
    if (frozen) {
        // anim values below 4 index the grey lists directly; higher ones are moved down by 2. An
        // index out of range, or an empty list, draws no grey layer.
        const size_t list = size_t(anim) < 4 ? size_t(anim) : size_t(anim) - 2;
        if (list < grayLists.size() && !grayLists[list].empty()) {
            const FrameList& gray = grayLists[list];
            // The grey frame is clamped to the last one in its list.
            DrawPicture(g, gray[size_t(frame) < gray.size() ? size_t(frame) : gray.size() - 1], x, y);
        }
        if (freezeTime > kFreezeSound) {
            // The freeze animation starts at kFreezeSound, plays once at the frame rate, and is
            // not drawn after its last frame.
            const size_t i = size_t((freezeTime - kFreezeSound) * kFrameRate);
            if (i < freezeFrames.size()) DrawPicture(g, freezeFrames[i], x, y);
        }
        const int crack = CrackLevel();
        if (crack >= 0) DrawPicture(g, crackImages[size_t(crack)], x, y);
    }
    if (breaking) breaking->Draw(g, host.ShakeX(), host.ShakeY());
    // Every saved ice remains is drawn centred on its point.
    Image* remains = host.GetImage("images/effects/freeze_explosion/freeze_exp_0015");
    if (remains)
        for (const Point& p : iceRemains)
            DrawPicture(g, remains, p.x - float(remains->GetWidth()) / 2, p.y - float(remains->GetHeight()) / 2);
    if (frost) frost->Draw(g);
    if (aura) aura->Draw(g);
}

}  // namespace Qorlu
