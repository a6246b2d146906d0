// SPDX-License-Identifier: GPL-3.0-or-later
// Transform forms and DrawImageTransform placement.
#include <gtest/gtest.h>

#include <numbers>

#include "framework/graphics/graphics.h"
#include "framework/graphics/transform.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::PatternImage;
using Testing::Pixels;
using Testing::SolidImage;

// Float pi for the radian angles used below.
constexpr float kPi = std::numbers::pi_v<float>;

// Builds a transform with the given steps, then maps (x, y) and expects (expectedX, expectedY).
struct MapCase {
    const char* name;
    void (*build)(Transform&);
    float x, y;
    float expectedX, expectedY;
};

// The steps act on a point in the order they are called. "translate then quarter turn": (0,0)
// moves to (1,0), then turns to (0,-1). "rotate, scale, translate": (1,1) turns to (-1,-1), scales
// to (-2,-2), then moves to (3,-2).
TEST(Transform, MatrixMapsPointsInOperationOrder) {
    const MapCase cases[] = {
        {"identity", [](Transform&) {}, 3, 4, 3, 4},
        {"translate then quarter turn",
         [](Transform& t) {
             t.Translate(1, 0);
             t.RotateDeg(90);
         },
         0, 0, 0, -1},
        {"scale then translate",
         [](Transform& t) {
             t.Scale(2, 3);
             t.Translate(1, 1);
         },
         1, 1, 3, 4},
        {"mirror", [](Transform& t) { t.Scale(-1, 1); }, 2, 5, -2, 5},
        {"rotate, scale, translate",
         [](Transform& t) {
             t.RotateRad(kPi);
             t.Scale(2, 2);
             t.Translate(5, 0);
         },
         1, 1, 3, -2},
    };
    for (const auto& c : cases) {
        Transform t;
        c.build(t);
        float x, y;
        t.GetMatrix().Apply(c.x, c.y, x, y);
        // The tolerance absorbs the float error of the sine and cosine of pi and pi/2.
        EXPECT_NEAR(x, c.expectedX, 1e-4) << c.name;
        EXPECT_NEAR(y, c.expectedY, 1e-4) << c.name;
    }
}

// Some sequences keep the simple form (complex false) and others switch to the matrix form.
TEST(Transform, KeepsTheFastFormWhileItCan) {
    // A mirror alone stays simple and is held as scaleX = -1.
    Transform mirror;
    mirror.Scale(-1, 1);
    EXPECT_FALSE(mirror.complex);
    EXPECT_TRUE(mirror.hasScale);
    EXPECT_EQ(mirror.scaleX, -1);

    // Translate, then two turns, then translate stays simple: the turns add to 0.75, and the
    // translations before and after the turn are kept apart.
    Transform turned;
    turned.Translate(2, 0);
    turned.RotateRad(0.5f);
    turned.RotateRad(0.25f);
    turned.Translate(0, 3);
    EXPECT_FALSE(turned.complex);
    EXPECT_FLOAT_EQ(turned.rotation, 0.75f);
    EXPECT_EQ(turned.transX1, 2);
    EXPECT_EQ(turned.transY2, 3);

    // A scale after a turn, or before one, needs the matrix form.
    Transform rotatedAndScaled;
    rotatedAndScaled.RotateRad(0.5f);
    rotatedAndScaled.Scale(2, 2);
    EXPECT_TRUE(rotatedAndScaled.complex);

    Transform scaledAndRotated;
    scaledAndRotated.Scale(2, 2);
    scaledAndRotated.RotateRad(0.5f);
    EXPECT_TRUE(scaledAndRotated.complex);

    // Flipping y alone already needs the matrix form, while flipping x (above) does not.
    Transform negativeScale;
    negativeScale.Scale(1, -1);
    EXPECT_TRUE(negativeScale.complex);

    // A translation before a scale also needs the matrix form.
    Transform afterLeadingTranslation;
    afterLeadingTranslation.Translate(1, 0);
    afterLeadingTranslation.Scale(2, 2);
    EXPECT_TRUE(afterLeadingTranslation.complex);

    // Reset on a matrix-form copy returns it to the simple form with no turn.
    Transform reset = rotatedAndScaled;
    reset.Reset();
    EXPECT_FALSE(reset.complex);
    EXPECT_FALSE(reset.hasRotation);
}

