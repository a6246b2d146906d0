// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/paint/art.h"

#include <cstdio>

#include "framework/util/codepage.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {

namespace {

// Shade of the material at pixel (px, py) on a panel whose top is y and height h. v runs from 0 at
// the top to 1 at the bottom, and h is raised to at least 1 so a zero height does not divide by
// zero.
Rgba MaterialShade(Material material, float px, float py, float y, float h, uint32_t seed) {
    const float v = Clamp01((py - y) / std::max(h, 1.0f));
    switch (material) {
        case Material::Wood: {
            // Long grain along x, broken by slow waves.
            const float grain = Fbm(px * 0.02f, py * 0.35f + Fbm(px * 0.01f, py * 0.02f, seed) * 4, seed + 7, 3);
            // The grain mixes the two browns. The face is then lightened by up to 15% at the top
            // and darkened by up to 25% at the bottom; halfway down it gets 7.5% lighter and 12.5%
            // darker.
            Rgba c = Mix(Hex(0x8A5A2B), Hex(0xB07A3E), grain);
            return Darken(Lighten(c, (1 - v) * 0.15f), v * 0.25f);
        }
        case Material::Stone: {
            const float n = Fbm(px * 0.08f, py * 0.08f, seed, 4);
            Rgba c = Mix(Hex(0x6E7378), Hex(0xA9ADB0), n);
            return Darken(Lighten(c, (1 - v) * 0.12f), v * 0.2f);
        }
        case Material::Parchment: {
            const float n = Fbm(px * 0.03f, py * 0.03f, seed, 4);
            // Where the fine noise passes 0.93, the paper is darkened by 8%, which scatters small
            // specks over it.
            const float fleck = ValueNoise(px * 0.5f, py * 0.5f, seed + 3) > 0.93f ? 0.08f : 0.0f;
            return Darken(Mix(Hex(0xF3E2B8), Hex(0xDCC28C), n), fleck);
        }
        case Material::Gold: {
            // The sine of v gives horizontal bands, and the x term tilts them slightly. The 0.8
            // scale keeps the light end of the mix short of the palest gold.
            const float band = 0.5f + 0.5f * std::sin(v * 6.0f + px * 0.02f);
            return Mix(Hex(0xB8860B), Hex(0xFFE58A), band * 0.8f);
        }
        case Material::Leaf: {
            const float n = Fbm(px * 0.05f, py * 0.05f, seed, 3);
            return Darken(Mix(Hex(0x2F7D32), Hex(0x6BBF4E), n), v * 0.25f);
        }
    }
    // Reached only for a value outside the five enumerators.
    return Hex(0xFF00FF);
}

// The dark rim colour of each material, used for PaintPanel's outer band.
Rgba EdgeColour(Material material) {
    switch (material) {
        case Material::Wood: return Hex(0x4A2B12);
        case Material::Stone: return Hex(0x3A3D40);
        case Material::Parchment: return Hex(0x8B6B3A);
        case Material::Gold: return Hex(0x7A5200);
        case Material::Leaf: return Hex(0x1B4D1E);
    }
    return Hex(0);
}

}  // namespace

