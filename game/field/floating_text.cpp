// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/floating_text.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Qorlu {

FloatingText::FloatingText(float x, float y, std::wstring text, float startTime)
    : x(x), y(y), text(std::move(text)), time(startTime) {}

// time advances 0.01 per update, so a text started at 0 lives 200 updates and rises 100. A start
// of -0.5 adds 50 updates of waiting without rising.
bool FloatingText::Update() {
    time += 0.01f;
    if (time >= 0) y -= kRisePerUpdate;
    return time <= kLifetime;
}

// Fades in linearly to 0.7, holds full opacity to 1.3, then fades out: at 1.65 it gives (2 − 1.65)
// / 0.7 = 0.5.
float FloatingText::Opacity() const {
    if (time < 0 || time > kLifetime) return 0.0f;
    if (time < kFadeInEnd) return time / kFadeInEnd;
    if (time <= kFadeOutStart) return 1.0f;
    return (kLifetime - time) / (kLifetime - kFadeOutStart);
}

void FloatingText::Draw(Graphics* g, Font* font, Image* lostLifeImage, float shakeX, float shakeY) const {
    const float alpha = Opacity();
    if (alpha <= 0) return;
    const Color color(255, 255, 255, int(alpha * 255));
    const float px = x + shakeX;
    const float py = y + shakeY;
    // The lost-life marker draws its picture centred and tinted with the alpha. Any other text is
    // centred on x. A missing image or font draws nothing.
    if (text == kLostLife) {
        if (!lostLifeImage) return;
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(color);
        g->DrawImage(lostLifeImage, int(px - lostLifeImage->GetWidth() / 2.0f),
                     int(py - lostLifeImage->GetHeight() / 2.0f));
        g->PopState();
        return;
    }
    if (font) font->DrawString(g, px - font->StringWidth(text) / 2.0f, py, text, color, g->GetClipRect());
}

}  // namespace Qorlu
