// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and figures on the level's panels: the level's number (or a
// player's own level's name), the lives with their gained and lost flashes, the coins with theirs, the
// score and the survival clock; on a boss level the goal and the bombs
// still to drop.

#include <memory>

#include "game/board/level_title.h"
#include "game/field/basket_row.h"
#include "game/field/field_frame.h"
#include "game/particles/frame_list.h"

namespace Qorlu {

class BoardServices;
class Font;
class Field;
class Graphics;
class LevelModel;

class PanelTexts {
public:
    // Loads the flashes' pictures and fits a player's level's name.
    PanelTexts(BoardServices& services, const LevelModel& level, const Field& field);

    // slide: where the sliding panels lie (none once play has begun), so
    // that the texts ride on them; shake: the screen's shake.
    void Draw(Graphics* g, const PanelSlide& slide, FieldPoint shake, float playTime) const;
    // On the boss's plank, which the caller has moved with its panel.
    void DrawBossGoal(Graphics* g) const;
    // A player's own level's name as it is written; empty for the campaign.
    const FittedLine& Title() const { return title; }

private:
    BoardServices& services;
    const LevelModel& level;
    const Field& field;
    FrameList incLifeFrames, decLifeFrames, incCoinFrames;
    std::unique_ptr<Font> smallerTitleFont;
    FittedLine title;
};

}  // namespace Qorlu