// Two fills, in order. First a rounded box of the full size in the edge colour, then the face
// inset by the band and painted over it, so only a band of the edge stays visible. The bevel is
// worked out inside the face's colour function.
void PaintPanel(Canvas& canvas, float x, float y, float w, float h, float radius, Material material, uint32_t seed) {
    const Rgba edge = EdgeColour(material);
    const float cx = x + w / 2, cy = y + h / 2;
    // Edge band, then the face inset by the band, then a bevel light.
    canvas.Fill(
        x, y, x + w, y + h, [&](float px, float py) { return BoxDistance(px, py, cx, cy, w / 2, h / 2, radius); },
        [&](float, float) { return edge; });
    // The band is 6% of the shorter side, held to 2..6 px. A 60 px tall button gets 3.6 px; a 200
    // px one gets 6.
    const float band = std::clamp(std::min(w, h) * 0.06f, 2.0f, 6.0f);
    canvas.Fill(
        x, y, x + w, y + h,
        [&](float px, float py) {
            // The inner corner radius shrinks by the band so the two outlines stay concentric, and
            // it stops at 0 when the radius is smaller than the band.
            return BoxDistance(px, py, cx, cy, w / 2 - band, h / 2 - band, std::max(0.0f, radius - band));
        },
        [&](float px, float py) {
            Rgba c = MaterialShade(material, px, py, y, h, seed);
            // inner is the pixel's distance inward from the face's edge. bevel is 1 at that edge
            // and fades to 0 at 1.5 bands in.
            const float inner = -BoxDistance(px, py, cx, cy, w / 2 - band, h / 2 - band, std::max(0.0f, radius - band));
            const float bevel = 1 - SmoothStep(0, band * 1.5f, inner);
            // Lit from above: the upper rim light, the lower dark,
            // blending along the sides instead of stepping midway.
            const float above = SmoothStep(-0.3f, 0.3f, (cy - py) / std::max(h / 2, 1.0f));
            // Below, the rim is darkened by up to 30%; above, it is lightened by up to 35%.
            return Mix(Darken(c, bevel * 0.3f), Lighten(c, bevel * 0.35f), above);
        });
}

// Builds a signed distance in the arrow's own frame, with u along the arrow from the tail and v as
// the absolute distance across it, then fills the arrow's padded bounding box.
void PaintArrow(Canvas& canvas, float tailX, float tailY, float tipX, float tipY, float halfWidth, const Rgba& colour) {
    const float length = std::hypot(tipX - tailX, tipY - tailY);
    // A zero-length arrow has no direction, so nothing is painted.
    if (length <= 0) return;
    const float ax = (tipX - tailX) / length, ay = (tipY - tailY) / length;
    // The head is at most half the arrow, otherwise 2.6 half-widths long. With halfWidth 4, a 40
    // px arrow gets a 10.4 px head; a 10 px arrow gets a 5 px head.
    const float headLength = std::min(length * 0.5f, halfWidth * 2.6f);
    const float headHalf = halfWidth * 1.9f, barb = headLength * 0.25f;
    // The shaft runs one barb past the head's back so it fills the notch without a gap. For length
    // 40 and halfWidth 4: barb 2.6, shaftEnd 32.2.
    const float shaftEnd = length - headLength + barb;
    const auto distance = [=](float px, float py) {
        const float u = (px - tailX) * ax + (py - tailY) * ay;  // along the arrow
        const float v = std::fabs(-(px - tailX) * ay + (py - tailY) * ax);
        // The head: a triangle whose back edge is notched into barbs.
        const float slant = (v * headLength - headHalf * (length - u)) / std::hypot(headLength, headHalf);
        // The back edge lies at length - headLength + barb on the axis and at length - headLength
        // at the outer corners. The centre is therefore pushed forward, and the corners stick back
        // as barbs.
        const float back = (length - headLength) + barb * (1 - v / headHalf) - u;
        // Inside the head means inside both half-planes, so the max of the two distances is taken.
        const float head = std::max(slant, back);
        // The shaft narrows towards its rounded tail.
        const float half = halfWidth * (0.7f + 0.3f * Clamp01(u / std::max(shaftEnd, 1.0f)));
        // The shaft is the region within half across, not more than half/2 behind the tail point,
        // and not past shaftEnd.
        const float shaft = std::max({v - half, -u - half * 0.5f, u - shaftEnd});
        // The min gives the union of head and shaft.
        return std::min(head, shaft);
    };
    // The box is padded by the widest half-width plus 2 px for the antialiased edge.
    const float reach = std::max(headHalf, halfWidth) + 2;
    canvas.Fill(std::min(tailX, tipX) - reach, std::min(tailY, tipY) - reach, std::max(tailX, tipX) + reach,
                std::max(tailY, tipY) + reach, distance, [=](float px, float py) {
                    // Light from above the arrow's own axis: a bright ridge
                    // along the upper half, a deeper lower half.
                    const float side = -(px - tailX) * ay + (py - tailY) * ax;
                    const float across = std::clamp(side / headHalf, -1.0f, 1.0f);
                    // side is positive below the axis when the arrow points right and above it
                    // when it points left. Flipping the sign keeps the bright half on the upper
                    // side either way.
                    const float sign = ax >= 0 ? 1.0f : -1.0f;
                    const float light = -across * sign;
                    // Along the arrow the colour goes from 15% darker at the tail to 25% lighter
                    // at the tip.
                    const float along = Clamp01(((px - tailX) * ax + (py - tailY) * ay) / length);
                    Rgba c = Mix(Darken(colour, 0.15f), Lighten(colour, 0.25f), along);
                    // The upper half is lightened by up to 45% at the head's edge, the lower half
                    // darkened by up to 35%.
                    return light > 0 ? Lighten(c, 0.45f * light) : Darken(c, 0.35f * -light);
                });
}

