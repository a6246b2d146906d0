// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/panel_slides.h"

#include "framework/util/math_util.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"

namespace Qorlu {

namespace {

// How far the panels go on the way out. The second wave starts once the side panels are 150 out.
constexpr float kOutPanels = 300.0f;
constexpr float kOutField = 600.0f;
constexpr float kSecondWave = 150.0f;

}  // namespace

PanelSlides::Entry PanelSlides::SlideIn(bool hurried) {
    // A hurried entry sets every panel at rest, so both branches below are skipped and this same
    // update returns In, with no sound at all.
    if (hurried) panels.field = panels.bonus = panels.side = 0;
    if (panels.field < 0) {
        if (!fieldIn) services.PlaySoundByName("sounds/interface/013_game_field_show");
        fieldIn = true;
        // The field starts at -600 and moves 3 an update, so it takes 200 updates before the bonus
        // panel begins.
        panels.field = MinF(0.0f, panels.field + kStep);
        return Entry::Field;
    }
    if (panels.bonus > 0) {
        if (!bonusIn) services.PlaySoundByName("sounds/interface/015_bonus_panel_show");
        bonusIn = true;
        panels.bonus = MaxF(0.0f, panels.bonus - kStep);
        return Entry::Bonus;
    }
    if (!sidesIn && !hurried) services.PlaySoundByName("sounds/interface/017_side_panels_show");
    sidesIn = true;
    panels.side = MaxF(0.0f, panels.side - kStep);
    return panels.side <= 0 ? Entry::In : Entry::Sides;
}

bool PanelSlides::SlideOut() {
    if (!sidesOut) {
        sidesOut = true;
        services.PlaySoundByName("sounds/interface/018_side_panels_hide");
    }
    // The out speed grows each update until it reaches kStep, so the way out starts slow and
    // speeds up.
    outSpeed = MinF(kStep, outSpeed + 4 * kBoardTick);
    panels.side = MinF(kOutPanels, panels.side + outSpeed);
    if (SecondWave()) {
        if (!secondWaveOut) {
            secondWaveOut = true;
            services.PlaySoundByName("sounds/interface/016_bonus_panel_hide");
            services.PlaySoundByName("sounds/interface/014_game_field_hide");
        }
        panels.bonus = MinF(kOutPanels, panels.bonus + outSpeed);
        panels.field = MaxF(-kOutField, panels.field - outSpeed);
    }
    // True once only, on the update the field reaches -600; out keeps every later call false.
    if (panels.field > -kOutField || out) return false;
    out = true;
    return true;
}

bool PanelSlides::SecondWave() const { return panels.side >= kSecondWave; }

}  // namespace Qorlu
