// SPDX-License-Identifier: GPL-3.0-or-later
// How a brick looks: the bar turned by its angle, lit while the mouse is
// over it, greyed under ice; its ice growing, cracking and shattering; its
// lock flashing when hit, lighting up for the key spell and fading out as
// it opens.

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/util/math_util.h"
#include "game/field/brick.h"

namespace Qorlu {

namespace {

constexpr float kHoverGlow = 0.5f;    // share of full brightness added at full hover
constexpr float kLockHitFade = 0.3f;  // the hit picture fades out over this time
constexpr float kOpeningFade = 0.6f;  // an opened lock fades out over this time
constexpr float kOpeningRise = 30.0f;
constexpr float kBlinkOn = 0.3f;  // lit part of each blink period

int Alpha(float share) { return int(Clamp(share, 0.0f, 1.0f) * 255.0f); }

void DrawCentred(Graphics* g, Image* image, float px, float py, int alpha, int mode = DRAWMODE_NORMAL) {
    if (!image || alpha <= 0) return;
    g->SetColor(Color(255, 255, 255, alpha));
    g->SetDrawMode(mode);
    g->DrawImageF(image, px - image->GetWidth() / 2.0f, py - image->GetHeight() / 2.0f);
}

// The drawing turns counter-clockwise on the screen while a physics angle
// turns clockwise (y points down), hence the negated angle.
void DrawTurned(Graphics* g, Image* image, float px, float py, float angle, int alpha, int mode) {
    if (!image || alpha <= 0) return;
    g->SetColor(Color(255, 255, 255, alpha));
    g->SetDrawMode(mode);
    g->DrawImageRotatedF(image, px - image->GetWidth() / 2.0f, py - image->GetHeight() / 2.0f, -angle);
}

// A bar at rest lies at one of two angles on a whole pixel, frame after
// frame: turning it once into a picture and copying that costs far less than
// turning it again each frame. Only whole-pixel places qualify, so the copy
// lands on the same pixels as the turned drawing would.
MemoryImage* TurnedBar(BrickShared& shared, Image* image, float angle) {
    auto& slot = shared.turnedBars[{image, angle}];
    if (!slot) {
        const int w = image->GetWidth(), h = image->GetHeight();
        // Even sides, so the centre stays on the pixel grid as it is for
        // the bar (whose sides are even too, or it does not qualify).
        const int side = 2 * int(std::ceil((w + h) * 0.75f / 2.0f)) + 4;
        slot = std::make_unique<MemoryImage>();
        slot->Create(side, side);
        slot->Clear();
        Graphics g(slot.get());
        g.DrawImageRotatedF(image, (side - w) / 2.0f, (side - h) / 2.0f, -angle);
    }
    return slot.get();
}

bool OnWholePixels(float px, float py) { return px == std::floor(px) && py == std::floor(py); }

void DrawBar(Graphics* g, BrickShared& shared, Image* image, float px, float py, float angle, bool atRest) {
    if (!image) return;
    if (!atRest || !OnWholePixels(px, py) || image->GetWidth() % 2 != 0 || image->GetHeight() % 2 != 0) {
        DrawTurned(g, image, px, py, angle, 255, DRAWMODE_NORMAL);
        return;
    }
    MemoryImage* turned = TurnedBar(shared, image, angle);
    g->SetColor(Color::White);
    g->SetDrawMode(DRAWMODE_NORMAL);
    g->DrawImage(turned, int(px) - turned->GetWidth() / 2, int(py) - turned->GetHeight() / 2);
}

Image* FrameAt(const FrameList& list, int frame) {
    if (list.empty()) return nullptr;
    return list[std::clamp(frame, 0, int(list.size()) - 1)];
}

}  // namespace

void Brick::Draw(Graphics* g, const BrickDrawContext& dc) const {
    const float px = x + dc.shakeX;
    const float py = y + dc.shakeY + dc.offsetY;
    g->PushState();
    g->SetColorizeImages(true);
    if (!locked) {
        const bool iced = IceIntact();
        Image* image = iced && shared.grayBrick ? shared.grayBrick : shared.brick;
        DrawBar(g, shared, image, px, py, angle, angle == target);
        if (!iced) DrawTurned(g, shared.brick, px, py, angle, Alpha(hover * kHoverGlow), DRAWMODE_ADDITIVE);
        DrawIce(g, px, py);
    }
    DrawLock(g, px, py, dc);
    g->PopState();
}

// Ice that has broken is left to the shattering effect on the board.
void Brick::DrawIce(Graphics* g, float px, float py) const {
    if (!IceIntact()) return;
    const bool right = angle > 0;
    const int crack = CrackLevelFor(iceTime);
    Image* image = crack > 0 ? FrameAt(right ? shared.damageRight : shared.damageLeft, crack - 1)
                             : FrameAt(right ? shared.iceRight : shared.iceLeft, int(iceFrame));
    DrawCentred(g, image, px, py, 255);
}

void Brick::DrawLock(Graphics* g, float px, float py, const BrickDrawContext& dc) const {
    if (!locked) {
        if (unlockTime < kOpeningFade)
            DrawCentred(g, shared.lock, px, py - kOpeningRise * unlockTime / kOpeningFade,
                        Alpha(1.0f - unlockTime / kOpeningFade));
        return;
    }
    DrawCentred(g, shared.lock, px, py, 255);
    if (lockFlash < kLockHitFade) DrawCentred(g, shared.lockHit, px, py, Alpha(1.0f - lockFlash / kLockHitFade));
    const bool underMouse = dc.keyAim && std::hypot(dc.mouseX - px, dc.mouseY - py) <= kKeyReach;
    const bool blinkLit = blink < kLockBlinkLength && blinkTime < kBlinkOn;
    if (underMouse || blinkLit) DrawCentred(g, shared.lockOver, px, py, 255);
}

}  // namespace Qorlu
