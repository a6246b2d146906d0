// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How dark the play lies under the level's own dialogs and shows, and how
// dark everything of the level lies under a dialog window over it: each
// darkens and clears again at a steady pace.

namespace Qorlu {

class Dimming {
public:
    static constexpr float kStep = 2.3f;
    static constexpr float kMax = 110.0f;

    // One update of the level.
    void Update(bool playDimmed, bool windowOpen);
    float Play() const { return play; }
    float Window() const { return window; }

private:
    float play = 0;
    float window = 0;
};

}  // namespace Qorlu
