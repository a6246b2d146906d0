// SPDX-License-Identifier: GPL-3.0-or-later
// Logos, the load screen, the main menu with its survival and profile
// panels, and every dialog background and button of the menus.

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

const std::string kMenu = "images/mainmenu/";

void WriteLogo(const AssetContext& ctx, int n) {
    Canvas c(800, 600);
    c.FillAll([](float, float) { return Hex(0x000000); });
    const wchar_t* names[] = {L"Qorlu Games", L"Jungle Glass Studio", L"Made with care"};
    c.Glow(400, 300, 200, Hex(n == 1 ? 0x3A8A4A : n == 2 ? 0x3A5A9A : 0x8A6A2A, 0.8f), false);
    c.Text(names[n - 1], 400, 312, 30, Hex(0xFFF4D0), true, true, Hex(0x000000, 0.6f), 2);
    WritePicture(ctx, FormatFrame("images/logo/logo_%i", n), c);
}

void PaintLoadScreen(const AssetContext& ctx) {
    const std::string ls = kMenu + "loading_screen/";
    Canvas title(520, 140);
    title.Text(L"QORLU", 260, 100, 64, Hex(0xFFD850), true, true, Hex(0x5A2A00), 4);
    title.Glow(120, 40, 30, Rgba{1, 1, 1, 0.5f}, false);
    WritePicture(ctx, ls + "game_name", title);
    // The bar, its top layer and its text are drawn at the screen's corner:
    // full-screen layers with the bar where the progress strip runs
    // (centred, y 473), under the continue button's place.
    constexpr int kBarX = 192, kBarY = 473;
    Canvas bar(800, 600), progress(416, 40), top(800, 600), text(800, 600);
    PaintPanel(bar, kBarX, kBarY, 416, 40, 18, Material::Wood, 61);
    bar.Box(kBarX + 12, kBarY + 10, 392, 20, 10, Hex(0x201008));
    progress.VerticalGradient(12, 10, 392, 20, 10, Hex(0xA8F070), Hex(0x3A9A2A));
    top.Glow(kBarX + 60, kBarY + 14, 20, Rgba{1, 1, 1, 0.5f}, false);
    text.Text(ctx.Text(1601), kBarX + 208, kBarY + 27, 13, Hex(0xFFF4D0), true, true, Hex(0x201008), 1);
    WritePicture(ctx, ls + "loading_bar", bar);
    WritePicture(ctx, ls + "loading_bar_progress", progress);
    WritePicture(ctx, ls + "loading_bar_top", top);
    WritePicture(ctx, ls + "loading_bar_text", text);
    WriteButton(ctx, ls + "loading_bar_button", 416, 44, ctx.Text(1600), Material::Stone);
    WriteFrames(ctx, ls + "loading_bar_button_anim/loading_bar_button_%.4i", 1, 30, 416, 44, [](Canvas& c, float t) {
        PaintPanel(c, 1, 1, 414, 42, 12, Material::Stone, 62);
        c.Fade(t);
        c.Glow(416 * t, 22, 40, Rgba{1, 1, 0.8f, 0.8f});
    });
}

void PaintMainMenuButtons(const AssetContext& ctx) {
    const std::string main = kMenu + "main_menuparts/";
    const std::pair<const char*, std::wstring> buttons[] = {
        {"button_adventure", ctx.Text(1602)}, {"button_survival", ctx.Text(1603)}, {"button_my_levels", ctx.Text(1770)},
        {"button_workshop", ctx.Text(1771)},  {"button_hallfame", ctx.Text(1604)}, {"button_options", ctx.Text(1605)},
        {"button_credits", ctx.Text(1606)},   {"button_quit", ctx.Text(1607)}};
    for (const auto& [name, label] : buttons) WriteButton(ctx, main + name, 200, 36, label, Material::Wood);
}

