// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show that hands out the special spell once every lock of a level is
// open: the spell's icon glows up at the centre of the field while the
// sparkles burst, the "special spell" lettering fades in and out, and then
// the spell flies down to the panel.

namespace Qorlu {

class Graphics;
class Image;

class SpecialSpellShow {
public:
    static constexpr float kFadeSpeed = 1.5f;
    static constexpr float kFadeTop = 1.6f;

    enum class Event { None, LetteringShown, Finished };

    void Start();
    bool IsRunning() const { return phase != Phase::Idle; }
    // One update of dt seconds. burstFinished: the opening sparkles are
    // over, which lets the lettering fade in.
    Event Update(float dt, bool burstFinished);
    void Draw(Graphics* g, Image* icon, Image* lettering) const;

    float Glow() const { return glow; }
    float Fade() const { return fade; }

private:
    enum class Phase { Idle, Glowing, Lettering, Closing };

    Phase phase = Phase::Idle;
    float glow = 0;  // 0..1
    float fade = 0;  // 0..2
};

}  // namespace Qorlu
