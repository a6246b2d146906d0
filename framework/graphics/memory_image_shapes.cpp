// SPDX-License-Identifier: GPL-3.0-or-later
// Fills, lines and polygons drawn into a MemoryImage.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/graphics/line_clip.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"

namespace Qorlu {
namespace {

uint32_t PackClamped(const Color& c) {
    return Color(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255),
                 std::clamp(c.alpha, 0, 255))
        .ToPacked();
}

// Writes one pixel of the colour with its alpha scaled by coverage/255.
struct PixelPlotter {
    uint32_t* bits;
    int width;
    int height;
    uint32_t rgb;
    uint32_t alpha;
    bool additive;

    void Plot(int x, int y, uint32_t coverage = 255) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint32_t a = coverage == 255 ? alpha : PixelBlend::Div255(alpha * coverage);
        if (a == 0) return;
        uint32_t& d = bits[size_t(y) * size_t(width) + size_t(x)];
        uint32_t s = (a << 24) | rgb;
        d = additive ? PixelBlend::AddWeighted(s, d) : PixelBlend::Over(s, d);
    }
};

}  // namespace

void MemoryImage::FillRect(const Rect& rect, const Color& color, int /*drawMode*/) {
    Rect r = rect.Intersection(Rect(0, 0, width, height));
    uint32_t argb = PackClamped(color);
    if (r.IsEmpty() || (argb >> 24) == 0) return;
    uint32_t* p = GetBits();
    if (!p) return;
    for (int y = r.y; y < r.y + r.height; ++y)
        PixelBlend::FillRow(p + size_t(y) * size_t(width) + size_t(r.x), r.width, argb);
    BitsChanged();
}

void MemoryImage::ClearRect(const Rect& rect) {
    Rect r = rect.Intersection(Rect(0, 0, width, height));
    if (r.IsEmpty()) return;
    uint32_t* p = GetBits();
    if (!p) return;
    for (int y = r.y; y < r.y + r.height; ++y) {
        uint32_t* row = p + size_t(y) * size_t(width) + size_t(r.x);
        std::fill(row, row + r.width, 0u);
    }
    BitsChanged();
}

// Each span becomes a one-row rectangle, so FillRect clips it to the image, skips it when the
// colour's alpha is zero and calls BitsChanged once per span.
void MemoryImage::FillScanLines(const Span* spans, int count, const Color& color, int drawMode) {
    for (int i = 0; i < count; ++i) FillRect(Rect(spans[i].x, spans[i].y, spans[i].width, 1), color, drawMode);
}

// coverage is a coverWidth by coverHeight byte mask whose top left sits at (coverX, coverY) in
// image coordinates; drawMode is ignored and pixels always go through Over.
void MemoryImage::FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int /*drawMode*/,
                                            const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                            int coverHeight) {
    uint32_t argb = PackClamped(color);
    if (!spans || !coverage || count <= 0 || (argb >> 24) == 0) return;
    uint32_t* p = GetBits();
    if (!p) return;
    // Clipping every run to both the image and the mask keeps the index below inside the mask. For
    // example, with coverX 10, coverY 5 and coverWidth 20, pixel (12, 7) reads coverage[2 * 20 +
    // 2], which is coverage[42].
    Rect area = Rect(0, 0, width, height).Intersection(Rect(coverX, coverY, coverWidth, coverHeight));
    PixelPlotter plotter{p, width, height, argb & 0xFFFFFF, argb >> 24, false};
    for (int i = 0; i < count; ++i) {
        const Span& s = spans[i];
        Rect run = Rect(s.x, s.y, s.width, 1).Intersection(area);
        for (int x = run.x; x < run.x + run.width; ++x)
            plotter.Plot(x, run.y, coverage[size_t(run.y - coverY) * size_t(coverWidth) + size_t(x - coverX)]);
    }
    BitsChanged();
}

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
    uint32_t argb = PackClamped(color);
    if ((argb >> 24) == 0 || !ClipLine(x1, y1, x2, y2, Rect(0, 0, width, height))) return;
    uint32_t* p = GetBits();
    if (!p) return;
    PixelPlotter plotter{p, width, height, argb & 0xFFFFFF, argb >> 24, drawMode == DRAWMODE_ADDITIVE};
    // Bresenham between the pixels holding the end points.
    int ax = int(std::floor(x1)), ay = int(std::floor(y1));
    int bx = int(std::floor(x2)), by = int(std::floor(y2));
    int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    // err = dx + dy with dy negative; a step moves x when 2 * err >= dy and y when 2 * err <= dx.
    // For example, (0,0) to (3,1) plots (0,0), (1,0), (2,1) and (3,1).
    int err = dx + dy;
    for (;;) {
        plotter.Plot(ax, ay);
        if (ax == bx && ay == by) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
    BitsChanged();
}

void MemoryImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
    uint32_t argb = PackClamped(color);
    if ((argb >> 24) == 0 || !ClipLine(x1, y1, x2, y2, Rect(0, 0, width, height))) return;
    uint32_t* p = GetBits();
    if (!p) return;
    PixelPlotter plotter{p, width, height, argb & 0xFFFFFF, argb >> 24, drawMode == DRAWMODE_ADDITIVE};
    // Wu's algorithm (coordinates address pixels): each step along the
    // major axis shares the coverage between the two nearest rows (or
    // columns).
    bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (steep) {
        std::swap(ax, ay);
        std::swap(bx, by);
    }
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // A line shorter than 1e-12 along the major axis takes gradient 0 and draws only its rounded
    // start and end columns.
    double gradient = bx - ax > 1e-12 ? (by - ay) / (bx - ax) : 0.0;
    int start = int(std::lround(ax));
    int end = int(std::lround(bx));
    for (int major = start; major <= end; ++major) {
        double minor = ay + gradient * (major - ax);
        int base = int(std::floor(minor));
        double frac = minor - base;
        // The two coverages always sum to 255. For example, minor 4.25 gives base 4, 191 for row 4
        // and 64 for row 5.
        uint32_t upper = uint32_t(std::lround((1.0 - frac) * 255.0));
        uint32_t lower = 255 - upper;
        if (steep) {
            plotter.Plot(base, major, upper);
            plotter.Plot(base + 1, major, lower);
        } else {
            plotter.Plot(major, base, upper);
            plotter.Plot(major, base + 1, lower);
        }
    }
    BitsChanged();
}

// Vertices are offset by (tx, ty); every path, including empty or degenerate input, returns true.
// Rows run from minY + ty up to, but not including, maxY + ty.
bool MemoryImage::PolyFill(const Point* vertices, int count, const Rect& clip, const Color& color, int drawMode, int tx,
                           int ty) {
    uint32_t argb = PackClamped(color);
    if (!vertices || count < 3) return true;
    Rect area = clip.Intersection(Rect(0, 0, width, height));
    if (area.IsEmpty() || (argb >> 24) == 0) return true;
    int minY = vertices[0].y, maxY = vertices[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, vertices[i].y);
        maxY = std::max(maxY, vertices[i].y);
    }
    int top = std::max(area.y, minY + ty);
    int bottom = std::min(area.y + area.height, maxY + ty);
    uint32_t* p = GetBits();
    if (!p) return true;
    PixelPlotter plotter{p, width, height, argb & 0xFFFFFF, argb >> 24, drawMode == DRAWMODE_ADDITIVE};
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        // Even-odd rule on the pixel-centre line.
        double centre = y + 0.5 - ty;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const Point& a = vertices[i];
            const Point& b = vertices[(i + 1) % count];
            // Only edges whose ends straddle the centre line count, so horizontal edges are
            // skipped and b.y - a.y below is never zero.
            if ((a.y <= centre) == (b.y <= centre)) continue;
            crossings.push_back(a.x + (centre - a.y) * double(b.x - a.x) / double(b.y - a.y) + tx);
        }
        // After sorting, each pair (0,1), (2,3) and so on bounds an inside stretch under the
        // even-odd rule; an odd last crossing is dropped.
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // A pixel is filled when its centre x + 0.5 lies in [crossing k, crossing k + 1). For
            // example, 2.3 and 5.7 give from 2 and to 6, pixels 2 to 5.
            int from = std::max(area.x, int(std::ceil(crossings[k] - 0.5)));
            int to = std::min(area.x + area.width, int(std::ceil(crossings[k + 1] - 0.5)));
            if (from >= to) continue;
            uint32_t* row = p + size_t(y) * size_t(width);
            // Additive fills blend pixel by pixel with AddWeighted through the plotter; every
            // other mode hands the whole run to FillRow.
            if (drawMode == DRAWMODE_ADDITIVE) {
                for (int x = from; x < to; ++x) plotter.Plot(x, y);
            } else {
                PixelBlend::FillRow(row + from, to - from, argb);
            }
        }
    }
    BitsChanged();
    return true;
}

}  // namespace Qorlu
