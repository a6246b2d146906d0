// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animated pointing arrow of a dialog or tip: a loop of frames played
// at 25 frames per second at a point.

#include <string>

#include "game/particles/frame_list.h"

namespace Qorlu {

class BoardServices;
class Graphics;

class DialogArrow {
public:
    static constexpr float kFramesPerSecond = 25.0f;

    // The dialog form: only "arrow_1", "arrow_3", "arrow_7" and "arrow_9",
    // 20 frames each. A new name drops the old frames and restarts; any
    // other name leaves no arrow.
    void SetNamed(BoardServices& services, const std::string& name, int x, int y);
    // The tip form: the frames of any name (up to 25) join those it has.
    void AddFrames(BoardServices& services, const std::string& name, int x, int y);

    void Update(float dt);
    void Draw(Graphics* g, int alpha) const;
    bool HasFrames() const { return !frames.empty(); }
    const std::string& Name() const { return name; }
    int X() const { return x; }
    int Y() const { return y; }

private:
    std::string name;
    FrameList frames;
    float frame = 0;
    int x = 0, y = 0;
};

}  // namespace Qorlu
