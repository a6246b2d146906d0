// SPDX-License-Identifier: GPL-3.0-or-later
// Spell icons, slot flash, cursors, in-level dialog frames, bottles and
// award icons.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/assetgen/families.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

constexpr float kTau = 6.2831853f;

void PaintIconBase(Canvas& c, const Rgba& colour) {
    c.VerticalGradient(1, 1, 38, 38, 9, Hex(0xE8C060), Hex(0x8A5A10));
    c.VerticalGradient(4, 4, 32, 32, 7, Lighten(colour, 0.25f), Darken(colour, 0.35f));
    c.Glow(14, 12, 12, Rgba{1, 1, 1, 0.35f}, false);
}

void PaintSpellIcon(Canvas& c, const std::string& spell) {
    if (spell.rfind("collect_", 0) == 0) {
        const std::string colour = spell.substr(8);
        const uint32_t rgb = colour == "red"      ? 0xE0322B
                             : colour == "green"  ? 0x3CB043
                             : colour == "blue"   ? 0x2F6FE0
                             : colour == "yellow" ? 0xF2C31B
                                                  : 0x9A50D0;
        PaintIconBase(c, Hex(rgb));
        if (colour == "all") {
            const uint32_t four[] = {0xE0322B, 0x3CB043, 0x2F6FE0, 0xF2C31B};
            for (int i = 0; i < 4; ++i) c.Sphere(13 + (i % 2) * 14, 13 + (i / 2) * 14, 6, Hex(four[i]));
        } else {
            c.Sphere(20, 17, 8, Hex(rgb));
            c.Line(13, 29, 27, 29, 3, Hex(0xFFFFFF));  // a magnet pull line under the ball
        }
        return;
    }
    if (spell == "slowmo" || spell == "slowmoboss") {
        PaintIconBase(c, Hex(spell == "slowmo" ? 0x3A7AC0 : 0x8A3AC0));
        c.Ring(20, 20, 10, 2.5f, Hex(0xFFFFFF));
        c.Line(20, 20, 20, 13, 2, Hex(0xFFFFFF));
        c.Line(20, 20, 25, 22, 2, Hex(0xFFFFFF));
    } else if (spell == "change_basket") {
        PaintIconBase(c, Hex(0x3AA070));
        c.Line(10, 15, 30, 15, 3, Hex(0xFFFFFF));
        c.Line(30, 15, 25, 10, 3, Hex(0xFFFFFF));
        c.Line(30, 25, 10, 25, 3, Hex(0xFFFFFF));
        c.Line(10, 25, 15, 30, 3, Hex(0xFFFFFF));
    } else if (spell == "revert_time") {
        PaintIconBase(c, Hex(0xC07A20));
        c.Ring(20, 20, 10, 2.5f, Hex(0xFFFFFF));
        c.Line(10, 12, 10, 20, 3, Hex(0xFFFFFF));
        c.Line(10, 20, 17, 20, 3, Hex(0xFFFFFF));
    } else if (spell == "freeze") {
        PaintIconBase(c, Hex(0x60B8E8));
        for (int i = 0; i < 3; ++i) {
            const float a = i * kTau / 6;
            c.Line(20 - std::cos(a) * 11, 20 - std::sin(a) * 11, 20 + std::cos(a) * 11, 20 + std::sin(a) * 11, 2.5f,
                   Hex(0xFFFFFF));
        }
    } else if (spell == "key") {
        PaintIconBase(c, Hex(0x9A60D0));
        c.Ring(14, 20, 5, 3, Hex(0xFFE070));
        c.Line(19, 20, 31, 20, 3, Hex(0xFFE070));
        c.Line(28, 20, 28, 26, 3, Hex(0xFFE070));
    } else {  // the ice hammer
        PaintIconBase(c, Hex(0x5080B0));
        c.Line(13, 29, 25, 15, 3.5f, Hex(0x8A5A2A));
        c.Box(18, 8, 16, 10, 2, Hex(0xD8F0FF));
    }
}

// Signed distance to a closed polygon (negative inside), for shapes the
// canvas has no primitive for.
float PolygonDistance(const std::vector<std::pair<float, float>>& points, float px, float py) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [ax, ay] = points[j];
        const auto [bx, by] = points[i];
        const float ex = bx - ax, ey = by - ay;
        const float t = std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        nearest = std::min(nearest, std::hypot(px - ax - ex * t, py - ay - ey * t));
        if ((ay > py) != (by > py) && px < ax + (py - ay) * ex / ey) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// The game draws every cursor centred on the mouse, so each one is painted
