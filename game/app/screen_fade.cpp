// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/screen_fade.h"

#include <algorithm>

#include "framework/graphics/graphics.h"

namespace Qorlu {

namespace {

std::unique_ptr<ScreenFade>& FadeInstance() {
    static std::unique_ptr<ScreenFade> fade;
    return fade;
}

}  // namespace

void ScreenFade::StartFadeIn() {
    state = FadingIn;
    alpha = 255.0f;
}

void ScreenFade::StartFadeOut() { state = FadingOut; }

void ScreenFade::Update() {
    if (state == FadingIn) {
        alpha = std::clamp(alpha - kFadeInStep, 0.0f, 255.0f);
        if (alpha <= 0.0f) state = Idle;
    } else if (state == FadingOut) {
        alpha = std::clamp(alpha + kFadeOutStep, 0.0f, 255.0f);
        if (alpha >= 255.0f) state = Idle;
    }
}

void ScreenFade::Draw(Graphics* g) {
    if (alpha != 0.0f) DrawWithAlpha(g, alpha);
}

void ScreenFade::DrawWithAlpha(Graphics* g, float a) {
    const int value = int(std::clamp(a, 0.0f, 255.0f));
    if (value == 0) return;
    // A translucent fill: the whole screen each frame of a fade or of a
    // dialog's darkening, where resampling a black picture over it would
    // cost several times the rest of the frame.
    g->PushState();
    g->SetDrawMode(DRAWMODE_NORMAL);
    g->SetColor(Color(0, 0, 0, value));
    g->FillRect(0, 0, 800, 600);
    g->PopState();
}

ScreenFade& GetScreenFade() {
    auto& fade = FadeInstance();
    if (!fade) fade = std::make_unique<ScreenFade>();
    return *fade;
}

void DestroyScreenFade() { FadeInstance().reset(); }

}  // namespace Qorlu
