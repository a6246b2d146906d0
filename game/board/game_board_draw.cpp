// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the level: backdrop, field frame, the field's layers with the
// bonus slots between, the panels' texts, effects and texts; over the level's
// buttons the dimming, the in-level dialogs, the spells in flight and the
// hints.

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/board/game_board.h"
#include "game/board/panel_texts.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/backdrop_draw.h"
#include "game/field/board_services.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

namespace {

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

}  // namespace

void CGameBoard::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    const bool composed = !PanelsSlide(boardState) && FrameAtRest(staticFrame, shake.X(), shake.Y()) &&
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
    DrawDim(g, dimming.Play());
    dialogs->Draw(g);
    spells->DrawOverlays(g);
    dialogs->DrawOverlayHints(g);
    // A dialog window darkens the level's own dialogs and hints too.
    DrawDim(g, dimming.Window());
    CBaseBoard::DrawOverlay(g);
}

void CGameBoard::DrawFrame(Graphics* g) {
    if (PanelsSlide(boardState))
        DrawSlidingFrame(g, services, slidingFrame, slides.Offsets());
    else
        DrawStaticFrame(g, services, staticFrame, shake.X(), shake.Y());
}

void CGameBoard::DrawPlay(Graphics* g) {
    FieldDrawContext view;
    view.slide = slides.Offsets().field;
    view.shakeX = shake.X();
    view.shakeY = shake.Y();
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
    panelTexts->Draw(g, PanelsSlide(boardState) ? slides.Offsets() : PanelSlide{}, {shake.X(), shake.Y()}, playTime);
    // The bottom part is a solid plank, so the boss with its water or fog
    // strip and its panel goes over it; under it they would not show.
    if (IsBossLevel()) DrawBoss(g);
    dialogs->DrawPlayHints(g);
    field->DrawEffectWaves(g, view);
    particles.Draw(*g);
    hazards->Draw(*g, shake.X(), shake.Y());
    field->DrawFloatingTexts(g, view);
    banners->start.Draw(g);
    banners->win.Draw(g);
}

// The boss walks on the bottom plank and its gauges are set in it: while the
// panels slide, all of it rides on the plank rather than hang in the air.
void CGameBoard::DrawBoss(Graphics* g) {
    if (!boss) return;
    g->PushState();
    g->TranslateF(0, PanelsSlide(boardState) ? slides.Offsets().bonus : 0.0f);
    boss->DrawWithPanel(*g);
    panelTexts->DrawBossGoal(g);
    g->PopState();
}

}  // namespace Qorlu
