// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/app_icons.h"

#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {

namespace {

// Painted at each size rather than scaled down, so that the small icons
// stay sharp: below 32 pixels only the one big ball is drawn.
void PaintIcon(Canvas& c) {
    const float s = float(c.Width());
    const float m = s / 32.0f;  // a pixel of margin at 32
    c.VerticalGradient(m, m, s - 2 * m, s - 2 * m, s * 0.2f, Hex(0x3FA9C9), Hex(0x143A6B));
    if (s < 32) {
        c.Sphere(s * 0.5f, s * 0.5f, s * 0.34f, Hex(0xE0322B));
        return;
    }
    c.Line(s * 0.16f, s * 0.66f, s * 0.58f, s * 0.52f, s * 0.1f, Hex(0xC08A4A));
    c.Line(s * 0.16f, s * 0.66f, s * 0.58f, s * 0.52f, s * 0.03f, Hex(0xE7C08A));
    c.Sphere(s * 0.34f, s * 0.3f, s * 0.13f, Hex(0xF2C31B));
    c.Sphere(s * 0.66f, s * 0.36f, s * 0.19f, Hex(0xE0322B));
    c.Sphere(s * 0.42f, s * 0.77f, s * 0.13f, Hex(0x2F6FE0));
    c.Star(s * 0.66f, s * 0.37f, s * 0.085f, s * 0.036f, 5, -1.5708f, Rgba{1, 1, 1, 0.9f});
}

}  // namespace

bool WriteAppIcons(const AssetContext& ctx, const std::string& iconName) {
    bool ok = true;
    for (int size : kAppIconSizes) {
        Canvas canvas(size, size);
        PaintIcon(canvas);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        ok = ctx.WritePng("hicolor/" + folder + "/apps/" + iconName + ".png", canvas.Image()) && ok;
    }
    return ok;
}

}  // namespace Qorlu