// Keeps min(h/2, w/4) clear at each end, in integer pixels. A 200×40 button leaves 200 - 2×20 =
// 160; a 40×40 one leaves 40 - 2×10 = 20.
int CaptionRoom(int w, int h) { return w - 2 * std::min(h / 2, w / 4); }

int FittingSize(Canvas& c, const std::wstring& text, int pointSize, float width, bool bold) {
    // Sizes below the floor are raised to it before the downward search begins.
    pointSize = std::max(pointSize, kSmallestCaptionPoints);
    while (pointSize > kSmallestCaptionPoints && c.TextWidth(text, pointSize, bold) > width) --pointSize;
    // The note lands on c. This is why callers that are only trying sizes pass a throwaway
    // measuring canvas.
    if (c.TextWidth(text, pointSize, bold) > width) c.NoteTooWide(text);
    return pointSize;
}

// Starts from the same size WriteButton uses: h=40 gives 16, h=60 gives 24 clamped to 18, h=20
// gives 8 raised to 9. Measuring on a 1×1 canvas keeps any too-wide note off a real picture.
int CaptionPointSize(const std::wstring& label, int w, int h) {
    Canvas measure(1, 1);
    return FitCaptionLines(measure, label, std::clamp(h * 2 / 5, kSmallestCaptionPoints, 18), float(CaptionRoom(w, h)),
                           float(h))
        .pointSize;
}

CaptionLines FitCaptionLines(Canvas& c, const std::wstring& text, int pointSize, float width, float height) {
    constexpr bool bold = true;
    Canvas measure(1, 1);
    const int oneLine = FittingSize(measure, text, pointSize, width, bold);
    // The break whose longer half is the shortest: at a space, which goes,
    // or after a hyphen, which stays at the end of the first line.
    CaptionLines caption{{text}, pointSize};
    // bestWidth means nothing until a break is taken; a single line in caption marks that none has
    // been taken yet.
    int bestWidth = 0;
    // A space or hyphen as the last character is never tried, since it would leave an empty second
    // line.
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L' ' && text[at] != L'-') continue;
        // At a space both halves drop it; at a hyphen the first half keeps it. For "well-known
        // word", the hyphen gives "well-" / "known word" and the space gives "well-known" /
        // "word".
        const std::wstring first = text.substr(0, text[at] == L'-' ? at + 1 : at), second = text.substr(at + 1);
        // Both halves are measured at the one-line size and the wider one is compared. Because the
        // test is strict, a tie keeps the earlier break.
        const int longer = std::max(measure.TextWidth(first, oneLine, bold), measure.TextWidth(second, oneLine, bold));
        if (caption.lines.size() == 1 || longer < bestWidth) caption.lines = {first, second}, bestWidth = longer;
    }
    // One line is kept when the text fitted at some allowed size (no note on measure) or when
    // there is nowhere to break. Its size is then fitted again on c, so a word that is still too
    // wide is noted on the real canvas.
    if (measure.TooWide().empty() || caption.lines.size() == 1)
        return {{text}, FittingSize(c, text, pointSize, width, bold)};
    // Two lines with their ascent and descent take about 3.4 sizes of height.
    if (height > 0) pointSize = std::min(pointSize, std::max(kSmallestCaptionPoints, int(height / 3.4f)));
    // caption.pointSize still holds the starting size. Taking the smallest fitting size across
    // both lines gives them one shared size.
    for (const std::wstring& line : caption.lines)
        caption.pointSize = std::min(caption.pointSize, FittingSize(measure, line, pointSize, width, bold));
    // The returned sizes are discarded; this pass only notes, on c, any line that is still too
    // wide at the shared size.
    for (const std::wstring& line : caption.lines) FittingSize(c, line, caption.pointSize, width, bold);
    return caption;
}