// with the point that acts (an arrow's tip, a key's bit, a hammer's head, the
// middle of a hand of light) on the picture's centre, (16, 16).
constexpr float kHotX = 16, kHotY = 16;

void PaintArrow(Canvas& c) {
    // The desktop's familiar arrow, tip up and to the left.
    const std::vector<std::pair<float, float>> arrow = {{kHotX, kHotY},
                                                        {kHotX, kHotY + 13.5f},
                                                        {kHotX + 3.4f, kHotY + 10.4f},
                                                        {kHotX + 5.9f, kHotY + 15.2f},
                                                        {kHotX + 8.2f, kHotY + 14.1f},
                                                        {kHotX + 5.8f, kHotY + 9.4f},
                                                        {kHotX + 10.2f, kHotY + 9.4f}};
    c.Fill(
        kHotX - 1, kHotY - 1, 32, 32, [&](float px, float py) { return PolygonDistance(arrow, px, py); },
        [](float, float py) { return Mix(Hex(0xFFFBE8), Hex(0xF0C060), (py - kHotY) / 16); });
}

void PaintCursor(Canvas& c, const std::string& name) {
    const Rgba outline = Hex(0x1A1008);
    if (name == "pointer_cursor" || name == "question_cursor" || name == "pickup_cursor") {
        PaintArrow(c);
        c.Outline(outline, 1.4f);
        if (name == "question_cursor")
            c.Text(L"?", kHotX + 11, kHotY + 12, 11, Hex(0x2060C0), true, true, Hex(0xFFFFFF), 1);
        if (name == "pickup_cursor") {
            c.Circle(kHotX + 11, kHotY + 11, 4, Hex(0x60C040));
            c.Ring(kHotX + 11, kHotY + 11, 4, 1, outline);
        }
        return;
    }
    if (name == "key_cursor") {
        // The bit enters the lock at the hot spot; the bow trails behind.
        // The round end of the shaft and its outline reach back to the hot spot.
        c.Line(kHotX + 1.5f, kHotY + 1.5f, kHotX + 9, kHotY + 9, 3, Hex(0xFFD850));
        c.Line(kHotX + 3, kHotY + 3, kHotX + 0.5f, kHotY + 5.5f, 2.5f, Hex(0xFFD850));
        c.Line(kHotX + 6, kHotY + 6, kHotX + 3.5f, kHotY + 8.5f, 2.5f, Hex(0xFFD850));
        c.Ring(kHotX + 11.5f, kHotY + 11.5f, 3.5f, 2.5f, Hex(0xFFD850));
    } else if (name.find("hammer") != std::string::npos) {
        // The head strikes at the hot spot; the handle hangs below it, and the
        // raised and lowered hammers tilt the handle only.
        const float tilt = name.find("down") != std::string::npos ? 4.0f : 0.0f;
        c.Line(kHotX, kHotY, kHotX + 4 - tilt, kHotY + 12, 3.5f, Hex(0x8A5A2A));
        c.Box(kHotX - 9, kHotY - 12, 18, 11, 2, Hex(0xD8F0FF));
    } else {  // brick hit cursors: an open or closed hand of light
        const bool closed = name.find("close") != std::string::npos;
        c.Circle(kHotX, kHotY, closed ? 7 : 10, Hex(0xFFF0C0));
        c.Ring(kHotX, kHotY, closed ? 7 : 10, 1.5f, Hex(0xC08020));
    }
    c.Outline(outline, 1.0f);
}

}  // namespace

// The page of a level's story dialog: the text stands in its right part,
// 150 px in and 448 px wide, so the left part shows who speaks, Mirela in
// a round gold-rimmed cameo. Tall enough for "Click to continue" on the
// paper under the text.
void WriteStoryDialogFrame(const AssetContext& ctx) {
    const std::string path = "images/hud/dialogs/dialog_frame";
    Canvas frame = PaintDialog(ctx, path, 640, 176, L"");
    constexpr float kCx = 78, kCy = 88, kRadius = 56;
    Canvas cameo(2 * int(kRadius), 2 * int(kRadius));
    cameo.VerticalGradient(0, 0, 2 * kRadius, 2 * kRadius, 0, Hex(0x8EC8F0), Hex(0xE8F4FF));
    PaintEnchantress(cameo, kRadius, 4.4f * kRadius, 1.5f, true);
    for (int y = 0; y < cameo.Height(); ++y)
        for (int x = 0; x < cameo.Width(); ++x)
            if (std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) > kRadius) cameo.Set(x, y, Rgba{0, 0, 0, 0});
    frame.Draw(cameo, kCx - kRadius, kCy - kRadius);
    frame.Ring(kCx, kCy, kRadius, 4, Hex(0xE8B840));
    WritePicture(ctx, path, frame);
}

