// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/testcard/card.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "framework/fonts/image_font.h"
#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/transform.h"
#include "tools/testcard/card_pictures.h"

namespace Qorlu::testcard {

namespace {

// Twelve 200 x 150 panels make a four-by-three grid covering the top 800 x 450 of the card; the
// two font panels fill the 150 rows below.
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 150;
// BeginPanel moves the origin down by this many rows, so panel drawing coordinates start under the
// title.
constexpr int kTitleHeight = 18;
constexpr float kPi = std::numbers::pi_v<float>;

// Pictures and fonts shared by every panel, made once per DrawCard call. The four images are owned
// here; imageFont is borrowed from the caller and may be null.
struct Assets {
    std::unique_ptr<MemoryImage> sprite = MakeSprite();
    std::unique_ptr<MemoryImage> disc = MakeDisc();
    std::unique_ptr<MemoryImage> box = MakeBoxFrame();
    std::unique_ptr<MemoryImage> texture = MakeTexture();
    // Used for panel titles and for the captions in ImageFontPanel.
    SysFont label{"DejaVu Sans", 8};
    Font* imageFont = nullptr;
};

// Frames a panel, writes its title, and leaves g translated to the panel's
// content area and clipped to the panel.
void BeginPanel(Graphics& g, Assets& assets, int x, int y, int w, int h, const wchar_t* title) {
    // Pops the previous panel's state and pushes a fresh one, so each panel starts from the state
    // DrawCard saved before the first panel rather than from the last panel's translation and
    // clip. Every call therefore needs that earlier PushState.
    g.PopState();
    g.PushState();
    g.SetClipRect(x, y, w, h);
    g.SetColor(Color(28, 32, 44));
    g.FillRect(x, y, w, h);
    g.SetColor(Color(70, 80, 100));
    // DrawRect spans one pixel more than its size (see Shapes: 50 gives 51 x 51), so w - 1 makes
    // the frame exactly w wide: for a 200-wide panel it covers x to x + 199.
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(Color(200, 210, 230));
    g.SetFont(&assets.label);
    g.DrawString(title, x + 6, y + 13);
    // After the shift, this clip keeps panel drawing inside the one-pixel frame: a 200 x 150 panel
    // leaves 198 x 131 pixels below the title.
    g.Translate(x, y + kTitleHeight);
    g.ClipRect(1, 0, w - 2, h - kTitleHeight - 1);
}

// Checks fills, blending and the DrawRect size rule. The expected result of each call is noted
// beside it.
void Shapes(Graphics& g) {
    g.SetColor(Color(220, 50, 50));
    g.FillRect(10, 10, 70, 50);
    g.SetColor(Color(40, 220, 90, 128));  // half-transparent over red and the panel
    g.FillRect(45, 35, 70, 50);
    g.SetColor(Color(250, 220, 60));
    g.DrawRect(130, 10, 50, 50);  // 51 x 51 outline
    g.DrawRect(140, 20, 0, 0);    // a single pixel
    g.SetColor(Color(120, 160, 255, 0));
    g.FillRect(130, 70, 50, 40);  // alpha 0: nothing
    g.SetColor(Color(120, 160, 255));
    g.DrawRect(130, 70, 50, 40);
    g.DrawRect(-5, 95, 20, 20);  // cut by the clip
}

// Nine rays from 0 to 90 degrees in 11.25-degree steps, each 80 long: plain lines fan from (10,
// 115) and antialiased ones from (100, 115), so the two can be compared ray for ray. Sine is
// subtracted because y grows downwards; the upright ray ends at y 35.
void LinesAndPolygons(Graphics& g) {
    for (int i = 0; i <= 8; ++i) {
        float a = kPi / 2 * float(i) / 8;
        g.SetColor(Color(90, 220, 255));
        g.DrawLine(10, 115, 10 + int(80 * std::cos(a)), 115 - int(80 * std::sin(a)));
        g.SetColor(Color(255, 180, 90));
        g.DrawLineAA(100, 115, 100 + int(80 * std::cos(a)), 115 - int(80 * std::sin(a)));
    }
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating radius 30 (even i) and 12 (odd i). The -90
        // degree start puts the first outer point straight up at (160, 5).
        float a = kPi * float(i) / 5 - kPi / 2;
        float r = i % 2 ? 12.0f : 30.0f;
        star.push_back(Point(160 + int(r * std::cos(a)), 35 + int(r * std::sin(a))));
    }
    g.SetColor(Color(255, 230, 80, 220));
    g.PolyFill(star.data(), int(star.size()));
}

void ScanLines(Graphics& g) {
    std::vector<Span> triangle;
    // The coverage call below passes x 100, y 10, matching its spans' second and first values,
    // which suggests a span is (y, x, width). Read that way, row 0 is one pixel at x 50, and row
    // 99 runs from x 1 to 101. The left edge moves half a pixel left per row while the width grows
    // by one, making a triangle with its point at the top.
    for (int row = 0; row < 100; ++row) triangle.push_back(Span{10 + row, 50 - row / 2, row + 1});
    g.SetColor(Color(160, 100, 255));
    g.FillScanLines(triangle.data(), int(triangle.size()));

    // A disc whose coverage fades from the middle outwards.
    constexpr int size = 90;
    // One byte per pixel, row by row: 90 x 90 = 8100 bytes, indexed y * size + x.
    std::vector<uint8_t> coverage(size * size);
    std::vector<Span> spans;
    for (int y = 0; y < size; ++y) {
        spans.push_back(Span{10 + y, 100, size});
        for (int x = 0; x < size; ++x) {
            // d is the distance from the block's centre (44.5 falls between the two middle pixels)
            // as a fraction of the 45-pixel radius. Coverage 255 * (1 - d²) gives about 255 at the
            // centre, 191 at d = 0.5, and 0 at the rim and in the corners.
            double d = std::hypot(x - 44.5, y - 44.5) / 45.0;
            coverage[y * size + x] = uint8_t(d >= 1 ? 0 : 255 * (1 - d * d));
        }
    }
    g.SetColor(Color(80, 255, 160));
    // The coverage block is placed at the spans' own x 100 and first row 10, with the same 90 x 90
    // size, so each span pixel has one coverage byte.
    g.FillScanLinesWithCoverage(spans.data(), int(spans.size()), coverage.data(), 100, 10, size, size);
}

// The same white disc is drawn three times, tinted red, green and blue, with the copies 30 pixels
// apart so they overlap. The left group is added; the right group is blended normally at alpha
// 170.
void DrawModes(Graphics& g, Assets& a) {
    g.SetColorizeImages(true);
    const Color colors[] = {Color(255, 40, 40), Color(40, 255, 40), Color(60, 60, 255)};
    const Point additive[] = {{10, 10}, {40, 10}, {25, 38}};
    const Point normal[] = {{105, 10}, {135, 10}, {120, 38}};
    for (int i = 0; i < 3; ++i) {
        g.SetColor(colors[i]);
        // Set again on every pass, because the normal draw later in the same pass switches the
        // mode back.
        g.SetDrawMode(DRAWMODE_ADDITIVE);
        g.DrawImage(a.disc.get(), additive[i].x, additive[i].y);
        g.SetDrawMode(DRAWMODE_NORMAL);
        g.SetColor(Color(colors[i].red, colors[i].green, colors[i].blue, 170));
        g.DrawImage(a.disc.get(), normal[i].x, normal[i].y);
    }
    g.SetColorizeImages(false);
}

// Copies are 66 apart, the sprite's 64 plus a gap: plain, tinted red, tinted with alpha 140, then
// two source-rect quarters, the first tinted and the second not.
void Colourising(Graphics& g, Assets& a) {
    g.DrawImage(a.sprite.get(), 0, 0);
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 80, 80));
    g.DrawImage(a.sprite.get(), 66, 0);
    g.SetColor(Color(80, 255, 200, 140));
    g.DrawImage(a.sprite.get(), 132, 0);
    g.SetColor(Color(120, 120, 255));
    g.DrawImage(a.sprite.get(), 33, 66, Rect(0, 0, 32, 32));  // a quarter of the sprite
    g.SetColorizeImages(false);
    // The bottom-right quarter holds the arrow's tip. It is drawn after colourising is turned off,
    // so it keeps its own colours.
    g.DrawImage(a.sprite.get(), 100, 66, Rect(32, 32, 32, 32));
}

