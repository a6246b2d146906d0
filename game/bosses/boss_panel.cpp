// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/boss_panel.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Qorlu {

namespace {

// Game texts beside the bottle.
constexpr int kBallsText = 47, kLeftText = 48;
// The filling's rectangle in the screen-sized bottle picture.
constexpr int kFillLeft = 702, kFillRight = 785, kFillTop = 519, kFillHeight = 77;
// The bottle top's rectangle, drawn after the filling so that it lies over it.
constexpr int kTopLeft = 700, kTopRight = 785, kTopTop = 478, kTopBottom = 596;

}  // namespace

// Any board but Big moves the panel 40 to the left. Small also lifts it 40.
void DrawBallsLeft(Graphics& g, BossHost& host) {
    int dx = 0, dy = 0;
    if (host.Size() != BoardSize::Big) dx = -40;
    if (host.Size() == BoardSize::Small) dy = -40;

    const int total = host.BallsTotal();
    // The share is clamped to 1, and a level with no balls in total shows an empty bottle.
    float share = total > 0 ? float(host.BallsLeft()) / float(total) : 0.0f;
    if (share > 1) share = 1;
    // For example, 10 of 40 balls gives a share of 0.25, a height of int(19.25) = 19 and a top of
    // 519 + int(0.75 * 77) = 576. The filling is cut from the bottom up.
    const int height = share > 0 ? int(share * kFillHeight) : 0;
    if (Image* level = host.GetImage("images/mainmenu/gui/boss_bottle_level"); level && height > 0) {
        const int top = kFillTop + int((1 - share) * kFillHeight);
        const Rect source(kFillLeft, top, kFillRight - kFillLeft, height);
        // The source and destination match because the picture is screen-sized; only the board
        // offsets move it.
        g.DrawImage(level, kFillLeft + dx, top + dy, source);
    }
    if (Image* bottleTop = host.GetImage("images/mainmenu/gui/boss_bottle_top")) {
        const Rect source(kTopLeft, kTopTop, kTopRight - kTopLeft, kTopBottom - kTopTop);
        g.DrawImage(bottleTop, kTopLeft + dx, kTopTop + dy, source);
    }
    Font* font = host.SmallFont();
    // Without a font the texts are left out, but the bottle is still drawn.
    if (!font) return;
    g.PushState();
    g.SetFont(font);
    g.SetColor(Color(255, 255, 255));
    g.DrawString(host.GetText(kBallsText), 638 + dx, 566 + dy);
    g.DrawString(host.GetText(kLeftText), 638 + dx, 582 + dy);
    g.PopState();
}

}  // namespace Qorlu
