// SPDX-License-Identifier: GPL-3.0-or-later
// Spun draws (particles): a copy turned to the nearest 64th of a turn,
// stretched by the nearest texel and landed at whole pixels. They cannot
// match the exact transform pixel for pixel, so each is held to where the
// exact draw puts the picture's ink: its amount, centre, direction and
// spread. A bar with a knob at one end shows a turn the wrong way, a
// mirror, a misplaced centre or a wrong size.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/placed_copies.h"
#include "framework/graphics/transform.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::Pixels;

constexpr double kStep = 2 * std::numbers::pi / SpunCopies::kSteps;

// A bar w x h, opaque in the middle with soft ends, and a round knob at
// its right end: turned, its direction and which end is which both show.
std::unique_ptr<MemoryImage> Bar(int w, int h) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dy = std::fabs(y + 0.5 - h / 2.0);
            const double knob = std::hypot(x + 0.5 - (w - h / 2.0), dy);
            const bool inBar = dy < h / 5.0 && x >= 1;
            const uint32_t alpha = knob < h / 2.0 - 1 ? 255 : inBar ? (x < 4 ? 90 : 255) : 0;
            pixels.push_back(alpha << 24 | 0xFFFFFF);
        }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

std::unique_ptr<MemoryImage> Black(int w, int h) { return Testing::SolidImage(w, h, 0xFF000000u); }

// The ink a white picture left on black: its amount, centre and second
// moments (about the centre), from the green channel.
struct Ink {
    double amount = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    double Direction() const { return 0.5 * std::atan2(2 * xy, xx - yy); }
    double Spread() const { return std::sqrt(xx + yy); }
};

Ink Measure(MemoryImage& img) {
    Ink ink;
    const std::vector<uint32_t> p = Pixels(img);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double v = double((p[size_t(y) * size_t(img.width) + size_t(x)] >> 8) & 0xFF);
            ink.amount += v, ink.x += v * (x + 0.5), ink.y += v * (y + 0.5);
        }
    if (ink.amount == 0) return ink;
    ink.x /= ink.amount, ink.y /= ink.amount;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double v = double((p[size_t(y) * size_t(img.width) + size_t(x)] >> 8) & 0xFF);
            const double dx = x + 0.5 - ink.x, dy = y + 0.5 - ink.y;
            ink.xx += v * dx * dx, ink.yy += v * dy * dy, ink.xy += v * dx * dy;
        }
    ink.xx /= ink.amount, ink.yy /= ink.amount, ink.xy /= ink.amount;
    return ink;
}

// The knob's side: the mean of (x - centre) along the bar's direction,
// weighted by the cube, positive when the heavy end lies that way.
double KnobSide(MemoryImage& img, const Ink& ink) {
    const std::vector<uint32_t> p = Pixels(img);
    const double c = std::cos(ink.Direction()), s = std::sin(ink.Direction());
    double side = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double v = double((p[size_t(y) * size_t(img.width) + size_t(x)] >> 8) & 0xFF);
            const double along = (x + 0.5 - ink.x) * c + (y + 0.5 - ink.y) * s;
            side += v * along * along * along;
        }
    return side;
}

double AngleApart(double a, double b) {
    // Directions of a line repeat every half turn.
    double d = std::fmod(std::fabs(a - b), std::numbers::pi);
    return std::min(d, std::numbers::pi - d);
}

struct SpunCase {
    const char* name;
    int barWidth, barHeight;
    float x, y, scale;
    double angle;
};

TEST(SpunDraw, PutsTheInkWhereTheExactTurnPutsIt) {
    const SpunCase cases[] = {
        {"upright", 30, 12, 60.0f, 50.0f, 1.0f, 0.0},
        {"on a step", 30, 12, 60.0f, 50.0f, 1.0f, 5 * kStep},
        {"between steps", 30, 12, 61.3f, 49.6f, 1.0f, 11.4 * kStep},
        {"a quarter turn", 30, 12, 60.0f, 50.0f, 1.0f, std::numbers::pi / 2},
        {"backwards", 30, 12, 60.0f, 50.0f, 1.3f, -0.9},
        {"past a whole turn", 30, 12, 60.0f, 50.0f, 1.3f, 2 * std::numbers::pi + 0.9},
        {"enlarged", 30, 12, 58.5f, 51.5f, 1.9f, 2.2},
        {"shrunk", 30, 12, 60.0f, 50.0f, 0.6f, 4.0},
        {"turned over by a negative size", 30, 12, 60.0f, 50.0f, -1.2f, 0.7},
        {"too big to keep turned", 64, 20, 60.0f, 50.0f, 1.1f, 1.1},
    };
    for (const SpunCase& c : cases) {
        auto bar = Bar(c.barWidth, c.barHeight);
        auto spun = Black(120, 100);
        auto exact = Black(120, 100);
        Graphics(spun.get()).DrawImageSpun(bar.get(), c.x, c.y, c.scale, c.angle);
        Transform transform;
        transform.Scale(c.scale, c.scale);
        transform.RotateRad(float(c.angle));
        Graphics(exact.get()).DrawImageTransformF(bar.get(), transform, c.x, c.y);

        const Ink got = Measure(*spun), want = Measure(*exact);
        ASSERT_GT(want.amount, 0) << c.name;
        EXPECT_NEAR(got.amount / want.amount, 1.0, 0.12) << c.name;
        EXPECT_NEAR(got.x, want.x, 0.8) << c.name;
        EXPECT_NEAR(got.y, want.y, 0.8) << c.name;
        EXPECT_NEAR(got.Spread() / want.Spread(), 1.0, 0.08) << c.name;
        // Half a step of rounding, and the nearest texels' own wobble.
        EXPECT_LT(AngleApart(got.Direction(), want.Direction()), kStep / 2 + 0.05) << c.name;
        EXPECT_GT(KnobSide(*spun, got) * KnobSide(*exact, want), 0) << c.name << ": the knob at the other end";
    }
}

