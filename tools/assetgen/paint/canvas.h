// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painting toolkit of the generator: a canvas over the framework's
// MemoryImage with antialiased shapes described by signed distances, so
// that every picture stays smooth at any size without a vector library.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/graphics/memory_image.h"

namespace Qorlu {

// Straight-alpha colour with channels in 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba Lighten(const Rgba& c, float amount);  // towards white
Rgba Darken(const Rgba& c, float amount);   // towards black
Rgba WithAlpha(const Rgba& c, float alpha);

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Signed distances (negative inside).
float CircleDistance(float px, float py, float cx, float cy, float r);
float BoxDistance(float px, float py, float cx, float cy, float halfW, float halfH, float radius);
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float r);
float StarDistance(float px, float py, float cx, float cy, float outer, float inner, int points, float rotation);

// Deterministic value noise in 0..1 and its fractal sum.
float ValueNoise(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves = 4);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    MemoryImage& Image() { return image; }
    uint32_t* Bits() { return image.bits.data(); }

    // Source-over blend of c with the given coverage; additive adds
    // colour times alpha and keeps the destination alpha (at least the
    // source's, so that a glow on a transparent canvas stays visible).
    void Blend(int x, int y, const Rgba& c, float coverage, bool additive = false);
    Rgba Get(int x, int y) const;
    void Set(int x, int y, const Rgba& c);

    // Fills the pixels whose distance is below 0 with the colour the
    // shader gives for that point; edges get a one-pixel ramp.
    template <class Distance, class Shader>
    void Fill(float x0, float y0, float x1, float y1, Distance distance, Shader shader, bool additive = false) {
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int ix1 = std::min(width - 1, static_cast<int>(std::ceil(x1)) + 1);
        const int iy1 = std::min(height - 1, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float coverage = Clamp01(0.5f - distance(px, py));
                if (coverage > 0) Blend(x, y, shader(px, py), coverage, additive);
            }
    }
    template <class Shader>
    void FillAll(Shader shader) {
        Fill(
            0, 0, width, height, [](float, float) { return -1.0f; }, shader);
    }

    void Circle(float cx, float cy, float r, const Rgba& c);
    void Box(float x, float y, float w, float h, float radius, const Rgba& c);
    void Line(float ax, float ay, float bx, float by, float thickness, const Rgba& c);
    void VerticalGradient(float x, float y, float w, float h, float radius, const Rgba& top, const Rgba& bottom);
    // A glossy ball: diffuse light from the upper left, a rim shadow, a
    // soft highlight and a small specular spot.
    void Sphere(float cx, float cy, float r, const Rgba& base);
    // A soft radial glow fading to nothing at radius r.
    void Glow(float cx, float cy, float r, const Rgba& c, bool additive = true);
    void Ring(float cx, float cy, float r, float thickness, const Rgba& c);
    void Star(float cx, float cy, float outer, float inner, int points, float rotation, const Rgba& c);

    // Draws an opaque-enough shape's outline: every transparent pixel near
    // a covered one takes the colour.
    void Outline(const Rgba& c, float thickness);
    // Darkened copy of the alpha below the picture, offset by (dx, dy).
    void DropShadow(float dx, float dy, float opacity);

    // Composites another canvas at (x, y), optionally scaled about its
    // centre, rotated (radians) and faded.
    void Draw(Canvas& src, float x, float y, float alpha = 1.0f, bool additive = false);
    void DrawTransformed(Canvas& src, float centerX, float centerY, float angle, float scale, float alpha = 1.0f,
                         bool additive = false);
    void MirrorHorizontally();
    // Multiplies every pixel's alpha.
    void Fade(float alpha);

    // Text with the platform's sans face; x is the centre when centred,
    // y the baseline. An outline of outlineWidth pixels is drawn first
    // when its alpha is above 0.
    void Text(const std::wstring& text, float x, float y, int pointSize, const Rgba& fill, bool bold = true,
              bool centred = true, const Rgba& outline = Rgba{0, 0, 0, 0}, int outlineWidth = 2);
    int TextWidth(const std::wstring& text, int pointSize, bool bold = true);
    // Set when text was asked for but no face could be opened to draw it:
    // the picture lacks its words and must not pass as finished.
    bool TextMissing() const { return textMissing; }
    // Words that did not fit their room even at the smallest size painted
    // (FittingSize): the picture must not pass as finished either.
    void NoteTooWide(const std::wstring& text) { tooWide = text; }
    const std::wstring& TooWide() const { return tooWide; }

private:
    int width;
    int height;
    MemoryImage image;
    bool textMissing = false;
    std::wstring tooWide;
};

}  // namespace Qorlu