void PaintCaptionLines(Canvas& c, const CaptionLines& caption, float x, float middle, const Rgba& fill, bool bold,
                       const Rgba& outline, int outlineWidth) {
    // Lines 1.15 sizes apart; a capital stands about 0.7 of the size above
    // its baseline, so a single line's middle is its baseline less 0.35.
    const float step = float(caption.pointSize) * 1.15f;
    // The first baseline sits half a size below middle, raised by half the total step spread. At
    // 12 points with two lines the step is 13.8, so the baselines fall at middle - 0.9 and middle
    // + 12.9; a single line sits at middle + 6.
    float baseline = middle + float(caption.pointSize) * 0.5f - step * float(caption.lines.size() - 1) / 2.0f;
    for (const std::wstring& line : caption.lines) {
        // The text is drawn centred, so x is the horizontal middle of each line.
        c.Text(line, x, baseline, caption.pointSize, fill, bold, true, outline, outlineWidth);
        baseline += step;
    }
}

void WriteButton(const AssetContext& ctx, const std::string& path, int fullWidth, int h, const std::wstring& label,
                 Material material, const char* downSuffix, bool disabledToo) {
    // One seed per path, shared by all states, so the normal, over, down and disabled pictures
    // show the same texture.
    const uint32_t seed = static_cast<uint32_t>(ctx.RandomFor(path).Next());
    const int size = std::clamp(h * 2 / 5, kSmallestCaptionPoints, 18);
    // A single word too wide for the button even at the smallest size: the
    // button grows to the right to hold it, by a quarter of its width at most.
    int w = fullWidth;
    Canvas measure(1, 1);
    CaptionLines caption = FitCaptionLines(measure, label, size, float(CaptionRoom(w, h)), float(h));
    // Widens one pixel at a time while the label is a single too-wide line, up to a quarter more:
    // 160 can grow to 200. It stops once the label fits or wraps to two lines. Each try uses a
    // fresh measuring canvas, so TooWide reports only on that width.
    while (!measure.TooWide().empty() && caption.lines.size() == 1 && w < fullWidth + fullWidth / 4) {
        measure = Canvas(1, 1);
        caption = FitCaptionLines(measure, label, size, float(CaptionRoom(++w, h)), float(h));
    }
    auto paint = [&](int state) {  // 0 normal, 1 over, 2 down, 3 disabled
        Canvas c(w, h);
        // The down state insets the panel by 2 rather than 1.
        const float inset = state == 2 ? 2.0f : 1.0f;
        // The corner radius is a third of the height, at most 12.
        PaintPanel(c, inset, inset, w - 2 * inset, h - 2 * inset, std::min(h / 3.0f, 12.0f), material, seed);
        // The over state gets a translucent warm wash, drawn with the additive flag set.
        if (state == 1)
            c.Fill(
                0, 0, w, h,
                [&](float px, float py) {
                    return BoxDistance(px, py, w / 2.0f, h / 2.0f, w / 2.0f - 2, h / 2.0f - 2, 8);
                },
                [](float, float) {
                    return Rgba{1, 0.95f, 0.6f, 0.22f};
                },
                true);
        // The down state is darkened by an 18% black overlay across the rounded box.
        if (state == 2)
            c.Fill(
                0, 0, w, h,
                [&](float px, float py) { return BoxDistance(px, py, w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, 8); },
                [](float, float) {
                    return Rgba{0, 0, 0, 0.18f};
                });
        if (!label.empty()) {
            // Parchment and gold are pale, so they take dark text with a light outline; the other
            // materials take light text with a dark outline.
            const bool darkText = material == Material::Parchment || material == Material::Gold;
            Rgba fill = darkText ? Hex(0x3B2410) : Hex(0xFFF4D0);
            Rgba outline = darkText ? Hex(0xFFF2C8, 0.6f) : Hex(0x2A1606, 0.9f);
            if (state == 1) fill = darkText ? Hex(0x7A1E00) : Hex(0xFFFFFF);
            if (state == 3) fill = Hex(0x8C8C8C);
            const float shift = state == 2 ? 1.0f : 0.0f;
            // Passes a too-wide note from measuring onto the picture, so WritePicture records a
            // failure instead of writing it.
            if (!measure.TooWide().empty()) c.NoteTooWide(measure.TooWide());
            // In the down state the text moves 1 px right and down, with the panel.
            PaintCaptionLines(c, caption, w / 2.0f + shift, h / 2.0f + shift, fill, true, outline, 1);
        }
        // The fade comes after the text, so the disabled label fades too.
        if (state == 3) c.Fade(0.75f);
        return c;
    };
    // Indexed by state. The fourth, disabled picture is written only when disabledToo is set.
    const char* suffixes[] = {"", "_over", downSuffix, "_disabled"};
    for (int state = 0; state < (disabledToo ? 4 : 3); ++state) {
        Canvas c = paint(state);
        WritePicture(ctx, path + suffixes[state], c);
    }
}