// "My levels": its list and side panels, and its buttons.
void PaintMyLevels(const AssetContext& ctx) {
    const std::string parts = kMenu + "my_levels/";
    WriteDialog(ctx, parts + "list_panel", 470, 560, ctx.Text(1770));
    WriteDialog(ctx, parts + "detail_panel", 285, 290, L"");
    WriteDialog(ctx, parts + "note_panel", 285, 105, L"");
    const std::pair<const char*, int> buttons[] = {
        {"button_play", 1772},   {"button_prove", 1773},  {"button_export", 1775}, {"button_export_all", 1776},
        {"button_remove", 1774}, {"button_import", 1777}, {"button_edit", 1796}};
    for (const auto& [name, text] : buttons)
        WriteButton(ctx, parts + name, 140, 34, ctx.Text(text), Material::Wood, "_down", true);
    WriteButton(ctx, parts + "button_back", 140, 34, ctx.Text(1616), Material::Wood);
}

void PaintMainMenuScenery(const AssetContext& ctx) {
    const std::string main = kMenu + "main_menuparts/";
    for (int layer = 1; layer <= 4; ++layer) {
        Canvas c(800, 600);
        const uint32_t seed = 700 + layer;
        if (layer == 1) {
            c.FillAll([](float, float y) { return Mix(Hex(0x5AC0F0), Hex(0xE8F8E0), y / 600); });
            c.Fill(
                0, 300, 800, 600, [](float px, float py) { return 420 + 30 * std::sin(px * 0.01f) - py; },
                [](float, float) { return Hex(0x2A80B8); });
        } else {
            // Nearer layers: island hills, then jungle, then foreground leaves.
            const float horizon = 260 + layer * 70;
            c.Fill(
                0, 0, 800, 600, [&](float px, float py) { return horizon + 50 * Fbm(px * 0.006f, layer, seed) - py; },
                [&](float px, float py) {
                    return Mix(Hex(layer == 2   ? 0x5E9E5A
                                   : layer == 3 ? 0x3A7A36
                                                : 0x1E5A22),
                               Hex(0x0E3010),
                               Clamp01((py - horizon) / 400) * 0.5f + Fbm(px * 0.05f, py * 0.05f, seed) * 0.2f);
                });
        }
        WritePicture(ctx, FormatFrame(main + "mainmenu_background_layer_%.2i", layer), c);
    }
    for (int cloud = 1; cloud <= 3; ++cloud) {
        Canvas c(800, 200);
        PaintCloud(c, cloud * 0.3f, Hex(0xFFFFFF), 800 + cloud, 0.85f);
        WritePicture(ctx, FormatFrame(main + "mainmenu_background_cloud_%.2i", cloud), c);
    }
    const std::pair<const char*, std::pair<int, int>> elements[] = {
        {"liana", {60, 300}}, {"liana_small", {40, 200}}, {"grass", {200, 80}}, {"leaves", {260, 120}}};
    for (const auto& [name, size] : elements) {
        const auto [w, h] = size;
        Canvas c(w, h);
        const std::string n = name;
        AssetRandom random(900 + w);
        if (n.rfind("liana", 0) == 0) {
            // A vine hanging from the top, leaves in pairs along it.
            const float sway = w / 10.0f;
            const auto stemX = [&](float y) { return w / 2.0f + sway * std::sin(y / h * 3.14159f * 1.5f); };
            for (float y = 0; y < h - 4; y += 6)
                c.Line(stemX(y), y, stemX(y + 6), y + 6, 3.5f - 2 * y / h, Hex(0x4A6A22));
            for (float y = 16; y < h - 10; y += 22) {
                const float leaf = std::min(w * 0.42f, 18.0f) * random.Range(0.8f, 1.1f);
                const Rgba green = Mix(Hex(0x3E9A34), Hex(0x6AC040), random.Unit());
                PaintLeaf(c, stemX(y), y, 0.5f + random.Range(-0.2f, 0.2f), leaf, leaf * 0.5f, green);
                PaintLeaf(c, stemX(y + 9), y + 9, 3.14159f - 0.5f + random.Range(-0.2f, 0.2f), leaf, leaf * 0.5f,
                          green);
            }
        } else if (n == "grass") {
            for (int i = 0; i < w / 5; ++i) {
                const float x = random.Range(0, w), len = random.Range(h * 0.45f, h * 0.95f);
                PaintLeaf(c, x, h, -3.14159f / 2 + random.Range(-0.35f, 0.35f), len, random.Range(3.0f, 5.0f),
                          Mix(Hex(0x3E9A34), Hex(0x7ACC48), random.Unit()));
            }
        } else {
            // A spray of leaves from a branch along the top edge.
            for (int i = 0; i < w / 4; ++i) {
                const float x = random.Range(10, w - 10), y = random.Range(4, h * 0.35f);
                const float angle = random.Range(0.3f, 2.8f), length = random.Range(26, 44),
                            width = random.Range(12, 18);
                const Rgba green = Mix(Hex(0x2E8A2E), Hex(0x6ABE44), random.Unit());
                // Whole leaves only: one cut by the picture's edge would show
                // as a straight line when the spray sways.
                const float tipX = x + std::cos(angle) * length, tipY = y + std::sin(angle) * length;
                if (tipX < width || tipX > w - width || tipY > h - width) continue;
                PaintLeaf(c, x, y, angle, length, width, green);
            }
        }
        WritePicture(ctx, main + "animated_elements/" + n, c);
    }
}

