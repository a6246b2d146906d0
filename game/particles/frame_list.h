// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame animations: numbered pictures played in order. The application
// loads the effect lists once at start and every effect wave draws from
// them.

#include <string>
#include <vector>

namespace Qorlu {

class Image;

using FrameList = std::vector<Image*>;

// The pictures pattern % first .. pattern % last (one integer conversion,
// such as "%.4d") from the particle image source. Missing pictures are left
// out, so the list only holds drawable frames.
FrameList LoadFrameList(const std::string& pattern, int first, int last);

// The shared lists of the effects, balls and the spell cursor.
struct EffectFrames {
    FrameList smallExplosion;
    FrameList redExplosion, greenExplosion, blueExplosion, yellowExplosion;
    FrameList healthExplosion;
    FrameList freezeExplosion;
    FrameList frozenBrickLeft, frozenBrickRight;
    FrameList iceBallExplosion, fogBallExplosion;
    FrameList iceRadialWave, fogRadialWave;
    FrameList fogBall;
    FrameList hammerRadialWave;
    FrameList secondSmallExplosion;  // same pictures, a list of its own
    FrameList bombBall, healthBall;
    FrameList hammerSpellCursor;
};

void LoadEffectFrames(EffectFrames& frames);

}  // namespace Qorlu