void PaintPalm(Canvas& c, float x, float ground, float height, float lean) {
    // A trunk in rings curving with the lean, then fronds drooping outwards.
    const int segments = 8;
    float px = x, py = ground;
    for (int i = 0; i < segments; ++i) {
        // The x offset is lean·t², so the curve bends more towards the top: halfway up it is a
        // quarter of lean. Thickness goes from 6.625 at the first segment to 4 at the top, and the
        // colours alternate to make rings.
        const float t = float(i + 1) / segments;
        const float nx = x + lean * t * t, ny = ground - height * t;
        c.Line(px, py, nx, ny, 7 - 3 * t, i % 2 ? Hex(0x7A5230) : Hex(0x8E6238));
        px = nx, py = ny;
    }
    constexpr float kTau = 6.2831853f;
    const float frondStep = height * 0.06f;
    for (int frond = 0; frond < 7; ++frond) {
        // For frond k the angle is -π + kπ/6 + 0.1. With y pointing down, this fans from just past
        // straight left, through straight up at k=3, to 0.1 rad past straight right.
        const float angle = -kTau / 2 + frond * kTau / 12 + 0.1f;
        float fx = px, fy = py;
        for (int s = 1; s <= 6; ++s) {
            const float reach = s * frondStep;
            const float nx = px + std::cos(angle) * reach,
                        ny = py + std::sin(angle) * reach * 0.5f + s * s * frondStep * 0.13f;
            // Thickness tapers from 4.8 to 1.3 times frondStep/7, and the green shifts darker
            // along the frond.
            c.Line(fx, fy, nx, ny, (5.5f - s * 0.7f) * frondStep / 7, Mix(Hex(0x3A9A30), Hex(0x2A7020), s / 6.0f));
            fx = nx, fy = ny;
        }
    }
    // Two coconuts sit 3 px either side of the trunk's top, just below the crown.
    for (float dx : {-3.0f, 3.0f}) c.Sphere(px + dx, py + 3, 3.5f, Hex(0x6A4A20));
}

void PaintLeaf(Canvas& canvas, float x, float y, float angle, float length, float width, const Rgba& colour) {
    const float ax = std::cos(angle), ay = std::sin(angle);
    const float reach = length + width;
    canvas.Fill(
        x - reach, y - reach, x + reach, y + reach,
        [=](float px, float py) {
            const float u = (px - x) * ax + (py - y) * ay, v = -(px - x) * ay + (py - y) * ax;
            // The half-width follows a sine over the length: zero at the stalk and the tip,
            // width/2 at the middle.
            const float half = width / 2 * std::sin(3.14159f * Clamp01(u / length));
            return std::max({std::fabs(v) - half, -u, u - length});
        },
        [=](float px, float py) {
            const float u = (px - x) * ax + (py - y) * ay, v = -(px - x) * ay + (py - y) * ax;
            // The v < 0 side is lightened by 18%, the other side darkened by 12%.
            const Rgba side = v < 0 ? Lighten(colour, 0.18f) : Darken(colour, 0.12f);
            const float rib = 1 - SmoothStep(0.4f, 1.2f, std::fabs(v));
            // The midrib is dark within 0.4 px of the axis, fading out by 1.2 px, and it weakens
            // towards the tip.
            return Mix(side, Darken(colour, 0.35f), rib * 0.7f * Clamp01(1 - u / length));
        });
}