void PaintProfileAndSurvival(const AssetContext& ctx) {
    const std::string profile = kMenu + "profile_menuparts/";
    // The menu writes the welcome line and the difficulty in white on this
    // board, and "Not you? Click here!" on the sign below it: both wood,
    // so that the white letters read.
    Canvas welcome(320, 260);
    PaintPanel(welcome, 0, 40, 320, 190, 20, Material::Wood, 71);
    WritePicture(ctx, profile + "welcome_player", welcome);
    WriteButton(ctx, profile + "welcome_player_button", 280, 90, L"", Material::Wood);
    WriteButton(ctx, profile + "dif_left_button", 26, 26, L"<", Material::Wood);
    WriteButton(ctx, profile + "dif_right_button", 26, 26, L">", Material::Wood);
    WriteButton(ctx, profile + "arrow_up", 24, 24, L"\u25B2", Material::Wood);
    WriteButton(ctx, profile + "arrow_down", 24, 24, L"\u25BC", Material::Wood);
    WriteButton(ctx, profile + "button_ok", 110, 34, ctx.Text(1608), Material::Wood, "_down", true);
    for (const auto& [name, label] :
         {std::pair{"button_cancel", ctx.Text(1609)}, std::pair{"button_new_player", ctx.Text(1610)},
          std::pair{"button_delete_player", ctx.Text(1611)}, std::pair{"button_yes", ctx.Text(1612)},
          std::pair{"button_no", ctx.Text(1613)}})
        WriteButton(ctx, profile + name, 110, 34, label, Material::Wood);
    WriteDialog(ctx, profile + "change_player", 400, 340, L"");  // the dialog writes its header
    WriteDialog(ctx, profile + "new_player", 340, 190, ctx.Text(1614));
    WriteDialog(ctx, profile + "delete_player", 360, 230, ctx.Text(1615));
    WriteDialog(ctx, profile + "question", 360, 230, L"");  // the confirm dialog writes its question
    // The workshop writes its buttons' words itself, in the player's language.
    WriteButton(ctx, kMenu + "workshop_menuparts/button", 100, 30, L"", Material::Wood, "_down", true);
    Canvas line(240, 22);
    line.Box(0, 0, 240, 22, 6, Hex(0xFFD060, 0.55f));
    WritePicture(ctx, profile + "select_line", line);
    Canvas thumb(20, 30);
    PaintPanel(thumb, 0, 0, 20, 30, 6, Material::Gold, 72);
    WritePicture(ctx, profile + "slider", thumb);

    const std::string survival = kMenu + "survival_menuparts/";
    WriteButton(ctx, survival + "button_back", 240, 36, ctx.Text(1616), Material::Wood);
    WriteButton(ctx, survival + "button_start", 240, 36, ctx.Text(1617), Material::Wood, "_down", true);
    WriteButton(ctx, survival + "button_prev", 110, 36, ctx.Text(1618), Material::Wood);
    WriteButton(ctx, survival + "button_next", 110, 36, ctx.Text(1619), Material::Wood);
    const std::wstring sizes[] = {ctx.Text(1620), ctx.Text(1621), ctx.Text(1622)};
    for (int size = 1; size <= 3; ++size)
        for (bool disabled : {false, true}) {
            Canvas c(260, 200);
            PaintPanel(c, 0, 0, 260, 200, 16, Material::Wood, 73);
            c.Box(30, 50, 200, 120, 8, Hex(0x2F7A32));
            for (int b = 0; b < size + 2; ++b)
                c.Box(48 + b * (164.0f / (size + 2)), 70 + (b % 2) * 30, 30, 8, 3, Hex(0xA9ADB0));
            c.Text(sizes[size - 1], 130, 36, FittingSize(c, sizes[size - 1], 16, 230), Hex(0xFFF4D0), true, true,
                   Hex(0x2A1606), 1);
            if (disabled) {
                c.Box(0, 0, 260, 200, 16, Rgba{0, 0, 0, 0.5f});
                c.Text(ctx.Text(1623), 130, 120, FittingSize(c, ctx.Text(1623), 20, 240), Hex(0xFFB0A0), true, true,
                       Hex(0x000000), 2);
            }
            WritePicture(ctx, FormatFrame(survival + "desk_%.2i", size) + (disabled ? "_disabled" : ""), c);
        }
    WriteDialog(ctx, survival + "best_results_menu", 520, 560, ctx.Text(1624));
    Canvas result(420, 34);
    result.Box(0, 0, 420, 34, 8, Hex(0xFFD060, 0.45f));
    WritePicture(ctx, survival + "surv_result_line", result);
}

