// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The volume of the looping slow-motion sound: it rises while boards keep
// asking for it (once per update) and falls once they stop, 1 s each way.

namespace Qorlu {

class SlowMotionFade {
public:
    static constexpr float kStep = 0.01f;

    void Keep() { keep = true; }
    // One update; returns the new level 0..1.
    float Update();
    float Level() const { return level; }

private:
    float level = 0.0f;
    bool keep = false;
};

// The animated hammer spell cursor: 25 frames per second while its cursor
// number is selected, back to the first frame otherwise.
class HammerCursorAnimation {
public:
    static constexpr float kStep = 0.25f;

    // One update. Returns the frame to show when it changed, else -1.
    int Update(bool selected, int frameCount);
    int Frame() const { return frame; }
    float Phase() const { return phase; }

private:
    float phase = 0.0f;
    int frame = 0;
};

}  // namespace Qorlu