void PaintAwardMedal(Canvas& canvas, float cx, float cy, float radius, uint32_t gradeRgb, const std::wstring& sign) {
    // Sizes are in units of radius/40. For radius 40: a 12-point rim star from 38 to 30 px, a 28
    // px disc, and 22-point lettering with a 2 px outline.
    const float unit = radius / 40;
    canvas.Star(cx, cy, 38 * unit, 30 * unit, 12, 0, Darken(Hex(gradeRgb), 0.3f));
    canvas.Sphere(cx, cy, 28 * unit, Hex(gradeRgb));
    // The baseline sits 10 units below the centre, so the centred sign sits on the disc's middle.
    // The point size never drops below 7.
    canvas.Text(sign, cx, cy + 10 * unit, std::max(7, int(std::lround(22 * unit))), Hex(0xFFFFFF), true, true,
                Darken(Hex(gradeRgb), 0.6f), std::max(1, int(std::lround(2 * unit))));
}

Canvas PaintDialog(const AssetContext& ctx, const std::string& path, int w, int h, const std::wstring& title,
                   Material material) {
    Canvas c(w, h);
    // Seeding from the path keeps each dialog's texture the same on every run of the same path.
    PaintPanel(c, 0, 0, w, h, 18, material, static_cast<uint32_t>(ctx.RandomFor(path).Next()));
    // Corner ornaments in gold.
    for (float cx : {14.0f, w - 14.0f})
        for (float cy : {14.0f, h - 14.0f}) c.Sphere(cx, cy, 6, Hex(0xE8B840));
    if (!title.empty())
        c.Text(title, w / 2.0f, 34, FittingSize(c, title, 16, w - 48.0f), Hex(0x5A2A08), true, true,
               Hex(0xFFF6DA, 0.8f), 1);
    return c;
}

void WriteDialog(const AssetContext& ctx, const std::string& path, int w, int h, const std::wstring& title,
                 Material material) {
    Canvas c = PaintDialog(ctx, path, w, h, title, material);
    WritePicture(ctx, path, c);
}

void WriteFrames(const AssetContext& ctx, const std::string& pattern, int first, int last, int w, int h,
                 const std::function<void(Canvas&, float)>& paint) {
    for (int i = first; i <= last; ++i) {
        Canvas c(w, h);
        // The phase is (i - first)/(last - first). Frames 1..5 get 0, 0.25, 0.5, 0.75 and 1; a
        // single frame gets 0. Nothing is written when last < first.
        paint(c, last > first ? float(i - first) / float(last - first) : 0.0f);
        WritePicture(ctx, FormatFrame(pattern, i), c);
    }
}

void WritePicture(const AssetContext& ctx, const std::string& path, Canvas& canvas, bool splitAlpha) {
    // Both checks come before any writing: a picture with a missing face or a too-wide caption is
    // recorded as a failure and no file is written.
    if (canvas.TextMissing()) {
        ctx.RecordFailure(path + ".png", "its lettering has no face to be drawn with");
        return;
    }
    if (!canvas.TooWide().empty()) {
        ctx.RecordFailure(path + ".png", "\"" + WideToUtf8(canvas.TooWide()) + "\" does not fit its room at " +
                                             std::to_string(kSmallestCaptionPoints) + " points");
        return;
    }
    if (!splitAlpha) {
        ctx.WritePng(path + ".png", canvas.Image());
        return;
    }
    const int w = canvas.Width(), h = canvas.Height();
    Canvas colour(w, h), alpha(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = canvas.Get(x, y);
            // The colour image is forced opaque, and the alpha is copied into the grey levels of
            // the second image.
            colour.Set(x, y, WithAlpha(p, 1));
            alpha.Set(x, y, Rgba{p.a, p.a, p.a, 1});
        }
    const size_t slash = path.rfind('/');
    // The "_" goes before the file name, not the directory: "menu/play" gives "menu/_play", "logo"
    // gives "_logo".
    const std::string alphaPath =
        slash == std::string::npos ? "_" + path : path.substr(0, slash + 1) + "_" + path.substr(slash + 1);
    ctx.WritePng(path + ".png", colour.Image());
    ctx.WritePng(alphaPath + ".png", alpha.Image());
}