// The achievements table: the dialog writes the count of each medal
// right-aligned at its column's x and its grade's row; the picture gives
// each count its medal and each column its name.
void WriteAwardsTable(const AssetContext& ctx, const std::string& path) {
    struct Column {
        float x;
        std::wstring name;
        const wchar_t* sign;
    };
    const Column columns[] = {{103, ctx.Text(1626), L"\u2605"}, {200, ctx.Text(1627), L"$"},
                              {295, ctx.Text(1628), L"S"},      {390, ctx.Text(1629), L"B"},
                              {486, ctx.Text(1630), L"I"},      {581, ctx.Text(1631), L"K"}};
    const std::pair<float, uint32_t> rows[] = {{142, 0xF2C230}, {222, 0xC8CCD0}, {302, 0xC07838}};
    Canvas c = PaintDialog(ctx, path, 604, 430, ctx.Text(1625));
    for (const Column& column : columns) {
        // Columns stand 95 pixels apart; a long name takes two lines.
        PaintCaptionLines(c, FitCaptionLines(c, column.name, 10, 92), column.x - 40, 79, Hex(0x4A2408), true,
                          Hex(0xFFF6DA, 0.7f), 1);
        for (const auto& [y, grade] : rows) {
            c.Box(column.x - 84, y - 34, 88, 46, 10, Hex(0x8B6B3A, 0.16f));
            PaintAwardMedal(c, column.x - 60, y - 11, 20, grade, column.sign);
        }
    }
    WritePicture(ctx, path, c);
}

// The labels of the controls the options dialog places on its picture.
void WriteOptionsDialog(const AssetContext& ctx, const std::string& path, int h, const std::wstring& title) {
    Canvas c = PaintDialog(ctx, path, 360, h, title);
    const Rgba ink = Hex(0x4A2408), glow = Hex(0xFFF6DA, 0.7f);
    // Left of the sliders (x 127) and of the check boxes (x 212).
    for (const auto& [label, y] : {std::pair{ctx.Text(1632), 82}, std::pair{ctx.Text(1633), 121}})
        c.Text(label, 24, y + 15, FittingSize(c, label, 13, 98), ink, true, false, glow, 1);
    for (const auto& [label, y] : {std::pair{ctx.Text(1634), 163}, std::pair{ctx.Text(1635), 200}}) {
        const int size = FittingSize(c, label, 13, 188);
        c.Text(label, 212 - c.TextWidth(label, size), y + 19, size, ink, true, false, glow, 1);
    }
    WritePicture(ctx, path, c);
}

