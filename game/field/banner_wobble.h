// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small random drift for a banner letter: the offset wanders inside
// -1..1 on both axes, easing from one heading to the next, and turns back
// towards the middle whenever it reaches the edge.

namespace Qorlu {

class Wobble {
public:
    void Advance(float dt);

    float X() const { return offsetX; }
    float Y() const { return offsetY; }

private:
    void NewDirection();

    float offsetX = 0, offsetY = 0;
    float dirX = 0, dirY = 0;
    float prevX = 0, prevY = 0;
    float blend = 0;
};

}  // namespace Qorlu