void Rotation(Graphics& g, Assets& a) {
    // Angles are in radians (30, 90 and 180 degrees). The copies land at x 2, 68 and 134.
    const double angles[] = {kPi / 6, kPi / 2, kPi};
    for (int i = 0; i < 3; ++i) g.DrawImageRotated(a.sprite.get(), 2 + 66 * i, 0, angles[i]);
    // A quarter of the sprite turned about its own corner, and a turn through a transform.
    const Rect quarter(0, 0, 32, 32);
    g.DrawImageRotatedF(a.sprite.get(), 30.5f, 80.5f, -kPi / 4, 0.0f, 0.0f, &quarter);
    Transform turn;
    // Transform takes degrees, unlike the radian angles given to the DrawImageRotated calls.
    turn.RotateDeg(60);
    g.DrawImageTransform(a.sprite.get(), turn, 140, 98);
}

// The sprite is drawn at half size, stretched 1.6 x 0.7, and flipped by a negative x scale.
// DrawImageMirror then fits the whole 64 x 64 source into a 110 x 60 rectangle with its flag set.
void ScaleAndMirror(Graphics& g, Assets& a) {
    Transform half;
    half.Scale(0.5f, 0.5f);
    g.DrawImageTransform(a.sprite.get(), half, 20, 20);
    Transform wide;
    wide.Scale(1.6f, 0.7f);
    g.DrawImageTransform(a.sprite.get(), wide, 90, 25);
    Transform mirror;
    mirror.Scale(-1, 1);
    g.DrawImageTransform(a.sprite.get(), mirror, 40, 90);
    g.DrawImageMirror(a.sprite.get(), Rect(80, 60, 110, 60), Rect(0, 0, 64, 64), true);
}