void PaintHud(const AssetContext& ctx) {
    for (const char* spell : {"slowmo", "slowmoboss", "change_basket", "revert_time", "collect_red", "collect_green",
                              "collect_blue", "collect_yellow", "collect_all", "freeze", "key", "ice_hammer"}) {
        Canvas c(40, 40);
        PaintSpellIcon(c, spell);
        WritePicture(ctx, std::string("images/hud/buttons/") + spell, c);
        // The panel button under the mouse: the same icon, brightened and ringed.
        Canvas over(40, 40);
        PaintSpellIcon(over, spell);
        over.Glow(20, 20, 22, Rgba{1, 0.95f, 0.7f, 0.35f});
        over.Ring(20, 20, 18.5f, 1.5f, Rgba{1, 0.92f, 0.55f, 0.95f});
        WritePicture(ctx, std::string("images/hud/buttons/") + spell + "_over", over);
    }
    Canvas flash(40, 60);
    flash.Fill(
        0, 0, 40, 60, [](float px, float py) { return std::max(std::fabs(py - 30) - (40 - px) * 0.7f, px - 36); },
        [](float px, float) {
            return Rgba{1, 0.95f, 0.5f, 0.3f + 0.6f * px / 40};
        });
    WritePicture(ctx, "images/hud/arrows/arrow_over", flash);

    for (const char* name : {"pointer_cursor", "pickup_cursor", "question_cursor", "key_cursor", "hammer_cursor",
                             "hammer_down_cursor", "hit_close_cursor", "hit_open_cursor"}) {
        Canvas c(32, 32);
        PaintCursor(c, name);
        WritePicture(ctx, std::string("images/hud/cursors/") + name, c);
    }
    for (const char* list : {"hammer_spell_cursor", "hammer_spell_down_cursor"}) {
        const std::string l = list;
        WriteFrames(ctx, "images/hud/cursors/" + l + "/" + l + "_%.4d", 1, 30, 32, 32, [&](Canvas& c, float t) {
            PaintCursor(c, l.find("down") != std::string::npos ? "hammer_down_cursor" : "hammer_cursor");
            c.Glow(kHotX, kHotY - 6, 6 + 3 * std::sin(t * kTau), Rgba{0.7f, 0.9f, 1, 0.8f});
        });
    }
    WriteStoryDialogFrame(ctx);
    WriteDialog(ctx, "images/hud/dialogs/dialog_frame_02", 700, 260, L"");
    WriteDialog(ctx, "images/hud/dialogs/help_frame", 420, 110, L"");
    WriteDialog(ctx, "images/hud/dialogs/help_frame_small", 260, 80, L"");
    WriteDialog(ctx, "images/hud/dialogs/medals_help_frame", 260, 110, L"");
    WriteDialog(ctx, "images/hud/dialogs/bonus_frame", 300, 120, L"");
    for (const auto& [name, rgb] :
         {std::pair{"hud_bottle_green", 0x50D050u}, std::pair{"hud_bottle_health", 0xE04060u}}) {
        Canvas c(60, 90);
        c.VerticalGradient(22, 4, 16, 20, 4, Hex(0xC8E8F0, 0.7f), Hex(0xA0C8D8, 0.7f));
        c.Box(20, 0, 20, 8, 3, Hex(0x8A5A2A));
        c.Sphere(30, 56, 26, WithAlpha(Hex(rgb), 0.85f));
        c.Glow(22, 46, 10, Rgba{1, 1, 1, 0.6f}, false);
        WritePicture(ctx, std::string("images/hud/bottles/") + name, c);
    }
    const std::pair<const char*, uint32_t> grades[] = {{"gold", 0xF2C230}, {"silver", 0xC8CCD0}, {"bronze", 0xC07838}};
    const char* awards[] = {"bees_hunter", "ice_lord", "level", "rich_man", "spell_master", "unlocker", "life_keeper"};
    const wchar_t* letters[] = {L"B", L"I", L"\u2605", L"$", L"S", L"K", L"\u2665"};
    for (int a = 0; a < 7; ++a)
        for (const auto& [grade, rgb] : grades) {
            Canvas c(80, 80);
            PaintAwardMedal(c, 40, 40, 40, rgb, letters[a]);
            WritePicture(ctx, std::string("images/hud/awards/award_") + awards[a] + "_" + grade, c);
        }
}

}  // namespace Qorlu