TEST(Transform, MirrorDrawsAboutTheCentre) {
    auto src = PatternImage(4, 2);
    auto dest = SolidImage(12, 12, 0);
    Transform t;
    t.Scale(-1, 1);
    // The 4x2 picture is centred on (6, 5), so it covers x 4..7 and y 4..5.
    Graphics(dest.get()).DrawImageTransform(src.get(), t, 6, 5);  // image spans 4..7, 4..5
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dest->GetPixel(4 + (3 - x), 4 + y), src->GetPixel(x, y)) << x << "," << y;
    // The pixel just past each side of the span stays at the backdrop's 0.
    EXPECT_EQ(dest->GetPixel(3, 4), 0u);
    EXPECT_EQ(dest->GetPixel(8, 4), 0u);
}

// The translation (1, -1) moves the 4x2 picture, centred on (6, 5), to the top left (6 - 2 + 1, 5
// - 1 - 1) = (5, 3), where plain DrawImage puts it. Both the whole-pixel and the float draws must
// agree.
TEST(Transform, IdentityAndTranslationDrawCentred) {
    auto src = PatternImage(4, 2);
    auto expected = SolidImage(12, 12, 0);
    Graphics(expected.get()).DrawImage(src.get(), 5, 3);
    for (bool subPixel : {false, true}) {
        auto dest = SolidImage(12, 12, 0);
        Transform t;
        t.Translate(1, -1);
        Graphics g(dest.get());
        if (subPixel)
            g.DrawImageTransformF(src.get(), t, 6, 5);
        else
            g.DrawImageTransform(src.get(), t, 6, 5);
        EXPECT_EQ(Pixels(*dest), Pixels(*expected)) << (subPixel ? "F" : "int");
    }
}

// Scaled 2 by 3, the 4x2 picture becomes 8 by 6 about (8, 8), covering x 4..11 and y 5..10, with
// fast stretch on. Every pixel inside must be drawn and every pixel outside left at 0.
TEST(Transform, ScaleDrawsACentredStretch) {
    auto src = SolidImage(4, 2, 0xFFFF0000);
    auto dest = SolidImage(16, 16, 0);
    Transform t;
    t.Scale(2, 3);
    Graphics g(dest.get());
    g.SetFastStretch(true);
    g.DrawImageTransform(src.get(), t, 8, 8);  // 8 x 6 about (8, 8)
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(dest->GetPixel(x, y) != 0, x >= 4 && x < 12 && y >= 5 && y < 11) << x << "," << y;
}

// Two flips of y leave the transform as it was but force the matrix form, so the simple turn and
// the matrix turn can be compared pixel for pixel. The angles are a quarter turn, a half turn and
// 0.3 radians, drawn over opaque black.
TEST(Transform, RotationFormAndMatrixFormDrawTheSame) {
    auto src = PatternImage(4, 4, 0xB0);
    for (float angle : {kPi / 2, kPi, 0.3f}) {
        Transform fast;
        fast.Translate(1, 0);
        fast.RotateRad(angle);
        ASSERT_FALSE(fast.complex);
        Transform forced = fast;
        forced.Scale(1, -1);
        forced.Scale(1, -1);  // twice mirrored: the matrix form of the same transform
        ASSERT_TRUE(forced.complex);

        auto a = SolidImage(12, 12, 0xFF000000);
        auto b = SolidImage(12, 12, 0xFF000000);
        Graphics ga(a.get());
        Graphics gb(b.get());
        gb.SetLinearBlend(true);
        ga.DrawImageTransformF(src.get(), fast, 6, 6);
        gb.DrawImageTransformF(src.get(), forced, 6, 6);
        EXPECT_EQ(Pixels(*a), Pixels(*b)) << "angle " << angle;
    }
}

}  // namespace
}  // namespace Qorlu