void Matrices(Graphics& g, Assets& a) {
    Matrix3 shear;
    // Only the m[0][1] entry of a default Matrix3 is set, so this draw tests one off-diagonal
    // term.
    shear.m[0][1] = 0.6f;
    g.DrawImageMatrix(a.sprite.get(), shear, 50, 45);
    Transform turnAndStretch;
    turnAndStretch.RotateDeg(-25);
    turnAndStretch.Scale(1.2f, 0.6f);
    // Linear blending is on for this single draw, which sits between the two unfiltered matrix
    // draws.
    g.SetLinearBlend(true);
    g.DrawImageTransformF(a.sprite.get(), turnAndStretch, 145.5f, 45.5f);
    g.SetLinearBlend(false);
    g.DrawImageMatrix(a.sprite.get(), Matrix3::Rotation(kPi / 4) * Matrix3::Scaling(0.6f, 0.6f), 100, 100);
}

void StretchAndSubPixel(Graphics& g, Assets& a) {
    // Stretches the whole 64 x 64 sprite to 120 x 36. The next draw puts a 32 x 32 quarter into 60
    // x 60 with fast stretching on.
    g.DrawImage(a.sprite.get(), 5, 5, 120, 36);
    g.SetFastStretch(true);
    g.DrawImage(a.sprite.get(), Rect(130, 5, 60, 60), Rect(0, 0, 32, 32));
    g.SetFastStretch(false);
    // The same 12-pixel square moved by quarter pixels.
    for (int i = 0; i < 8; ++i) g.DrawImageF(a.box.get(), 6.0f + i * 15.25f, 50.0f + i * 0.25f, Rect(0, 0, 12, 12));
    for (int i = 0; i < 8; ++i) g.DrawImage(a.box.get(), 6 + i * 15, 80, Rect(0, 0, 12, 12));
    g.SetColor(Color(255, 255, 255));
    g.DrawLine(4, 105, 130, 105);
}

void Triangles(Graphics& g, Assets& a) {
    // Two triangles share the edge from (170, 30) to (30, 120) and make a quad whose texture
    // coordinates span 0 to 1. Both copies of each shared vertex are identical, so the halves meet
    // without a step in colour or texture.
    TriVertexTriangle quad[2] = {
        {TriVertex(15, 15, 0, 0, 0xFFFFFFFF), TriVertex(170, 30, 1, 0, 0xFFFF8080),
         TriVertex(30, 120, 0, 1, 0xFF80FF80)},
        {TriVertex(170, 30, 1, 0, 0xFFFF8080), TriVertex(185, 110, 1, 1, 0x808080FF),
         TriVertex(30, 120, 0, 1, 0xFF80FF80)},
    };
    g.SetLinearBlend(true);
    g.DrawTrianglesTex(a.texture.get(), quad, 2);
    g.SetLinearBlend(false);
}

