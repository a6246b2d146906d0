// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a boss needs of the level it stands in: pictures, sounds and texts,
// the balls that reach it, the effects it leaves, the hazards and spells it
// sets off, and the ways the level ends. The level board implements it
// through a small adapter; tests implement it with a fake.

#include <memory>
#include <string>
#include <vector>

#include "game/particles/frame_list.h"
#include "game/physics/board_size.h"

namespace Qorlu {

class EffectWave;
class Font;
class Image;
class ParticleSystem;

// A ball on the field as a boss sees it; x and y are its centre.
struct BossBall {
    std::string kind;
    float x = 0, y = 0;
};

class BossHost {
public:
    virtual ~BossHost() = default;

    // Pictures, sounds and texts.
    virtual Image* GetImage(const std::string& path) = 0;
    // The picture in grey (the frozen boss).
    virtual Image* GetGrayImage(const std::string& path) = 0;
    // Whether the picture exists, asked without loading it (frame lists
    // probe their ends this way, so a list's end is not a missing file).
    virtual bool HasPicture(const std::string& path) = 0;
    virtual const Qorlu::EffectFrames& EffectFrames() = 0;
    // The small white font of the boss level's panel texts.
    virtual Font* SmallFont() = 0;
    virtual std::wstring GetText(int id) = 0;
    virtual void PlaySound(int id) = 0;
    virtual void PlaySoundByName(const std::string& path) = 0;
    virtual void PlayMusic(const std::string& path) = 0;

    // The level.
    virtual BoardSize Size() = 0;
    // The lagoon level, where water plays in front of the fish.
    virtual bool IsLagoonLevel() = 0;
    virtual float ShakeX() = 0;
    virtual float ShakeY() = 0;
    // The bombs (and health balls) still to drop, and how many the level had.
    virtual int BallsLeft() = 0;
    virtual int BallsTotal() = 0;

    // The balls on the field, in the board's order.
    virtual int BallCount() = 0;
    virtual BossBall BallAt(int index) = 0;
    virtual void RemoveBall(int index) = 0;

    // Effects on the field.
    virtual void AddFloatingText(float x, float y, const std::wstring& text) = 0;
    virtual void AddEffectWave(const EffectWave& wave) = 0;
    // Effect waves or floating texts still playing.
    virtual bool EffectsPlaying() = 0;
    // A particle system the boss owns, moves and draws itself.
    virtual std::unique_ptr<ParticleSystem> NewParticleSystem(const std::string& name, float x, float y) = 0;

    // What the bosses set off.
    virtual void ReleaseBee(float x, float y) = 0;
    // An ice ball at every drop point.
    virtual void DropIceBalls() = 0;
    virtual void ShakeScreen() = 0;
    // The spell of every bonus slot in slot order ("empty" for none).
    virtual std::vector<std::string> SlotSpells() = 0;
    // A key flies from (x, y) to the source slot, which is emptied on its
    // arrival; the destination slot receives the key a little later.
    virtual void MoveKey(float x, float y, int sourceSlot, int destinationSlot) = 0;

    // The end of the level.
    virtual void ShowDialog(const std::string& file) = 0;
    // The boss is beaten: the win banner, then the boss win dialog.
    virtual void WinLevel() = 0;
    // The balls ran out with the boss alive: the boss lose dialog.
    virtual void LoseLevel() = 0;
};

}  // namespace Qorlu
