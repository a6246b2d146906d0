// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/banner.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/pixel_steps.h"
#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

constexpr float kTick = 0.01f;
constexpr float kScreenCentreX = 400.0f;
constexpr float kScreenWidth = 800.0f;
constexpr float kPull = 7.0f;
constexpr float kSettlingPull = 1.0f;
constexpr float kDamping = 0.97f;
constexpr float kAlphaStep = 2.5f;
constexpr float kGlowStep = 0.03f;
constexpr float kGlowHold = 0.5f;
constexpr float kWobbleScale = 1.5f;
// After all letters left, the timer jumps past the leaving time so that
// every letter goes in the same update.
constexpr float kLeavingTimer = 4.9f;
constexpr float kExitAbove = -150.0f;
constexpr float kExitBelow = 850.0f;
// A leaving letter is off the screen beyond these.
constexpr float kGoneAbove = -100.0f;
constexpr float kGoneBelow = 700.0f;
// Letters land on half pixels: a quarter of a pixel off at most, and four
// kept placements of each letter rather than sixteen, as each costs a copy
// of a 64 x 80 picture and its prepared runs.
constexpr int kPixelSteps = 2;

const char* SoundFor(BannerKind kind) {
    return kind == BannerKind::Start ? "sounds/interface/019_start_text" : "sounds/interface/020_win_text";
}

float CentreX(const BannerSprite& s) { return s.x + (s.image ? s.image->GetWidth() : s.width) / 2.0f; }
float CentreY(const BannerSprite& s) { return s.y + (s.image ? s.image->GetHeight() : 0) / 2.0f; }

}  // namespace

Banner::Banner(BannerKind kind, const std::vector<BannerLetter>& strip, float bannerY, BoardServices& services,
               ParticleManager& particles)
    : kind(kind), bannerY(bannerY), services(services), particles(particles) {
    float total = 0;
    for (const BannerLetter& letter : strip) {
        pending.push_back({services.GetImage(letter.name), letter.width});
        total += letter.width;
    }
    startX = kScreenCentreX - total / 2;
}

Banner::~Banner() { Clear(); }

void Banner::Start() {
    if (!soundPlayed) {
        soundPlayed = true;
        services.PlaySoundByName(SoundFor(kind));
    }
    started = true;
}

void Banner::RequestHide() {
    if (started) hiding = true;
}

void Banner::Update() {
    if (!started) return;
    if (hiding) {
        // Snaps to 0 so that twenty steps of 0.05 end the fade exactly.
        fade -= kFadeStep;
        if (fade < kFadeStep / 2) fade = 0;
    } else if (services.IsDialogOpen(kDialogWin) || services.IsDialogOpen(kDialogWinBoss)) {
        hiding = true;
    }

    placingTimer += kTick;
    if (placingTimer > kPlaceInterval && nextLetter < pending.size()) {
        placingTimer = 0;
        PlaceNextLetter();
    }
    for (auto s = placed.rbegin(); s != placed.rend(); ++s) MoveLetter(*s);

    if (!finishReported && IsFinished()) {
        finishReported = true;
        if (onFinished) onFinished();
    }
}

void Banner::PlaceNextLetter() {
    const Letter& letter = pending[nextLetter++];
    BannerSprite s;
    s.image = letter.image;
    s.width = letter.width;
    s.x = startX + advance - kStartShift;
    s.y = kStartLineY;
    s.targetX = startX + advance;
    s.targetY = bannerY;
    placed.push_back(std::move(s));
    advance += letter.width;
}

// Each letter is pulled towards its place and overshoots; after it has
// crossed its line twice a gentle pull lets it settle, and it stops once
// it is within a pixel.
void Banner::MoveLetter(BannerSprite& s) {
    const float dx = s.targetX - s.x;
    const float dy = s.targetY - s.y;
    const float dist = std::hypot(dx, dy);
    // A letter exactly on its target has no direction to be pulled in.
    float ux = dist > 0 ? dx / dist : 0;
    float uy = dist > 0 ? dy / dist : 0;
    s.wobble.Advance(kTick);
    s.alpha = Clamp(s.alpha + (s.leaving ? -kAlphaStep : kAlphaStep), 0.0f, 255.0f);
    UpdateGlow(s);

    float pull = kPull;
    if (s.crossings >= 2 && !s.leaving && s.velocityY * uy > 0) {
        uy = -1;
        pull = kSettlingPull;
        if (dist < 1) s.arrived = true;
    }
    if (s.arrived && !s.leaving) {
        s.velocityX = s.velocityY = 0;
        if (!s.glowStarted) s.glowStarted = s.glowRising = true;
    } else {
        s.velocityX = kDamping * s.velocityX + (1 - kDamping) * pull * ux;
        s.velocityY = kDamping * s.velocityY + (1 - kDamping) * pull * uy;
    }
    if (placingTimer > kLeaveAfter && !s.leaving) SendAway(s);
    if (uy * s.previousDirection < 0) ++s.crossings;
    s.previousDirection = uy;

    s.x += s.velocityX;
    s.y += s.velocityY;
    if (ParticleSystem* trail = s.trail.Get()) trail->MoveTo(CentreX(s), CentreY(s));
}

void Banner::UpdateGlow(BannerSprite& s) {
    if (s.glowRising) {
        s.glow = std::min(1.0f, s.glow + kGlowStep);
        if (s.glow >= 1) s.glowRising = false;
    } else if (s.glow >= 1 && !s.glowFalling) {
        s.glowHold += kTick;
        if (s.glowHold > kGlowHold) s.glowFalling = true;
    }
    if (s.glowFalling) s.glow = std::max(0.0f, s.glow - kGlowStep);
}

void Banner::SendAway(BannerSprite& s) {
    s.targetX = Rand(kScreenWidth);
    s.targetY = Rand(10.0f) > 5 ? kExitAbove : kExitBelow;
    s.trail = ParticleSystemRef(particles, CreateParticleSystem(particles, "win_images", CentreX(s), CentreY(s)));
    s.leaving = true;
    placingTimer = kLeavingTimer;
}

void Banner::Draw(Graphics* g) const {
    if (placed.empty()) return;
    g->PushState();
    g->SetColorizeImages(true);
    for (const BannerSprite& s : placed) {
        if (!s.image) continue;
        const float alpha = fade * s.alpha;
        const float px = ToPixelStep(s.x + kWobbleScale * s.wobble.X(), kPixelSteps);
        const float py = ToPixelStep(s.y + kWobbleScale * s.wobble.Y(), kPixelSteps);
        g->SetDrawMode(DRAWMODE_NORMAL);
        g->SetColor(Color(255, 255, 255, int(alpha)));
        g->DrawImageF(s.image, px, py);
        if (s.glow > 0) {
            g->SetDrawMode(DRAWMODE_ADDITIVE);
            g->SetColor(Color(255, 255, 255, int(alpha * s.glow)));
            g->DrawImageF(s.image, px, py);
        }
    }
    g->PopState();
}

bool Banner::IsFinished() const {
    if (fade <= 0) return true;
    if (nextLetter < pending.size()) return false;
    return std::all_of(placed.begin(), placed.end(),
                       [](const BannerSprite& s) { return s.leaving && (s.y <= kGoneAbove || s.y >= kGoneBelow); });
}

void Banner::Clear() {
    for (BannerSprite& s : placed)
        if (ParticleSystem* trail = s.trail.Get()) trail->Stop(true);
    placed.clear();
    nextLetter = pending.size();
}

}  // namespace Qorlu