void NinePartBoxes(Graphics& g, Assets& a) {
    // The first box is exactly the 24 x 24 source size. The wider and taller boxes make the
    // 8-pixel edges and the centre stretch while the corners stay 8 x 8.
    g.DrawImageBox(a.box.get(), Rect(5, 5, 24, 24));
    g.DrawImageBox(a.box.get(), Rect(40, 5, 150, 40));
    g.DrawImageBox(a.box.get(), Rect(5, 55, 70, 70));
    // The overload that takes rectangles first, with the whole 24 x 24 frame given as the source.
    g.DrawImageBox(Rect(90, 55, 100, 70), Rect(0, 0, 24, 24), a.box.get());
}

void ClipAndClear(Graphics& g, Assets& a) {
    for (int y = 0; y < 130; y += 10)
        for (int x = 0; x < 200; x += 10) {
            // x and y are multiples of 10, so (x + y) / 10 is the sum of column and row numbers,
            // and its parity alternates the two greys.
            g.SetColor(((x + y) / 10) % 2 ? Color(90, 90, 90) : Color(160, 160, 160));
            g.FillRect(x, y, 10, 10);
        }
    g.ClearRect(10, 10, 50, 50);  // transparent black in the PNG
    g.PushState();
    // The clip covers x 80 to 169 and y 20 to 89. Both sprites straddle its edges, and PopState
    // restores the panel clip afterwards.
    g.ClipRect(80, 20, 90, 70);
    g.DrawImage(a.sprite.get(), 60, 0);
    g.DrawImage(a.sprite.get(), 130, 50);
    g.PopState();
    g.SetColor(Color(255, 60, 60));
    // A 91 x 71 outline at (79, 19) covers x 79 to 170 and y 19 to 90: one pixel outside the clip
    // on every side. It is drawn after the pop, so it is not clipped and marks the clip's border.
    g.DrawRect(79, 19, 91, 71);
}

void ImageFontPanel(Graphics& g, Assets& a) {
    // Null both when the caller passed no font and when the font is not an ImageFont. Either way
    // the panel shows a red note instead.
    auto* font = dynamic_cast<ImageFont*>(a.imageFont);
    if (!font) {
        g.SetColor(Color(255, 90, 90));
        g.DrawString(L"image font missing", 10, 30);
        return;
    }
    // The text holds several pairs from the font's kerning table (AV, VA, AT, To, Te, WA, AY), so
    // the kerned and unkerned rows differ visibly.
    const std::wstring text = L"AVATAR To Tea, WAY!";
    SysFont& label = a.label;
    const Color labelColor(170, 180, 200);
    label.DrawString(&g, 10, 10, L"kerned; shadow and outline layers under the face", labelColor, g.clipRect);
    // The font's Shadow layer is drawn only while this tag is set. It stays on for the first two
    // rows and is removed before the scaled row.
    font->AddTag("shadow");
    g.SetFont(font);
    g.SetColor(Color(255, 210, 90));
    g.DrawString(text, 10, 36);

    label.DrawString(&g, 10, 50, L"the same without kerning, one character at a time", labelColor, g.clipRect);
    int x = 10;
    // Drawing one character per call and advancing by CharWidth means no kerning pair is ever
    // applied, which gives the comparison row.
    for (wchar_t ch : text) {
        font->DrawString(&g, x, 76, std::wstring(1, ch), Color(150, 220, 255), g.clipRect);
        x += font->CharWidth(ch);
    }
    font->RemoveTag("shadow");

    label.DrawString(&g, 10, 90, L"scale 0.7 at a sub-pixel position, without the shadow tag", labelColor, g.clipRect);
    // The scale is put back to 1.0 at the end, leaving the font at its normal size after the card
    // is drawn.
    font->SetScale(0.7);
    g.SetColor(Color(255, 255, 255, 200));
    g.DrawString(std::wstring(L"Qorlu 0123 jumps"), 10.5f, 112.5f);
    font->SetScale(1.0);
}

