// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/tube.h"

#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "game/physics/board_geometry.h"

namespace Qorlu {

namespace {
// Caps the tube timer. Update stops adding at this value, which is far past kBobSeconds, so the
// timer cannot grow without bound while Lift stays 0.
constexpr float kTimerLimit = 5.0f;
constexpr float kDropY = 40.0f;
}  // namespace

// Spawn x offsets are measured from the field origin. Every point lies kDropY below the field's
// top edge. A big board gets five points 80 px apart; any other size gets four, shifted right by
// 40 px.
std::vector<FieldPoint> DropPoints(BoardSize size) {
    std::vector<float> xs;
    if (size == BoardSize::Big)
        xs = {120, 200, 280, 360, 440};
    else
        xs = {160, 240, 320, 400};
    std::vector<FieldPoint> points;
    for (float x : xs) points.push_back({float(kFieldOriginX) + x, float(kFieldOriginY) + kDropY});
    return points;
}

Tube::Tube(float x, float y, Image* image) : x(x), y(y), image(image) {}

void Tube::Update(float gameSpeed) {
    // With gameSpeed 1, each tick adds 0.01, so the bob lasts 70 ticks. A higher game speed
    // shortens it.
    if (timer < kTimerLimit) timer += 0.01f * gameSpeed;
}

float Tube::Lift() const {
    // The timer starts at 10, so the tube stays level until Restart sets the timer to 0.
    if (timer >= kBobSeconds) return 0.0f;
    // Half a sine wave over kBobSeconds: a timer of 0.35 gives sin(pi/2) * 3 = 3 px, the highest
    // point, and 0 at both ends.
    return kBobHeight * std::sin(timer * std::numbers::pi_v<float> / kBobSeconds);
}

void Tube::Draw(Graphics* g, float slideOffset) const {
    const int px = int(x);
    // Lift is subtracted because screen y grows downwards. The slide offset moves the tube
    // together with the rest of the field.
    const int py = int(y - Lift() + slideOffset);
    g->DrawImage(image, px, py);
    g->DrawImage(image, px, py);
}

std::vector<Tube> MakeTubes(Image* image) {
    std::vector<Tube> tubes;
    // The tubes sit at x offsets 80, 160, 240, 320 and 400 from the field origin, on its top edge,
    // whatever the board size.
    for (int i = 1; i <= Tube::kCount; ++i)
        tubes.emplace_back(float(kFieldOriginX) + 80.0f * float(i), float(kFieldOriginY), image);
    return tubes;
}

}  // namespace Qorlu
