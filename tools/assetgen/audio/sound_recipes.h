// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each sound effect of the game is made: its path, length, loudness
// class, file type and the synthesis that renders it.

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/audio/synth.h"

namespace Qorlu {

// Effects are mono at this rate: small files, and the mixer resamples.
inline constexpr int kEffectRate = 22050;

// Loudness classes: hover sounds sit under clicks, clicks under game
// events, and bursts on top. The peak each class is normalised to.
enum class SoundLevel { Soft, Medium, Strong, Loud };
float PeakFor(SoundLevel level);

enum class SoundFile { Ogg, Wav };

struct SoundRecipe {
    std::string path;  // as the game asks for it, without extension
    float seconds = 1.0f;
    SoundLevel level = SoundLevel::Medium;
    SoundFile file = SoundFile::Ogg;
    // A repeating sound: after rendering, the signal is folded to this
    // length so that it loops without a seam. 0 for a sound played once.
    float loopSeconds = 0.0f;
    std::function<void(Synth::Signal&, AssetRandom&)> render;
};

// The effects of the board, spells and hazards; of the menus and
// interface; and the voices of bosses, bees and the cheering.
std::vector<SoundRecipe> BoardSoundRecipes();
std::vector<SoundRecipe> InterfaceSoundRecipes();
std::vector<SoundRecipe> VoiceSoundRecipes();

// All of them, in that order.
std::vector<SoundRecipe> AllSoundRecipes();

}  // namespace Qorlu
