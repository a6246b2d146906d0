// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {
namespace {

// Light added onto a clear picture keeps its hue down to the faintest
// edge: a glow drawn over nothing must not fray into dark or bright specks
// where its alpha is only a few steps.
TEST(CanvasBlend, AdditiveLightKeepsItsColourWhereItIsFaint) {
    struct Case {
        const char* name;
        Rgba colour;
        bool onColour;  // a second glow on top of the first
    };
    const Case cases[] = {
        {"red glow on clear", Hex(0xFF4A3A), false},
        {"pale blue glow on clear", Hex(0xB0E8FF), false},
        {"gold glow over a red one", Hex(0xFFD030), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(64, 64);
        if (c.onColour) canvas.Glow(32, 32, 30, Hex(0xFF4A3A));
        canvas.Glow(32, 32, 30, c.colour);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Rgba p = canvas.Get(x, y);
                if (p.a <= 0) continue;
                // Added light never darkens a channel below the glow's own.
                EXPECT_GE(p.r, c.colour.r - 0.05f) << x << "," << y << " alpha " << p.a;
                if (!c.onColour) {
                    EXPECT_NEAR(p.g, c.colour.g, 0.05f) << x << "," << y << " alpha " << p.a;
                    EXPECT_NEAR(p.b, c.colour.b, 0.05f) << x << "," << y << " alpha " << p.a;
                }
            }
    }
}

TEST(CanvasBlend, AdditiveLightOnOpaquePixelsAddsAndSaturates) {
    Canvas canvas(1, 1);
    canvas.Set(0, 0, Rgba{0.2f, 0.5f, 0.9f, 1});
    canvas.Blend(0, 0, Rgba{0.4f, 0.4f, 0.4f, 0.5f}, 1.0f, true);
    const Rgba p = canvas.Get(0, 0);
    EXPECT_NEAR(p.r, 0.4f, 0.01f);
    EXPECT_NEAR(p.g, 0.7f, 0.01f);
    EXPECT_NEAR(p.b, 1.0f, 0.01f);
    EXPECT_NEAR(p.a, 1.0f, 0.01f);
}

}  // namespace
}  // namespace Qorlu