TEST(SpunDraw, AnglesOfOneStepShareOneCopy) {
    auto bar = Bar(30, 12);
    auto draw = [&](double angle) {
        auto dest = Black(80, 80);
        Graphics(dest.get()).DrawImageSpun(bar.get(), 40, 40, 1.2f, angle);
        return Pixels(*dest);
    };
    const std::vector<uint32_t> onStep = draw(7 * kStep);
    EXPECT_EQ(draw(7.4 * kStep), onStep);
    EXPECT_EQ(draw(6.6 * kStep), onStep);
    EXPECT_EQ(draw(7 * kStep + 6 * std::numbers::pi), onStep);
    EXPECT_EQ(draw(7 * kStep - 4 * std::numbers::pi), onStep);
    EXPECT_NE(draw(8 * kStep), onStep);
    EXPECT_EQ(draw(std::nan("")), draw(0)) << "an angle that is not a number draws upright";
    EXPECT_EQ(draw(INFINITY), draw(0));

    for (int i = 0; i < 500; ++i) draw(0.037 * i);
    ASSERT_TRUE(bar->spunCopies);
    EXPECT_LE(bar->spunCopies->Count(), size_t(SpunCopies::kSteps));
}

TEST(SpunDraw, StaysInsideTheClipAndFollowsTheTranslation) {
    auto bar = Bar(30, 12);
    auto whole = Black(100, 100);
    {
        Graphics g(whole.get());
        g.Translate(10, -5);
        g.DrawImageSpun(bar.get(), 40, 55, 1.5f, 0.8);
    }
    auto clipped = Black(100, 100);
    {
        Graphics g(clipped.get());
        g.Translate(10, -5);
        g.SetClipRect(38, 40, 12, 9);  // in the translated coordinates
        g.DrawImageSpun(bar.get(), 40, 55, 1.5f, 0.8);
    }
    const std::vector<uint32_t> a = Pixels(*whole), b = Pixels(*clipped);
    int inside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const size_t i = size_t(y) * 100 + size_t(x);
            const bool inClip = x >= 48 && x < 60 && y >= 35 && y < 44;
            if (inClip) {
                EXPECT_EQ(b[i], a[i]) << x << "," << y;
                inside += a[i] != 0xFF000000u;
            } else {
                EXPECT_EQ(b[i], 0xFF000000u) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 20) << "the clip must cross the bar for the test to show anything";
}

TEST(SpunDraw, ChangedPixelsShowAtOnce) {
    auto bar = Bar(30, 12);
    for (int draw = 0; draw < 2; ++draw) {
        auto dest = Black(60, 60);
        Graphics(dest.get()).DrawImageSpun(bar.get(), 30, 30, 1.0f, 0.5);
    }
    uint32_t* bits = bar->GetBits();
    std::fill(bits, bits + 30 * 12, 0u);
    bar->BitsChanged();
    bar->CommitBits();
    auto dest = Black(60, 60);
    Graphics(dest.get()).DrawImageSpun(bar.get(), 30, 30, 1.0f, 0.5);
    EXPECT_EQ(Pixels(*dest), std::vector<uint32_t>(60 * 60, 0xFF000000u));
}

TEST(SpunDraw, A3dDeviceGetsTheExactTransform) {
    auto bar = Bar(30, 12);
    auto spun = Black(80, 80);
    auto exact = Black(80, 80);
    {
        Graphics g(spun.get());
        g.is3D = true;
        g.DrawImageSpun(bar.get(), 40.3f, 39.6f, 1.3f, 0.77);
    }
    {
        Graphics g(exact.get());
        g.is3D = true;
        Transform transform;
        transform.Scale(1.3f, 1.3f);
        transform.RotateRad(0.77f);
        g.DrawImageTransformF(bar.get(), transform, 40.3f, 39.6f);
    }
    EXPECT_EQ(Pixels(*spun), Pixels(*exact));
}

}  // namespace
}  // namespace Qorlu
