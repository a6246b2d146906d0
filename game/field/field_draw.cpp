// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the field: balls in their layers, baskets with their tallies and
// fires, tubes, bricks, effect waves and floating texts, and the world's
// shapes for the debug outline.

#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "game/field/basket_tally.h"
#include "game/field/board_services.h"
#include "game/field/field.h"
#include "game/levels/level_model.h"
#include "game/physics/phys_body.h"

namespace Qorlu {

namespace {

// The baseline of a basket's tally below the top of its picture: on the
// glass, over the liquid.
constexpr float kTallyDrop = 62.0f;

// The basket smoke and fire simulate where they were made; drawing carries
// them to their basket, so what they do never depends on how often frames
// are drawn. Moving the emitter would leave its particles behind, which a
// basket standing still never does.
void DrawCarriedTo(Graphics* g, ParticleSystem& system, float x, float y) {
    system.SetDrawOffset(x - system.X(), y - system.Y());
    system.Draw(*g);
}

}  // namespace

BallDrawContext Field::MakeBallDrawContext(const FieldDrawContext& view) const {
    return {view.shakeX, view.shakeY, services.GetFont(BoardFont::Snow), services.GetFont(BoardFont::Fog)};
}

void Field::DrawUnderLedges(Graphics* g, const FieldDrawContext& view) {
    const BallDrawContext dc = MakeBallDrawContext(view);
    for (auto& ball : balls) ball->DrawInField(g, dc, 0);
    if (!IsBossLevel()) DrawBaskets(g, view);
}

void Field::DrawOverLedges(Graphics* g, const FieldDrawContext& view) {
    const BallDrawContext dc = MakeBallDrawContext(view);
    for (const Tube& tube : tubes) tube.Draw(g, view.slide);
    BrickDrawContext bricks;
    bricks.offsetY = view.slide;
    bricks.shakeX = view.shakeX;
    bricks.shakeY = view.shakeY;
    bricks.keyAim = view.keyAim;
    bricks.mouseX = float(services.MouseX());
    bricks.mouseY = float(services.MouseY());
    grid->Draw(g, bricks);
    stalls.Draw(g, *grid, bricks);
    for (auto& ball : balls) ball->DrawInFlight(g, dc, view.slide);
    for (auto& ball : balls) ball->DrawTrailLayer(g, dc, 0);
}

void Field::DrawBaskets(Graphics* g, const FieldDrawContext& view) {
    Font* tallyFont = services.GetFont(BoardFont::SimpleMed);
    for (size_t i = 0; i < row.order.size(); ++i) {
        auto it = baskets.find(row.order[i]);
        if (it == baskets.end()) continue;
        Basket& basket = *it->second;
        const float x = row.BasketX(row.order[i]) + view.shakeX;
        const float y = row.BasketTop() + view.slide + view.shakeY;
        const float half = float(basket.Width()) / 2;
        if (i < redSmoke.size()) DrawCarriedTo(g, *redSmoke[i], x + half, y + 15);
        basket.Draw(g, int(std::floor(x)), int(std::floor(y)), view.stillBaskets);
        DrawBasketTally(g, tallyFont,
                        BallsStillNeeded(level.state.settings.needBalls, row.order[i], basket.Collected()),
                        std::floor(x) + half, std::floor(y) + kTallyDrop);
        for (size_t k = 0; k < 3 && 3 * i + k < fires.size(); ++k)
            DrawCarriedTo(g, *fires[3 * i + k], x + half + 10.0f - 10.0f * float(k), y + 75);
    }
}

void Field::DrawEffectWaves(Graphics* g, const FieldDrawContext& view) const {
    for (const EffectWave& wave : effectWaves) wave.Draw(*g, view.shakeX, view.shakeY);
}

void Field::DrawFloatingTexts(Graphics* g, const FieldDrawContext& view) const {
    Font* font = services.GetFont(BoardFont::Simple);
    for (const FloatingText& text : floatingTexts) text.Draw(g, font, lostLifeText, view.shakeX, view.shakeY);
}

void Field::DrawShape(const BodyRef& shape, Graphics* g) {
    g->SetColor(Color(255, 255, 0));
    const ShapeRef& s = shape.shape;
    if (s.Kind() == ShapeKind::Segment) {
        const PhysVec a = s.EndA(), b = s.EndB();
        g->DrawLine(int(a.x), int(a.y), int(b.x), int(b.y));
        return;
    }
    const PhysVec c = s.Center();
    const double r = s.Radius();
    const double start = shape.body ? shape.body->Angle() : 0.0;
    constexpr int kChords = 15;
    for (int i = 0; i < kChords; ++i) {
        const double a0 = start + 2 * std::numbers::pi * i / kChords;
        const double a1 = start + 2 * std::numbers::pi * (i + 1) / kChords;
        g->DrawLine(int(c.x + r * std::cos(a0)), int(c.y + r * std::sin(a0)), int(c.x + r * std::cos(a1)),
                    int(c.y + r * std::sin(a1)));
    }
    g->DrawLine(int(c.x), int(c.y), int(c.x + r * std::cos(start)), int(c.y + r * std::sin(start)));
}

}  // namespace Qorlu