void SysFontPanel(Graphics& g) {
    // The constructor flags are positional: bold, then italic, then underline. The fonts are made
    // on each call and last only for this panel.
    SysFont regular("Arial Unicode MS", 11);
    SysFont bold("DejaVu Sans", 11, true);
    SysFont italic("DejaVu Sans", 11, false, true);
    SysFont underline("DejaVu Sans", 11, false, false, true);
    SysFont effects("DejaVu Sans", 14);
    effects.drawShadow = true;
    effects.simulateBold = true;

    const Color ink(235, 235, 240);
    // Prints GetFamily() rather than the requested name, so the card shows which family was
    // actually used.
    regular.DrawString(&g, 10, 16,
                       L"Regular " + std::wstring(regular.GetFamily().begin(), regular.GetFamily().end()) +
                           L" 11 pt: \u00C4\u00E9\u0416\u03A9 0123",
                       ink, g.clipRect);
    bold.DrawString(&g, 10, 34, L"Bold 11 pt", ink, g.clipRect);
    italic.DrawString(&g, 110, 34, L"Italic 11 pt", ink, g.clipRect);
    underline.DrawString(&g, 220, 34, L"Underlined", ink, g.clipRect);
    effects.DrawString(&g, 10, 58, L"Shadow + simulated bold", Color(255, 200, 80), g.clipRect);

    g.SetFont(&regular);
    g.SetColor(Color(200, 220, 255));
    // The string tests colour escapes. Text after ^oldclr^ should return to the colour set just
    // before this call.
    g.WriteString(L"Escapes: ^FF6060^red^oldclr^ back, ^60FF60^green^oldclr^, caret ^^", 10, 80, -1, JUSTIFY_LEFT);
    g.SetColor(Color(180, 190, 200));
    // The 380 x 40 rectangle fits inside the 398-pixel-wide content area and leaves room for two
    // wrapped lines.
    g.WriteWordWrapped(Rect(10, 86, 380, 40),
                       L"Word wrapping: this sentence is long enough to run onto a second "
                       L"line inside its rectangle.",
                       -1, JUSTIFY_LEFT);
}

}  // namespace

// Fills the whole card, then pushes once. Each BeginPanel pops and re-pushes, so after the last
// panel one push remains, and the final PopState balances it.
void DrawCard(MemoryImage& card, Font* imageFont) {
    Assets assets;
    assets.imageFont = imageFont;
    Graphics g(&card);
    g.SetColor(Color(12, 14, 20));
    g.FillRect(0, 0, card.GetWidth(), card.GetHeight());
    g.PushState();

    // A plain function pointer. Captureless lambdas convert to it, which adapts the three panels
    // that take no Assets.
    struct Panel {
        const wchar_t* title;
        void (*draw)(Graphics&, Assets&);
    };
    const Panel panels[] = {
        {L"FillRect, DrawRect", [](Graphics& g, Assets&) { Shapes(g); }},
        {L"DrawLine, DrawLineAA, PolyFill", [](Graphics& g, Assets&) { LinesAndPolygons(g); }},
        {L"FillScanLines (+ coverage)", [](Graphics& g, Assets&) { ScanLines(g); }},
        {L"Additive | normal blending", DrawModes},
        {L"Colourising, source rects", Colourising},
        {L"Rotation", Rotation},
        {L"Scale, mirror", ScaleAndMirror},
        {L"Matrix, rotate + scale", Matrices},
        {L"Stretch, sub-pixel", StretchAndSubPixel},
        {L"Textured triangles", Triangles},
        {L"Nine-part box", NinePartBoxes},
        {L"Clip, ClearRect", ClipAndClear},
    };
    // The count must match the 12 entries of panels. The column is i % 4 and the row is i / 4:
    // panel 5 starts at (200, 150) and panel 11 at (600, 300).
    for (int i = 0; i < 12; ++i) {
        BeginPanel(g, assets, (i % 4) * kPanelWidth, (i / 4) * kPanelHeight, kPanelWidth, kPanelHeight,
                   panels[i].title);
        panels[i].draw(g, assets);
    }
    // The font panels are each half the card wide, below the grid. Their functions are called
    // directly because their signatures differ from Panel's.
    BeginPanel(g, assets, 0, 450, 400, kPanelHeight, L"Image font: layers and kerning");
    ImageFontPanel(g, assets);
    BeginPanel(g, assets, 400, 450, 400, kPanelHeight, L"System fonts");
    SysFontPanel(g);
    g.PopState();
}

}  // namespace Qorlu::testcard
