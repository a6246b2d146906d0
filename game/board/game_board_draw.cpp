// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the level: backdrop, field frame, the field's layers with the
// bonus slots between, side-panel texts, effects and texts; over the level's
// buttons the dimming, the in-level dialogs, the spells in flight and the
// hints.

#include <algorithm>
#include <cstdio>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/board/game_board.h"
#include "game/board/side_panel_labels.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/backdrop_draw.h"
#include "game/field/board_services.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

namespace {

constexpr SizedPoint kLevelNumber{{57, 576}, {97, 576}, {97, 536}};
// On a boss level the bombs still to drop stand on their bottle.
constexpr SizedPoint kBombsLeft{{743, 558}, {703, 558}, {703, 518}};
constexpr SizedPoint kLives{{95, 150}, {135, 150}, {135, 190}};
constexpr SizedPoint kLifeAnimation{{24, 111}, {64, 111}, {64, 150}};
constexpr SizedPoint kCoinAnimation{{688, 111}, {648, 111}, {648, 150}};
constexpr SizedPoint kScore{{764, 580}, {724, 580}, {724, 540}};
constexpr SizedPoint kCoins{{764, 150}, {724, 150}, {724, 190}};
constexpr SizedPoint kPlayTime{{130, 579}, {170, 579}, {170, 539}};

enum class Align { Centre, Right };

void DrawText(Graphics* g, Font* font, const std::wstring& text, FieldPoint at, Align align, float shakeX,
              float shakeY) {
    if (!font) return;
    const float width = float(font->StringWidth(text));
    const float x = (align == Align::Centre ? at.x - width / 2 : at.x - width) + shakeX;
    font->DrawString(g, x, at.y + shakeY, text, Color::White, g->GetClipRect());
}

// The panels slide in at the start and out at the end; in between the
// frame stands still.
bool PanelsSlide(int boardState) { return boardState == kStateStartHelp || boardState == kStateLevelEnd; }

// Shared by the boards of the process: one level after another shows the
// same backdrop and frame, so the next board mostly finds it made.
BackdropComposite& StillBackdrop() {
    static BackdropComposite composite;
    return composite;
}

// The still frame stands where its parts' rectangles lie unless a shake
// moves it by a whole pixel.
bool FrameAtRest(const std::vector<FramePart>& parts, float shakeX, float shakeY) {
    for (const FramePart& part : parts)
        if (int(float(part.rect.x) + shakeX) != part.rect.x || int(float(part.rect.y) + shakeY) != part.rect.y)
            return false;
    return true;
}

void DrawDim(Graphics* g, float alpha) {
    if (alpha <= 0) return;
    g->PushState();
    g->SetColor(Color(0, 0, 0, int(alpha)));
    g->FillRect(0, 0, 800, 600);
    g->PopState();
}

void DrawFrameOf(Graphics* g, const FrameList& frames, float phase, FieldPoint at) {
    if (phase < 0 || phase >= float(frames.size())) return;
    g->DrawImage(frames[size_t(phase)], int(at.x), int(at.y));
}

}  // namespace

void CGameBoard::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    const bool composed = !PanelsSlide(boardState) && FrameAtRest(staticFrame, shakeX, shakeY) &&
                          StillBackdrop().Draw(g, services, backdrop, staticFrame);
    if (!composed) {
        g->DrawImage(backdrop, 0, 0);
        DrawFrame(g);
    }
    DrawPlay(g);
    if (debugShapes) field->World().VisitShapes(g);
}

// The overlay pass comes after every widget of the level (the spell panel's
// buttons, the menu and book buttons) and before any dialog window, so the
// darkening lies over the buttons as well as the field.
void CGameBoard::DrawOverlay(Graphics* g) {
    DrawDim(g, dim);
    dialogs->Draw(g);
    spells->DrawOverlays(g);
    dialogs->DrawOverlayHints(g);
    // A dialog window darkens the level's own dialogs and hints too.
    DrawDim(g, windowDim);
    CBaseBoard::DrawOverlay(g);
}

void CGameBoard::DrawFrame(Graphics* g) {
    if (PanelsSlide(boardState))
        DrawSlidingFrame(g, services, slidingFrame, panels);
    else
        DrawStaticFrame(g, services, staticFrame, shakeX, shakeY);
}

