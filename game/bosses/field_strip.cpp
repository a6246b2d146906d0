// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/field_strip.h"

#include "framework/graphics/graphics.h"

namespace Qorlu {

// An empty list draws nothing; otherwise the float frame is cut to a whole number and wrapped, so
// frame 13.7 over 10 frames shows frame 3.
void DrawFieldStrip(Graphics& g, BossHost& host, const FrameList& frames, float frame, std::initializer_list<float> xs,
                    bool additive) {
    if (frames.empty()) return;
    Image* img = frames[size_t(frame) % frames.size()];
    if (!img) return;
    // On a small board the strip sits 41 pixels higher: its top is at y 400 there and at y 441
    // otherwise.
    const float hudY = host.Size() == BoardSize::Small ? -40.0f : 1.0f;
    g.PushState();
    if (additive) g.SetDrawMode(DRAWMODE_ADDITIVE);
    for (float x : xs) g.DrawImageF(img, x, hudY + 440);
    g.PopState();
}

}  // namespace Qorlu
