// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/game_ids.h"

#include <cstdio>

namespace Qorlu {

std::string NumberedSoundPath(int id) {
    static constexpr const char* kFixed[] = {
        "sounds/collect_right",
        "sounds/collect_wrong",
        "sounds/switch",
        "sounds/cnock",
        "sounds/defeat",
        "sounds/win",
        "sounds/hit_metal_01",
        "sounds/ball_bang",
        "sounds/bomb",
        "sounds/coin_collect",
        "sounds/spells/basket_up",
        "sounds/spells/basket_down",
        "sounds/spells/basket_change",
        "sounds/boiling_water",
        "sounds/time_reverse",
        "sounds/ice_breaking",
        "sounds/ice",
        "sounds/unlock",
        "sounds/ice_bomb",
    };
    static constexpr const char* kTail[] = {
        "sounds/fog_bomb",
        "sounds/spells/hammer_spell_down",
        "sounds/interface/006_wood_button_over",
        "sounds/interface/007_wood_button_click",
        "sounds/interface/008_paper_button_over",
        "sounds/interface/009_paper_button_click",
        "sounds/interface/025_scores_inc",
        "sounds/interface/026_salute",
    };
    if (id >= 0 && id < kSoundIceHitFirst) return kFixed[id];
    if (id >= kSoundIceHitFirst && id <= kSoundIceHitLast) return "sounds/ice_damage_01";
    if (id >= kSoundIceDamageFirst && id <= kSoundIceDamageSpare) {
        char path[32];
        // The remainder picks the file, printed with at least two digits: 29 gives
        // "ice_damage_02", 30 gives "_00", 31 gives "_01".
        std::snprintf(path, sizeof path, "sounds/ice_damage_%.2i", id % 3);
        return path;
    }
    // kTail starts at id 39, so 46 reads kTail[7].
    if (id >= kSoundFogBomb && id < kNumberedSoundCount) return kTail[id - kSoundFogBomb];
    return {};
}

int NextIceHitSound(int current) {
    // Any value outside 19..27 restarts the rotation at 19 (28 gives 19, 0 gives 19); otherwise
    // the next id is returned.
    return current >= kSoundIceHitLast || current < kSoundIceHitFirst ? kSoundIceHitFirst : current + 1;
}

// There is no range check, so r must stay within 0..9 for the result to be a loaded sound.
int IceDamageSound(int r) { return kSoundIceDamageFirst + r; }

}  // namespace Qorlu
