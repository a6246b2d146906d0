/*
 * Keeps one full-screen black fade for the app: GetScreenFade creates it on first use and
 * DestroyScreenFade drops it. StartFadeIn jumps to opaque, and each Update then lowers alpha by
 * kFadeInStep until it is clear. StartFadeOut raises alpha by kFadeOutStep from wherever it stands
 * until it is opaque. Draw stretches a 2 x 2 black image over 800 x 600, tinted with that alpha.
 */
#include "app/screen_fade.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

namespace {

std::unique_ptr<ScreenFade>& FadeInstance() {
    static std::unique_ptr<ScreenFade> fade;
    return fade;
}

}  // namespace

ScreenFade::ScreenFade() : black(std::make_unique<MemoryImage>()) {
    // The pixels are opaque black, so the colour's alpha, not the image's, sets how dark the fade
    // is.
    const uint32_t pixels[4] = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
    black->SetBits(pixels, 2, 2);
}

ScreenFade::~ScreenFade() = default;

void ScreenFade::StartFadeIn() {
    state = FadingIn;
    alpha = 255.0f;
}

void ScreenFade::StartFadeOut() {
    // Alpha is left as it is, so after a finished fade-in the fade-out starts from clear.
    state = FadingOut;
}

void ScreenFade::Update() {
    if (state == FadingIn) {
        alpha = std::clamp(alpha - kFadeInStep, 0.0f, 255.0f);
        if (alpha <= 0.0f)
            state = Idle;
    } else if (state == FadingOut) {
        alpha = std::clamp(alpha + kFadeOutStep, 0.0f, 255.0f);
        if (alpha >= 255.0f)
            state = Idle;
    }
}

void ScreenFade::Draw(Graphics* g) {
    if (alpha != 0.0f)
        DrawWithAlpha(g, alpha);
}

void ScreenFade::DrawWithAlpha(Graphics* g, float a) {
    // The value is clamped and truncated, so an alpha of 0.6 becomes 0 and nothing is drawn.
    const int value = int(std::clamp(a, 0.0f, 255.0f));
    if (value == 0)
        return;
    // Colorize mode and colour are saved here and restored after the draw, so later drawing is
    // unaffected.
    const bool colorize = g->GetColorizeImages();
    const Color oldColor = g->GetColor();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, value));
    g->DrawImage(black.get(), Rect(0, 0, 800, 600), Rect(0, 0, 2, 2));
    g->SetColor(oldColor);
    g->SetColorizeImages(colorize);
}

ScreenFade& GetScreenFade() {
    auto& fade = FadeInstance();
    if (!fade)
        fade = std::make_unique<ScreenFade>();
    return *fade;
}

void DestroyScreenFade() {
    FadeInstance().reset();
}

}  // namespace Qorlu
