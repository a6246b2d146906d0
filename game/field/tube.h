// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop points at the top of the field and the tubes above them, which
// bob up when they let a ball go.

#include <vector>

#include "game/field/basket_row.h"
#include "game/physics/board_size.h"

namespace Qorlu {

class Graphics;
class Image;

// Absolute spawn positions: five on a big board, four on the others.
std::vector<FieldPoint> DropPoints(BoardSize size);

class Tube {
public:
    static constexpr int kCount = 5;
    static constexpr float kBobSeconds = 0.7f;
    static constexpr float kBobHeight = 3.0f;

    Tube(float x, float y, Image* image);

    void Restart() { timer = 0; }
    // Every play tick.
    void Update(float gameSpeed);
    // How far the tube is lifted now, in px.
    float Lift() const;
    void Draw(Graphics* g, float slideOffset) const;

    float Timer() const { return timer; }

private:
    float x, y;
    float timer = 10.0f;
    Image* image;
};

// The five tubes of every board size, over the drop points.
std::vector<Tube> MakeTubes(Image* image);

}  // namespace Qorlu