void PaintDialogs(const AssetContext& ctx) {
    const std::string options = kMenu + "options_menuparts/";
    // The sliders and check boxes stand at fixed places on all three forms
    // (down to y 228), the buttons count up from the bottom: each form is
    // tall enough that its buttons start below the check boxes. In a level
    // the dialog writes its own header.
    WriteOptionsDialog(ctx, options + "options_menu", 340, ctx.Text(1605));
    WriteOptionsDialog(ctx, options + "options_game_menu", 440, L"");
    WriteOptionsDialog(ctx, options + "options_map_menu", 380, ctx.Text(1605));
    for (const auto& [name, label] :
         {std::pair{"button_ok", ctx.Text(1608)}, std::pair{"button_back", ctx.Text(1616)},
          std::pair{"button_inmenu", ctx.Text(1636)}, std::pair{"button_restart", ctx.Text(1637)},
          std::pair{"button_inmap", ctx.Text(1638)}, std::pair{"button_stop", ctx.Text(1639)},
          std::pair{"button_inworkshop", ctx.Text(1810)}, std::pair{"button_inmylevels", ctx.Text(1811)}})
        WriteButton(ctx, options + name, 140, 34, label, Material::Stone);
    Canvas on(28, 28), off(28, 28);
    PaintPanel(off, 0, 0, 28, 28, 6, Material::Wood, 81);
    PaintPanel(on, 0, 0, 28, 28, 6, Material::Wood, 81);
    on.Line(7, 14, 12, 20, 3.5f, Hex(0x50E050));
    on.Line(12, 20, 22, 7, 3.5f, Hex(0x50E050));
    WritePicture(ctx, options + "checkbox_on", on);
    WritePicture(ctx, options + "checkbox_off", off);
    Canvas track(180, 20);
    track.Box(0, 6, 180, 8, 4, Hex(0x5A3A1A));
    WritePicture(ctx, options + "slider", track);
    for (const auto& [name, rgb] : {std::pair{"sound_tick", 0x50A0E0u}, std::pair{"music_tick", 0xE0A050u}}) {
        Canvas tick(20, 20);
        tick.Sphere(10, 10, 9, Hex(rgb));
        WritePicture(ctx, options + name, tick);
    }

    // The dialog writes the left page from x 48 to 264 and the right one
    // from 296 to 502, icons from y 92 and text down the page; its
    // bookmarks hang from the top edge.
    const std::string book = kMenu + "book_menuparts/";
    Canvas pages(560, 440);
    PaintPanel(pages, 0, 20, 560, 420, 24, Material::Wood, 82);
    PaintPanel(pages, 16, 34, 262, 392, 10, Material::Parchment, 83);
    PaintPanel(pages, 282, 34, 262, 392, 10, Material::Parchment, 84);
    WritePicture(ctx, book + "book", pages);
    Canvas spine(560, 440);
    spine.VerticalGradient(271, 26, 18, 408, 6, Hex(0x6A4220), Hex(0x3A2410));
    WritePicture(ctx, book + "book_top", spine);
    WriteButton(ctx, book + "book_left_arrow", 40, 30, L"<", Material::Parchment);
    WriteButton(ctx, book + "book_right_arrow", 40, 30, L">", Material::Parchment);
    for (const auto& [name, label] :
         {std::pair{"bookmark_spells", ctx.Text(1640)}, std::pair{"bookmark_elements", ctx.Text(1625)},
          std::pair{"bookmark_close", ctx.Text(1641)}})
        for (bool over : {false, true}) {
            Canvas c(90, 34);
            PaintPanel(c, 0, 0, 90, 34, 8, over ? Material::Gold : Material::Leaf, 85);
            c.Text(label, 45, 22, FittingSize(c, label, 11, 84), Hex(0xFFF4D0), true, true, Hex(0x1A1006), 1);
            WritePicture(ctx, book + name + (over ? "_over" : ""), c);
        }

    // Wide and tall enough for the scrolling text window (172..652 x 17..522)
    // and the OK button under it; the lines themselves are the title.
    WriteDialog(ctx, kMenu + "credits_menuparts/credits", 700, 580, L"");
    WriteButton(ctx, kMenu + "credits_menuparts/button_ok", 120, 34, ctx.Text(1608), Material::Stone);
    WriteDialog(ctx, kMenu + "defeat_menuparts/defeat_menu", 340, 300, L"");
    WriteButton(ctx, kMenu + "defeat_menuparts/button_back_to_map", 130, 34, ctx.Text(1642), Material::Stone);
    WriteButton(ctx, kMenu + "defeat_menuparts/button_restart_level", 130, 34, ctx.Text(1643), Material::Stone);
    // Under the two rows of award icons the win dialog says what one of
    // them was given for, above its OK button.
    WriteDialog(ctx, kMenu + "statistic_menuparts/statistic_menu", 320, 460, L"");
    WriteDialog(ctx, kMenu + "statistic_menuparts/statistic_menu_survival", 340, 220, L"");
    WriteButton(ctx, kMenu + "statistic_menuparts/button_ok", 120, 34, ctx.Text(1608), Material::Stone);
    WriteDialog(ctx, kMenu + "win_menuparts/win_menu", 300, 300, L"");
    WriteButton(ctx, kMenu + "win_menuparts/button_next_stage", 150, 34, ctx.Text(1644), Material::Stone);

    const std::string hof = kMenu + "hall_of_fame_menuparts/";
    WriteAwardsTable(ctx, hof + "awards_menu");
    Canvas field(800, 600);
    PaintPanel(field, 40, 40, 720, 520, 24, Material::Parchment, 86);
    field.Text(ctx.Text(1604), 400, 86, FittingSize(field, ctx.Text(1604), 26, 640), Hex(0x7A3A08), true, true,
               Hex(0xFFF6DA), 1);
    WritePicture(ctx, hof + "hof_field", field);
    Canvas resultLine(640, 40), awardsLine(600, 40);
    resultLine.Box(0, 2, 640, 36, 10, Hex(0xFFD060, 0.5f));
    awardsLine.Box(0, 6, 600, 28, 8, Hex(0x8B6B3A, 0.18f));
    WritePicture(ctx, hof + "hof_result_line", resultLine);
    WritePicture(ctx, hof + "hof_awards_line", awardsLine);
    WriteButton(ctx, hof + "button_back", 140, 34, ctx.Text(1616), Material::Stone);
    WriteButton(ctx, hof + "button_in_main_menu", 140, 34, ctx.Text(1636), Material::Stone);
}

