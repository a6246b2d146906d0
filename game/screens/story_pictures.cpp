// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/story_pictures.h"

#include <algorithm>
#include <cstdio>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/game_app.h"

namespace Qorlu {

float AdvanceScrollPhase(float phase) {
    phase += kStoryScrollStep;
    // Subtracting 1 keeps the overshoot, so the creep stays even across the wrap.
    return phase >= 1.0f ? phase - 1.0f : phase;
}

void DrawWrapScrolled(Graphics& g, Image* image, int x, int y, float phase) {
    if (!image) return;
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    // For example, width 400 and phase 0.25 give split 100: columns 100 to 399 are drawn at x,
    // then columns 0 to 99 at x + 300.
    const int split = std::clamp(int(phase * float(w)), 0, w);
    if (split < w) g.DrawImage(image, x, y, Rect(split, 0, w - split, h));
    if (split > 0) g.DrawImage(image, x + w - split, y, Rect(0, 0, split, h));
}

StoryPicture::StoryPicture(int number) {
    char path[96];
    for (int layer = 0; layer < 3; ++layer) {
        // Two-digit numbers: picture 2, layer 3 gives ..._pic_02_layer_03.
        std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/stoty_pic_%.2i_layer_%.2i", number,
                      layer + 1);
        layers[layer] = gApp->GetCachedImage(path);
    }
}

void StoryPicture::Draw(Graphics& g, float phase, float alpha, float frontShift) const {
    g.PushState();
    // Colourised drawing lets the colour's alpha fade all three layers together.
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 255, 255, std::clamp(int(alpha * 255.0f), 0, 255)));
    if (layers[0]) g.DrawImage(layers[0], kStoryPictureX, kStoryPictureY);
    DrawWrapScrolled(g, layers[1], kStoryPictureX, kStoryPictureY, phase);
    if (layers[2]) g.DrawImageF(layers[2], float(kStoryPictureX) - frontShift, float(kStoryPictureY));
    g.PopState();
}

void PictureFade::Update(bool due) {
    // An update that is not due holds the alpha; it never falls.
    if (due) alpha = std::min(1.0f, alpha + kStep);
}

void StorySlide::Update() {
    // Below kTurn the glide speeds up, and from kTurn on it slows. The floor of 0.5 keeps it
    // creeping on until kEnd caps the offset.
    speed += offset < kTurn ? kAcceleration : -kAcceleration;
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    // The speed is per second, so one update moves a hundredth of it.
    offset = std::min(kEnd, offset + speed * 0.01f);
}

void FrameLoop::Update() {
    position += kStep;
    // The position resets to 0 rather than keeping the remainder. With 21 frames at 0.25 it lands
    // exactly on 21, so a loop is 84 updates.
    if (position >= float(count)) position = 0;
}

}  // namespace Qorlu
