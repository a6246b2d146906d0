// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hammer blow queued by the click that ends the hammer's aim; the next
// play update carries it out, and the hammer's swing is drawn where it fell.

namespace Qorlu {

struct HammerStrike {
    static constexpr float kHitRadius = 200.0f;
    // A struck ice ball breaks after distance / kBallBreakSpeed seconds.
    static constexpr float kBallBreakSpeed = 400.0f;
    // Struck this many bricks (more than), or balls, the blow is praised.
    static constexpr int kPraisedBricks = 5;
    static constexpr int kPraisedBalls = 1;
    // The swing's frames a second.
    static constexpr float kSwingFrameRate = 25.0f;

    float x = 0, y = 0;
    float timer = 0;  // seconds since the blow, for the swing's frames
    bool done = false;
};

}  // namespace Qorlu
