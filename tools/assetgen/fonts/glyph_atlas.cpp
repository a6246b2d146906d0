// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/fonts/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

// The constructor makes three passes over the glyphs, skipping those with empty coverage each
// time. First, the tallest ink above and below the baseline sets one cell height for all cells.
// Then the cells are packed into shelves. Finally, each bitmap is copied into its cell.
GlyphAtlas::GlyphAtlas(const std::vector<GlyphBitmap>& glyphs, int margin, int maxWidth) : margin(margin) {
    int above = 0, below = 0;
    for (const GlyphBitmap& g : glyphs) {
        if (g.coverage.empty()) continue;
        above = std::max(above, g.top);
        below = std::max(below, g.height - g.top);
    }
    // With 14 pixels above, 4 below and margin 3, cells are 24 high and the baseline lies 17 below
    // a cell's top.
    cellHeight = above + below + 2 * margin;
    baseline = above + margin;

    // Shelf packing in the order given: codes that belong together
    // (digits, one alphabet) stay in the same rows, which keeps the
    // descriptor readable.
    AtlasRow row;
    int x = 0;
    for (const GlyphBitmap& g : glyphs) {
        if (g.coverage.empty()) continue;
        // A cell reaches from the pen or the ink's left edge, whichever lies further left, to the
        // ink's right edge, with the margin on both sides. Ink at left 1 and 8 wide with margin 3
        // gives left = -3 and width 1 + 8 + 3 + 3 = 15.
        const int left = std::min(g.left, 0) - margin;
        const int cellWidth = g.left + g.width + margin - left;
        // The emptiness check puts a cell wider than maxWidth in a row of its own instead of
        // pushing an empty row first.
        if (x + cellWidth > maxWidth && !row.cells.empty()) {
            rows.push_back(std::move(row));
            row = AtlasRow{};
            row.y = int(rows.size()) * cellHeight;
            x = 0;
        }
        row.cells.push_back({g.code, x, cellWidth, left, g.advance});
        x += cellWidth;
        width = std::max(width, x);
    }
    if (!row.cells.empty()) rows.push_back(std::move(row));
    height = int(rows.size()) * cellHeight;

    // Zeroed, so margins and gaps stay transparent.
    coverage.assign(size_t(width) * size_t(height), 0.0f);
    size_t next = 0;
    for (const AtlasRow& r : rows) {
        // Cells hold the inked glyphs in input order, so the scan through next for each cell's
        // bitmap only moves forward.
        for (const GlyphCell& cell : r.cells) {
            while (glyphs[next].code != cell.code) ++next;
            const GlyphBitmap& g = glyphs[next];
            // For a cell at x 100 with offsetX -3, the pen is at 103 and the ink starts at 103 +
            // g.left.
            const int originX = cell.x - cell.offsetX;  // the pen inside the picture
            for (int gy = 0; gy < g.height; ++gy) {
                const int py = r.y + baseline - g.top + gy;
                for (int gx = 0; gx < g.width; ++gx) {
                    const int px = originX + g.left + gx;
                    coverage[size_t(py) * size_t(width) + size_t(px)] =
                        float(g.coverage[size_t(gy) * size_t(g.width) + size_t(gx)]) / 255.0f;
                }
            }
        }
    }
}

std::vector<float> Dilate(const std::vector<float>& coverage, int width, int height, float radius) {
    std::vector<float> out(coverage.size(), 0.0f);
    const int reach = int(std::ceil(radius));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= height) continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= width) continue;
                    const float edge = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
                    best = std::max(best, coverage[size_t(sy) * size_t(width) + size_t(sx)] * edge);
                }
            }
            out[size_t(y) * size_t(width) + size_t(x)] = best;
        }
    }
    return out;
}

namespace {

// One box pass along rows (step 1) or columns (step width).
void BoxPass(const std::vector<float>& in, std::vector<float>& out, int count, int lines, size_t step, size_t lineStep,
             int radius) {
    // A sliding sum: each output is the mean of 2 * radius + 1 samples, with samples beyond the
    // ends counting as zero, so ink near a border fades. With radius 1, out[0] is (in[0] + in[1])
    // / 3.
    const float scale = 1.0f / float(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const size_t base = size_t(line) * lineStep;
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < count) sum += in[base + size_t(i) * step];
        for (int i = 0; i < count; ++i) {
            out[base + size_t(i) * step] = sum * scale;
            // After writing position i, the window moves one step: the oldest sample leaves and
            // the next one enters, where each lies inside the line.
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) sum -= in[base + size_t(leaving) * step];
            if (entering < count) sum += in[base + size_t(entering) * step];
        }
    }
}

}  // namespace

// Each pass blurs rows into b and then columns back into a, so a holds the result. Two box passes
// give a tent-shaped kernel 4 * radius + 1 wide.
std::vector<float> Blur(const std::vector<float>& coverage, int width, int height, int radius) {
    if (radius <= 0) return coverage;
    std::vector<float> a = coverage, b(coverage.size());
    for (int pass = 0; pass < 2; ++pass) {
        BoxPass(a, b, width, height, 1, size_t(width), radius);
        BoxPass(b, a, height, width, size_t(width), 1, radius);
    }
    return a;
}

std::vector<uint32_t> MaskPicture(const std::vector<float>& coverage, const std::vector<float>& rowShade) {
    std::vector<uint32_t> bits(coverage.size());
    // The row width is the coverage size over the shade count, so rowShade must hold exactly one
    // value per picture row.
    const size_t width = rowShade.empty() ? 0 : coverage.size() / rowShade.size();
    for (size_t i = 0; i < coverage.size(); ++i) {
        // lround rounds halves away from zero, so coverage 0.5 gives 127.5 and then alpha 128.
        const uint32_t alpha = uint32_t(std::lround(std::clamp(coverage[i], 0.0f, 1.0f) * 255.0f));
        // Transparent pixels keep the shade too, so that a font scaled by
        // the framework does not pull dark fringes into its glyph edges.
        const float shade = rowShade.empty() ? 1.0f : rowShade[i / width];
        const uint32_t grey = uint32_t(std::lround(std::clamp(shade, 0.0f, 1.0f) * 255.0f));
        // Alpha sits in the high byte, then red, green and blue, all three the grey. For example,
        // shade 0.91 gives 232.
        bits[i] = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
    }
    return bits;
}

}  // namespace Qorlu