// Mirela, the enchantress: a purple gown, long dark hair with a star, and
// a staff whose crystal glows.
void PaintEnchantress(Canvas& c, float x, float ground, float scale, bool smiling) {
    const float s = scale;
    // head is the reference height every part below is placed from, 150 units above the ground.
    const float head = ground - 150 * s;
    // Staff first, held at her side.
    c.Line(x + 34 * s, ground, x + 30 * s, ground - 170 * s, 4 * s, Hex(0x6A4020));
    c.Glow(x + 30 * s, ground - 176 * s, 22 * s, Hex(0x90E0FF, 0.9f));
    c.Sphere(x + 30 * s, ground - 176 * s, 7 * s, Hex(0x70D0FF));
    // Gown: a bell widening to the hem.
    c.Fill(
        x - 50 * s, head + 20 * s, x + 50 * s, ground,
        [&](float px, float py) {
            // t runs from 0 at the shoulders (head + 28 units) to 1 at the ground. The half-width
            // grows from 14 to 50 units.
            const float t = Clamp01((py - (head + 28 * s)) / (ground - head - 28 * s));
            const float half = (14 + 30 * t * t + 6 * t) * s;
            // Also clips the bell to the span between the shoulders and the ground.
            return std::max({std::fabs(px - x) - half, head + 28 * s - py, py - ground});
        },
        [&](float px, float py) {
            const float fold = 0.5f + 0.5f * std::sin((px - x) / (6 * s));
            // The folds are sine stripes across the gown, and the cloth is also lighter towards
            // the top.
            return Mix(Hex(0x5A1E90), Hex(0x9A4AD0), fold * 0.6f + 0.4f * (1 - (py - head) / (ground - head)));
        });
    c.Box(x - 14 * s, head + 58 * s, 28 * s, 5 * s, 2 * s, Hex(0xE8B840));  // belt
    // Arms: one resting, one reaching to the staff.
    c.Line(x - 13 * s, head + 34 * s, x - 20 * s, head + 72 * s, 8 * s, Hex(0x7A34B8));
    c.Line(x + 13 * s, head + 34 * s, x + 30 * s, head + 60 * s, 8 * s, Hex(0x7A34B8));
    c.Circle(x + 30 * s, head + 62 * s, 4.5f * s, Hex(0xF0C8A0));
    c.Circle(x - 20 * s, head + 74 * s, 4.5f * s, Hex(0xF0C8A0));
    // Hair behind the head, the face, the fringe and the star.
    c.Box(x - 17 * s, head - 6 * s, 34 * s, 48 * s, 14 * s, Hex(0x3A1A08));
    c.Circle(x, head + 8 * s, 14 * s, Hex(0xF0C8A0));
    c.Fill(
        x - 18 * s, head - 12 * s, x + 18 * s, head + 4 * s,
        [&](float px, float py) {
            // The fringe is the upper part of a circle of radius 16 units, cut off at head + 1
            // unit.
            return std::max(CircleDistance(px, py, x, head + 6 * s, 16 * s), py - (head + 1 * s));
        },
        [](float, float) { return Hex(0x3A1A08); });
    c.Star(x, head - 8 * s, 5 * s, 2 * s, 5, -1.57f, Hex(0xFFE060));
    for (float ex : {-5.0f, 5.0f}) c.Circle(x + ex * s, head + 8 * s, 1.6f * s, Hex(0x2A5A3A));
    if (smiling)
        c.Fill(
            x - 6 * s, head + 12 * s, x + 6 * s, head + 18 * s,
            [&](float px, float py) {
                // The lower part of a small circle, below head + 13 units, forms an open smile;
                // otherwise a short straight line is drawn.
                return std::max(CircleDistance(px, py, x, head + 12 * s, 5 * s), head + 13 * s - py);
            },
            [](float, float) { return Hex(0xC04050); });
    else
        c.Line(x - 3 * s, head + 15 * s, x + 3 * s, head + 15 * s, 1.5f * s, Hex(0xA04050));
}

}  // namespace Qorlu
