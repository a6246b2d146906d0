// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the automatic player sees of a running level: the balls, the bricks,
// the baskets and the spell panel, in window pixels, the way a player
// reads them off the screen. It carries no pointer into the game, so the
// player can only act through the mouse.

#include <optional>
#include <string>
#include <vector>

#include "game/field/tutorial_stage.h"

namespace Qorlu {

struct BallSeen {
    std::string kind;
    float x = 0, y = 0;
    // On its way to a basket by a spell, or held out of the field: nothing
    // the bricks can change.
    bool steered = false;
};

struct BrickSeen {
    float x = 0, y = 0;  // centre
    // The side the brick sends balls to once it has finished turning:
    // +1 right, -1 left.
    int slope = 1;
    bool turning = false;
    bool locked = false;
    // Iced, or about to be: it will not turn when clicked.
    bool iced = false;
};

struct BeeSeen {
    float x = 0, y = 0;  // centre
    // Holding a ball it is carrying off the field.
    bool carrying = false;
};

struct PanelSpellSeen {
    std::string name;
    float x = 0, y = 0;  // centre of the button
};

// A dialog or tip over the field, as far as a player can tell from it.
struct DialogSeen {
    // A tip box; otherwise a paged dialog.
    bool tip = false;
    int textId = 0;  // of a tip
    // The page is written out in full, or the tip fully shown: a click now
    // turns the page or closes the tip.
    bool ready = false;
    bool closing = false;
};

// The boss of a boss level, as it stands now.
struct BossSeen {
    int number = 0;
    float x = 0;
    // The x range a bomb hits it in, and the height at which balls meet it.
    float hitLeft = 0, hitRight = 0;
    float lineY = 478;
    bool shielded = false;
    bool frozen = false;
    // Beaten: nothing is left to aim at.
    bool beaten = false;
};

struct FieldView {
    enum class Mode { Waiting, Play, KeyAim, HammerAim };

    long timeMs = 0;
    // Play takes clicks on bricks and spells; the two aims wait for the
    // click that places a cast key or hammer.
    Mode mode = Mode::Waiting;
    float basketWidth = 80;
    // Left to right: the colour and the left edge of each basket.
    std::vector<std::string> basketOrder;
    std::vector<float> basketLeft;
    std::vector<BallSeen> balls;
    std::vector<BrickSeen> bricks;
    // Spells ready to cast.
    std::vector<PanelSpellSeen> panel;
    // Bees that a click still hits.
    std::vector<BeeSeen> bees;
    // Boss levels: bees hunt bombs instead of coloured balls.
    bool bossLevel = false;
    std::optional<DialogSeen> dialog;
    // On the first level: the step of the lesson the enchantress last
    // explained (the tutorial's stage); none elsewhere.
    TutorialStage lesson = TutorialStage::kNone;
    // On a boss level.
    std::optional<BossSeen> boss;
};

}  // namespace Qorlu
