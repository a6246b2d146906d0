// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game texts (content/data/gametexts.txt) that tell the player what
// became of their levels; the screens show them through the game's texts,
// in the player's language.

#include "game/workshop/level_set.h"

namespace Qorlu {

inline constexpr int kTextLevelSetForeign = 1700;
inline constexpr int kTextLevelSetNewer = 1701;
inline constexpr int kTextLevelSetDamaged = 1702;
inline constexpr int kTextLevelSetFaulty = 1703;
inline constexpr int kTextLevelSetTooLarge = 1704;
inline constexpr int kTextLevelExists = 1705;
inline constexpr int kTextLevelProven = 1706;
inline constexpr int kTextLevelUnproven = 1707;
// "%i": the campaign level it plays like.
inline constexpr int kTextLevelPlaysLike = 1708;

// The text that says why a shared file was refused; 0 for no refusal.
constexpr int RefusalTextId(LevelSetRefusal refusal) {
    switch (refusal) {
        case LevelSetRefusal::NotALevelSet: return kTextLevelSetForeign;
        case LevelSetRefusal::NewerVersion: return kTextLevelSetNewer;
        case LevelSetRefusal::Damaged: return kTextLevelSetDamaged;
        case LevelSetRefusal::FaultyLevel: return kTextLevelSetFaulty;
        case LevelSetRefusal::TooLarge: return kTextLevelSetTooLarge;
        case LevelSetRefusal::None: break;
    }
    return 0;
}

}  // namespace Qorlu
