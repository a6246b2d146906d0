// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/special_spell.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/math_util.h"

namespace Qorlu {

namespace {

// Opacity is strength × 255, capped at 255, so a fade above 1 stays fully opaque; a strength of 0
// or less draws nothing.
void DrawCentred(Graphics* g, Image* image, float cx, float cy, float strength) {
    if (!image || strength <= 0) return;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, int(MinF(255.0f, strength * 255.0f))));
    g->DrawImage(image, int(cx) - image->GetWidth() / 2, int(cy) - image->GetHeight() / 2);
    g->PopState();
}

}  // namespace

void SpecialSpellShow::Start() {
    phase = Phase::Glowing;
    glow = 0;
    fade = 0;
}

SpecialSpellShow::Event SpecialSpellShow::Update(float dt, bool burstFinished) {
    switch (phase) {
        case Phase::Idle: return Event::None;
        case Phase::Glowing:
            glow = Clamp(glow + dt, 0.0f, 1.0f);
            // The glow rises for as long as the caller reports the burst unfinished, and the
            // lettering starts only after that.
            if (burstFinished) phase = Phase::Lettering;
            return Event::None;
        case Phase::Lettering:
            fade = Clamp(fade + kFadeSpeed * dt, 0.0f, 2.0f);
            glow = Clamp(glow + dt, 0.0f, 1.0f);
            // The fade climbs to kFadeTop before closing, and LetteringShown is returned only on
            // the update that reaches it.
            if (fade < kFadeTop) return Event::None;
            phase = Phase::Closing;
            return Event::LetteringShown;
        case Phase::Closing:
            fade = Clamp(fade - kFadeSpeed * dt, 0.0f, 2.0f);
            // Finished is returned once, when the fade reaches 0. It resets the show to Idle so
            // that Start can run it again.
            if (fade > 0) return Event::None;
            glow = 0;
            phase = Phase::Idle;
            return Event::Finished;
    }
    return Event::None;
}

void SpecialSpellShow::Draw(Graphics* g, Image* icon, Image* lettering) const {
    DrawCentred(g, icon, 400, 260, glow);
    DrawCentred(g, lettering, 400, 325, fade);
}

}  // namespace Qorlu
