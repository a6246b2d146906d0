// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the level's side panels carry their words and figures, per board
// size, and how wide each word's panel leaves it: a word is centred on its
// point, so its room is twice its distance to the nearer edge of what is
// beside it (the panel's rim, the level's number), the same on every size.
// A translation keeps each word within its room.

#include "game/field/basket_row.h"
#include "game/physics/board_size.h"

namespace Qorlu {

// A point per board size: big, medium, small.
struct SizedPoint {
    int big[2];
    int medium[2];
    int small[2];

    constexpr FieldPoint At(BoardSize size) const {
        const int* p = size == BoardSize::Big ? big : size == BoardSize::Medium ? medium : small;
        return {float(p[0]), float(p[1])};
    }
};

struct SidePanelLabel {
    int text;  // the game text
    SizedPoint at;
    int room;
};

inline constexpr SidePanelLabel kLevelLabel{40, {{123, 577}, {163, 577}, {163, 537}}, 86};
// A player's own level has no number: its name takes the place of the
// number and the word together, centred on the plank they stand on, whose
// rim leaves it this much room.
inline constexpr SizedPoint kLevelTitleAt{{112, 577}, {147, 577}, {142, 537}};
inline constexpr int kLevelTitleRoom = 190;
inline constexpr SidePanelLabel kScoreLabel{42, {{743, 540}, {703, 540}, {703, 500}}, 94};
// On a boss level the goal is written on the health bar, below the boss's
// path, between the level's word and the bottle of bombs.
inline constexpr SidePanelLabel kBossGoalLabel{43, {{422, 579}, {422, 579}, {422, 538}}, 400};
inline constexpr SidePanelLabel kLivesLabel{44, {{70, 112}, {110, 112}, {110, 152}}, 100};
inline constexpr SidePanelLabel kCoinsLabel{45, {{733, 112}, {693, 112}, {693, 152}}, 114};

}  // namespace Qorlu