// Dialog arrows: no words on them.
void PaintDialogArrows(const AssetContext& ctx) {
    // Pointing towards their keypad corner: 1 down-left,
    // 3 down-right, 7 up-left, 9 up-right.
    const std::pair<const char*, float> arrows[] = {
        {"arrow_1", 2.356f}, {"arrow_3", 0.785f}, {"arrow_7", -2.356f}, {"arrow_9", -0.785f}};
    for (const auto& [name, angle] : arrows) {
        const std::string n = name;
        const float a = angle;
        WriteFrames(ctx, kMenu + "arrows/" + n + "/" + n + "_%.4i", 1, 25, 64, 64, [a](Canvas& c, float t) {
            // Drawn pointing right, then turned to its corner; it nudges
            // towards what it points at and back.
            Canvas arrow(64, 64);
            const float push = 5 * std::sin(t * 6.2831f);
            PaintArrow(arrow, 8 + push, 32, 58 + push, 32, 5.5f, Hex(0xFFB030));
            arrow.Outline(Hex(0x5A2A00), 1.5f);
            c.DrawTransformed(arrow, 32, 32, a, 1.0f);
        });
    }
}

}  // namespace

void PaintMenus(const AssetContext& ctx) {
    for (int n = 1; n <= 3; ++n) WriteLogo(ctx, n);
    PaintMainMenuScenery(ctx);
    PaintDialogArrows(ctx);
    PaintMenuWords(ctx);
}

void PaintMenuWords(const AssetContext& ctx) {
    PaintLoadScreen(ctx);
    PaintMainMenuButtons(ctx);
    PaintMyLevels(ctx);
    PaintProfileAndSurvival(ctx);
    PaintDialogs(ctx);
}

}  // namespace Qorlu