void CGameBoard::DrawPlay(Graphics* g) {
    FieldDrawContext view;
    view.slide = panels.field;
    view.shakeX = shakeX;
    view.shakeY = shakeY;
    view.stillBaskets = boardState == kStateChangeBasket;
    view.keyAim = boardState == kStateKeyAim;
    field->DrawUnderLedges(g, view);
    spells->DrawSlots(g, view.slide);
    field->DrawOverLedges(g, view);
    if (level.HasBottomPlank()) {
        const std::string part = FramePartPath("part_07", Size());
        for (const FramePart& p : FrameParts(Size(), true, false, false))
            if (p.image == part) g->DrawImage(services.GetImage(part), p.rect, p.rect);
    }
    // After the extra bottom plank of those two levels, which would
    // otherwise hide the level number and the goal.
    DrawSidePanelTexts(g);
    // The bottom part is a solid plank, so the boss with its water or fog
    // strip and its panel goes over it; under it they would not show.
    if (IsBossLevel()) DrawBoss(g);
    dialogs->DrawPlayHints(g);
    field->DrawEffectWaves(g, view);
    particles.Draw(*g);
    DrawHazards(g);
    field->DrawFloatingTexts(g, view);
    startBanner->Draw(g);
    winBanner->Draw(g);
}

void CGameBoard::DrawSidePanelTexts(Graphics* g) {
    const BoardSize size = Size();
    Font* simple = services.GetFont(BoardFont::Simple);
    Font* big = services.GetFont(BoardFont::SimpleBig);
    Font* med = services.GetFont(BoardFont::SimpleMed);
    const float sx = shakeX, sy = shakeY;
    // While the panels slide in and out, their texts ride on them rather
    // than float over the backdrop.
    const bool sliding = PanelsSlide(boardState);
    const float left = sliding ? -panels.side : 0, right = sliding ? panels.side : 0;
    const float bottom = sliding ? panels.bonus : 0;
    auto onLeft = [&](FieldPoint p) { return FieldPoint{p.x + left, p.y}; };
    auto onRight = [&](FieldPoint p) { return FieldPoint{p.x + right, p.y}; };
    auto onBottom = [&](FieldPoint p) { return FieldPoint{p.x, p.y + bottom}; };

    if (!IsSurvival()) {
        const std::string number = level.LevelNumberText();
        DrawText(g, big, std::wstring(number.begin(), number.end()), onBottom(kLevelNumber.At(size)), Align::Centre, sx,
                 sy);
        DrawText(g, simple, services.GetText(kLevelLabel.text), onBottom(kLevelLabel.at.At(size)), Align::Centre, sx,
                 sy);
    }
    if (IsBossLevel()) return;
    DrawText(g, simple, services.GetText(kLivesLabel.text), onLeft(kLivesLabel.at.At(size)), Align::Centre, sx, sy);
    const LifeFlashes& flashes = field->Flashes();
    DrawText(g, med, std::to_wstring(std::max(0, field->Lives())), onLeft(kLives.At(size)), Align::Right, sx, sy);
    DrawFrameOf(g, incLifeFrames, flashes.gained, onLeft(kLifeAnimation.At(size)));
    DrawFrameOf(g, decLifeFrames, flashes.lost, onLeft(kLifeAnimation.At(size)));
    DrawFrameOf(g, incCoinFrames, flashes.coinGained, onRight(kCoinAnimation.At(size)));
    DrawText(g, med, std::to_wstring(int(field->DisplayedScore())), onBottom(kScore.At(size)), Align::Right, sx, sy);
    DrawText(g, simple, services.GetText(kScoreLabel.text), onBottom(kScoreLabel.at.At(size)), Align::Centre, sx, sy);
    DrawText(g, simple, services.GetText(kCoinsLabel.text), onRight(kCoinsLabel.at.At(size)), Align::Centre, sx, sy);
    DrawText(g, med, std::to_wstring(field->CoinsInRow()), onRight(kCoins.At(size)), Align::Right, sx, sy);
    if (IsSurvival()) {
        const int seconds = int(playTime);
        wchar_t text[32];
        std::swprintf(text, 32, L"%i:%.2i", seconds / 60, seconds % 60);
        DrawText(g, med, text, onBottom(kPlayTime.At(size)), Align::Centre, sx, sy);
    }
}

// The boss walks on the bottom plank and its gauges are set in it: while the
// panels slide, all of it rides on the plank rather than hang in the air.
void CGameBoard::DrawBoss(Graphics* g) {
    if (!boss) return;
    g->PushState();
    g->TranslateF(0, PanelsSlide(boardState) ? panels.bonus : 0.0f);
    boss->DrawWithPanel(*g);
    const BoardSize size = Size();
    DrawText(g, services.GetFont(BoardFont::Simple), services.GetText(kBossGoalLabel.text), kBossGoalLabel.at.At(size),
             Align::Centre, 0, 0);
    DrawText(g, services.GetFont(BoardFont::SimpleMed), std::to_wstring(std::max(0, field->BossBallsLeft())),
             kBombsLeft.At(size), Align::Centre, 0, 0);
    g->PopState();
}

}  // namespace Qorlu
