// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Animated effect shapes shared by several families: bursts, waves,
// clouds and sparkles, each a function of the phase t in 0..1.

#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {

// Sparks flying out from the centre and a flash that fades.
void PaintBurst(Canvas& c, float t, const Rgba& colour, int sparks, uint32_t seed);
// An expanding ring that thins and fades.
void PaintWave(Canvas& c, float t, const Rgba& colour, uint32_t seed);
// A soft cloud breathing with the phase.
void PaintCloud(Canvas& c, float t, const Rgba& colour, uint32_t seed, float opacity = 0.8f);
// Twinkling star points turning with the phase.
void PaintSparkle(Canvas& c, float t, const Rgba& colour, uint32_t seed);

}  // namespace Qorlu
