// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level's panels sliding in as it opens and out after its result: the
// field from above, the bonus panel from below and the side panels from the
// sides, each part with its sound once. The level places its buttons on the
// panels and fades the screen; this only moves them.

#include "game/field/field_frame.h"

namespace Qorlu {

class BoardServices;

class PanelSlides {
public:
    // Each panel moves this far an update on its way in, and at most this
    // far on its way out.
    static constexpr float kStep = 3.0f;

    enum class Entry { Field, Bonus, Sides, In };

    explicit PanelSlides(BoardServices& services) : services(services) {}

    // One update of the way in: first the field, then the bonus panel, then
    // the side panels; In on the update the side panels arrive. hurried:
    // everything is in at once, and the side panels slide in silence.
    Entry SlideIn(bool hurried);
    // One update of the way out, ever faster: the side panels, then the
    // bonus panel and the field together. True on the update the field has
    // gone, once.
    bool SlideOut();
    // The bonus panel and the field are on their way out.
    bool SecondWave() const;
    // The field has gone out.
    bool Out() const { return out; }
    const PanelSlide& Offsets() const { return panels; }

private:
    BoardServices& services;
    PanelSlide panels{350.0f, 350.0f, -600.0f};
    // Each part's sound plays once on the way in and once on the way out.
    bool fieldIn = false, bonusIn = false, sidesIn = false;
    bool sidesOut = false, secondWaveOut = false, out = false;
    float outSpeed = 0;
};

}  // namespace Qorlu
