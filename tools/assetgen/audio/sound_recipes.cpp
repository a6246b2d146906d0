// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/sound_recipes.h"

namespace Qorlu {

// Builds on the board list and moves each interface and voice recipe onto its end, so the result
// keeps the order the header names.
std::vector<SoundRecipe> AllSoundRecipes() {
    std::vector<SoundRecipe> all = BoardSoundRecipes();
    auto append = [&all](std::vector<SoundRecipe> part) {
        for (SoundRecipe& recipe : part) all.push_back(std::move(recipe));
    };
    append(InterfaceSoundRecipes());
    append(VoiceSoundRecipes());
    return all;
}

float PeakFor(SoundLevel level) {
    switch (level) {
        case SoundLevel::Soft: return 0.3f;
        case SoundLevel::Medium: return 0.55f;
        case SoundLevel::Strong: return 0.7f;
        case SoundLevel::Loud: return 0.85f;
    }
    // Reached only for a value outside the four named levels; it falls back to the Medium peak.
    return 0.55f;
}

}  // namespace Qorlu
