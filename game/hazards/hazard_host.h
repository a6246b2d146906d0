// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the hazards need of the level they run on: its balls, bricks, bonus
// slots and score, and the board's sounds, pictures, particles and cursor.
// The level board implements it through a small adapter; the hazards see
// nothing else of the board.

#include <memory>
#include <string>
#include <vector>

#include "game/particles/frame_list.h"
#include "game/particles/particle_manager.h"

namespace Qorlu {

class Ball;
class SoundInstance;

// A spell icon on its way into a bonus slot.
struct SlotFlierSeen {
    int slot = 0;
    std::string spell;
};

class HazardHost {
public:
    virtual ~HazardHost() = default;

    // --- The level ---------------------------------------------------------------
    virtual const std::vector<std::unique_ptr<Ball>>& Balls() const = 0;
    virtual bool IsBossLevel() const = 0;
    // The board takes clicks on the field (not aiming a spell, no dialog).
    virtual bool InPlay() const = 0;
    virtual bool WinBannerShowing() const = 0;
    // The board's time factor: slow motion and the aiming spells lower it.
    virtual float GameSpeed() const = 0;

    // --- Balls a bee takes and gives back ----------------------------------------
    // The ball leaves the physics world; the hazards move it from then on.
    virtual void GrabBall(Ball& ball) = 0;
    // Straight to the basket of its colour.
    virtual void SendToBasket(Ball& ball) = 0;
    // Bursts where it is, as any removed ball does.
    virtual void BurstBall(Ball& ball) = 0;
    // Carried off the field: gone, and it costs what a lost ball costs (a
    // bomb on a boss level costs nothing more than itself).
    virtual void LoseCarriedBall(Ball& ball) = 0;

    // --- Score, bricks and slots --------------------------------------------------
    // Adds the points with their number floating up from (x, y).
    virtual void AwardPoints(int points, float x, float y) = 0;
    // The bee hint of level 3 fades out for good.
    virtual void ClearBeeHint() = 0;
    virtual void FreezeBricksAround(float x, float y) = 0;
    // The spell of every bonus slot in slot order; empty for none.
    virtual std::vector<std::string> SlotSpells() const = 0;
    virtual std::vector<SlotFlierSeen> SlotFliers() const = 0;
    // A spell icon flies from (x, y), its centre, into the slot.
    virtual void StartSlotFlier(float x, float y, int slot, const std::string& spell) = 0;

    // --- Effects, sounds, pictures and the mouse -----------------------------------
    virtual ParticleSystemRef StartParticles(const std::string& name, float x, float y) = 0;
    virtual const EffectFrames& Frames() = 0;
    virtual FrameList GetFrames(const std::string& pattern, int first, int last) = 0;
    virtual void PlaySound(int id) = 0;
    virtual void PlaySoundByName(const std::string& path) = 0;
    // A new looping bee sound for the caller to own; null when silent.
    virtual SoundInstance* NewBeeSound() = 0;
    // The hit cursor while the mouse is over a bee, the pointer otherwise.
    virtual void ShowBeeCursor(bool overBee) = 0;
    virtual int MouseX() const = 0;
    virtual int MouseY() const = 0;
};

}  // namespace Qorlu
