// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics state, clipping and the geometry of every kind of draw.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "blend_reference.h"
#include "framework/graphics/graphics.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::ImageFromRows;
using Testing::PatternImage;
using Testing::Pixels;
using Testing::SolidImage;

// Opaque red for drawn pixels and opaque black for the backdrop, as packed ARGB.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

// Which pixels of img equal value, as a map of '#' and '.' rows.
std::string Coverage(MemoryImage& img, uint32_t value) {
    std::string out;
    for (int y = 0; y < img.height; ++y) {
        // The map is row-major with one character per pixel and a newline after each row, so a
        // mismatch shows as a readable picture.
        for (int x = 0; x < img.width; ++x) out += img.GetPixel(x, y) == value ? '#' : '.';
        out += '\n';
    }
    return out;
}

TEST(Graphics, StartsWithTheDocumentedState) {
    auto img = SolidImage(8, 6, 0);
    Graphics g(img.get());
    EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 8, 6));
    // The initial colour is opaque black, and the clip covers the whole 8 x 6 image.
    EXPECT_EQ(g.GetColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(g.GetFont(), nullptr);
    EXPECT_EQ(g.GetDrawMode(), DRAWMODE_NORMAL);
    EXPECT_FALSE(g.GetColorizeImages());
    EXPECT_FALSE(g.GetFastStretch());
    EXPECT_TRUE(g.GetWriteColoredString());
    EXPECT_FALSE(g.GetLinearBlend());
}

TEST(Graphics, TranslateAndClip) {
    auto img = SolidImage(20, 20, kBlack);
    Graphics g(img.get());
    g.SetColor(Color(255, 0, 0));
    g.Translate(10, 10);
    // The clip is given and reported in translated coordinates, so (0, 0, 5, 5) here covers image
    // pixels 10..14.
    g.SetClipRect(0, 0, 5, 5);
    EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 5, 5));
    g.ClipRect(2, -3, 10, 5);  // leaves (2, 0, 3, 2)
    // ClipRect intersects with the current clip: x 2..12 with 0..5 leaves 2..5, and y -3..2 with
    // 0..5 leaves 0..2.
    EXPECT_EQ(g.GetClipRect(), Rect(2, 0, 3, 2));
    g.FillRect(-10, -10, 40, 40);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Translation adds 10 to the clip, so only image columns 12..14 and rows 10..11 turn
            // red.
            bool inside = x >= 12 && x < 15 && y >= 10 && y < 12;
            ASSERT_EQ(img->GetPixel(x, y), inside ? kRed : kBlack) << x << "," << y;
        }
}

TEST(Graphics, SetClipRectIsCutToTheImageAndReplacesTheOldClip) {
    auto img = SolidImage(10, 10, 0);
    Graphics g(img.get());
    g.SetClipRect(2, 2, 2, 2);
    g.SetClipRect(-5, 5, 100, 100);
    // The second clip replaces the first instead of intersecting it, and is then cut to the 10 x
    // 10 image: (-5, 5, 100, 100) becomes (0, 5, 10, 5).
    EXPECT_EQ(g.GetClipRect(), Rect(0, 5, 10, 5));
}

TEST(Graphics, PushAndPopRestoreTheWholeState) {
    auto img = SolidImage(10, 10, 0);
    Graphics g(img.get());
    g.PushState();
    g.Translate(3, 4);
    g.SetColor(Color(1, 2, 3));
    g.SetDrawMode(DRAWMODE_ADDITIVE);
    g.ClipRect(0, 0, 2, 2);
    g.PopState();
    EXPECT_EQ(g.transX, 0);
    EXPECT_EQ(g.transY, 0);
    EXPECT_EQ(g.GetColor(), Color(0, 0, 0));
    EXPECT_EQ(g.GetDrawMode(), DRAWMODE_NORMAL);
    EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 10, 10));
    // The unbalanced pop is reported on stderr; gtest's internal capture collects it so the
    // message can be searched.
    testing::internal::CaptureStderr();
    g.PopState();  // nothing saved: no change, and the unbalanced pop is said
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Every state popped was pushed before."), std::string::npos);
    EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 10, 10));

    // Create returns a new Graphics that the caller owns, drawing on the same image.
    std::unique_ptr<Graphics> copy(g.Create());
    EXPECT_EQ(copy->GetDestImage(), img.get());
}

TEST(Graphics, WithoutADestinationNothingIsDrawn) {
    Graphics g;
    auto src = SolidImage(4, 4, kRed);
    g.SetColor(Color(255, 0, 0));
    g.FillRect(0, 0, 10, 10);
    g.DrawImage(src.get(), 0, 0);
    g.DrawImageRotated(src.get(), 0, 0, 1.0);
    // With no destination image the draws must return without effect, and the clip is reported as
    // empty.
    EXPECT_TRUE(g.GetClipRect().IsEmpty());
}

// DrawRect(0, 0, 9, 9) covers columns 0..9 and rows 0..9, a 10 x 10 outline.
TEST(Graphics, DrawRectCoversWidthPlusOneByHeightPlusOne) {
    struct Case {
        Rect clip;
        std::string expected;
    };
    const Case cases[] = {
        {Rect(0, 0, 12, 11),  // wholly inside: one call to the image
         "##########..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "#........#..\n"
         "##########..\n"
         "............\n"},
        {Rect(0, 0, 5, 11),  // partly outside: sides cut one by one
         "#####.......\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#...........\n"
         "#####.......\n"
         "............\n"},
    };
    // A clip of width 5 cuts the top and bottom edges to columns 0..4 and removes the right side
    // at column 9.
    for (const auto& c : cases) {
        auto img = SolidImage(12, 11, kBlack);
        Graphics g(img.get());
        g.SetColor(Color(255, 0, 0));
        g.SetClipRect(c.clip);
        g.DrawRect(0, 0, 9, 9);
        EXPECT_EQ(Coverage(*img, kRed), c.expected) << "clip width " << c.clip.width;
    }
}

// A zero-height rectangle has its top and bottom on the same row. Laid once, white at alpha 128
// over black gives (255 * 128) >> 8 = 0x7F; laid twice it would give (255 * 128 + 127 * 128) >> 8
// = 0xBF.
TEST(Graphics, TranslucentDegenerateRectIsLaidOnce) {
    auto img = SolidImage(5, 3, kBlack);
    Graphics g(img.get());
    g.SetColor(Color(255, 255, 255, 128));
    g.SetClipRect(0, 0, 3, 3);  // forces the clipped path
    g.DrawRect(0, 1, 4, 0);
    EXPECT_EQ(img->GetPixel(0, 1), 0xFF7F7F7Fu);
    EXPECT_EQ(img->GetPixel(2, 1), 0xFF7F7F7Fu);
}

TEST(Graphics, DrawImageWithSourceBeyondTheImageDrawsNothing) {
    // Each source rectangle reaches outside the 4 x 4 image: one starts at -1, one ends at 5, and
    // one starts at 4. Every draw call must reject such a rectangle rather than cut it.
    const Rect outside[] = {Rect(-1, 0, 2, 2), Rect(0, -1, 2, 2), Rect(3, 0, 2, 2), Rect(0, 0, 4, 5), Rect(4, 4, 1, 1)};
    auto src = SolidImage(4, 4, kRed);
    for (const Rect& r : outside) {
        auto dest = SolidImage(8, 8, kBlack);
        Graphics g(dest.get());
        g.DrawImage(src.get(), 1, 1, r);
        g.DrawImageMirror(src.get(), 1, 1, r);
        g.DrawImageF(src.get(), 1.5f, 1.5f, r);
        g.DrawImageRotated(src.get(), 1, 1, 0.5, &r);
        g.DrawImage(src.get(), Rect(0, 0, 8, 8), r);
        EXPECT_EQ(Coverage(*dest, kRed).find('#'), std::string::npos)
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST(Graphics, DrawImageShiftsTheSourceByWhatTheClipRemoved) {
    auto src = PatternImage(4, 4);
    auto dest = SolidImage(6, 6, 0);
    Graphics g(dest.get());
    g.SetClipRect(2, 2, 4, 4);
    g.DrawImage(src.get(), 0, 1);
    // The clip removes two source columns and one source row, since the image is drawn at (0, 1)
    // and the clip starts at (2, 2). So destination (2, 2) shows source (2, 1).
    EXPECT_EQ(dest->GetPixel(2, 2), src->GetPixel(2, 1));
    EXPECT_EQ(dest->GetPixel(3, 4), src->GetPixel(3, 3));
    EXPECT_EQ(dest->GetPixel(1, 2), 0u);
    EXPECT_EQ(dest->GetPixel(2, 1), 0u);
}

struct ScaleCase {
    float scale;
    float originX, originY;
    int x, y;
    Rect expected;
};

// Translate(1, 0) comes before SetScale, so x enters the scale as x + 1. In the second case y
// gives (5 - 10) * 2 + 10 = 0.
TEST(Graphics, ScaledDrawImageDestination) {
    const ScaleCase cases[] = {
        {2.0f, 0, 0, 3, 5, Rect(8, 10, 8, 8)},    // floor((3 + 1) * 2), floor(5 * 2)
        {2.0f, 10, 10, 3, 5, Rect(-2, 0, 8, 8)},  // floor((4 - 10) * 2) + 10
        {1.5f, 0, 0, 3, 5, Rect(6, 7, 6, 6)},     // floor(6), floor(7.5), ceil(4 * 1.5)
        {0.3f, 0, 0, 3, 5, Rect(1, 1, 2, 2)},     // ceil(1.2)
    };
    auto src = SolidImage(4, 4, kRed);
    for (const auto& c : cases) {
        auto dest = SolidImage(24, 24, kBlack);
        Graphics g(dest.get());
        g.Translate(1, 0);
        g.SetScale(c.scale, c.scale, c.originX, c.originY);
        // Fast stretch samples the nearest pixel, so every covered pixel is exactly red and the
        // covered area can be compared pixel by pixel.
        g.SetFastStretch(true);
        g.DrawImage(src.get(), c.x, c.y);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(dest->GetPixel(x, y) == kRed, c.expected.Contains(x, y))
                    << "scale " << c.scale << " pixel " << x << "," << y;
    }
}

// A 2 x 2 image stretched to 4 x 4 must show each source pixel as a 2 x 2 block, with no blending
// between them.
TEST(Graphics, FastStretchRepeatsPixels) {
    auto src = ImageFromRows({{1 | kBlack, 2 | kBlack}, {3 | kBlack, 4 | kBlack}});
    auto dest = SolidImage(4, 4, 0);
    Graphics g(dest.get());
    g.SetFastStretch(true);
    g.DrawImage(src.get(), 0, 0, 4, 4);
    EXPECT_EQ(Pixels(*dest), (std::vector<uint32_t>{1 | kBlack, 1 | kBlack, 2 | kBlack, 2 | kBlack,  //
                                                    1 | kBlack, 1 | kBlack, 2 | kBlack, 2 | kBlack,  //
                                                    3 | kBlack, 3 | kBlack, 4 | kBlack, 4 | kBlack,  //
                                                    3 | kBlack, 3 | kBlack, 4 | kBlack, 4 | kBlack}));
}

// Each texel lands by the blending rules, tinted or added, within the clip
// and from any part of the picture, however the stretch samples.
TEST(Graphics, StretchToTheSameSizeIsACopy) {
    struct Case {
        const char* name;
        Rect srcRect;
        Rect clip;
        Color color;
        int drawMode;
    };
    const Case cases[] = {
        {"whole", Rect(0, 0, 7, 5), Rect(0, 0, 9, 9), Color::White, DRAWMODE_NORMAL},
        {"tinted", Rect(0, 0, 7, 5), Rect(0, 0, 9, 9), Color(200, 90, 255, 150), DRAWMODE_NORMAL},
        {"added", Rect(0, 0, 7, 5), Rect(0, 0, 9, 9), Color(255, 255, 255, 120), DRAWMODE_ADDITIVE},
        {"clipped", Rect(0, 0, 7, 5), Rect(3, 3, 4, 3), Color::White, DRAWMODE_NORMAL},
        {"part of the picture", Rect(2, 1, 4, 3), Rect(0, 0, 9, 9), Color::White, DRAWMODE_NORMAL},
    };
    auto src = Testing::MixedBackdrop(7, 5);
    for (const Case& c : cases) {
        for (bool fast : {true, false}) {
            auto dest = PatternImage(9, 9);
            auto expected = Pixels(*dest);
            // Builds the expected picture by applying the reference rule to each texel at offset
            // (1, 2), skipping destination pixels outside the clip.
            for (int y = 0; y < c.srcRect.height; ++y)
                for (int x = 0; x < c.srcRect.width; ++x) {
                    if (!c.clip.Contains(1 + x, 2 + y)) continue;
                    // Row-major index into the 9-wide destination.
                    uint32_t& d = expected[size_t(2 + y) * 9 + size_t(1 + x)];
                    d = Testing::ReferenceDraw(src->GetPixel(c.srcRect.x + x, c.srcRect.y + y), d, c.color, c.drawMode,
                                               true);
                }
            Graphics g(dest.get());
            g.SetFastStretch(fast);
            g.SetClipRect(c.clip);
            g.SetColorizeImages(true);
            g.SetColor(c.color);
            g.SetDrawMode(c.drawMode);
            // The destination rectangle has the same size as the source rectangle, so both the
            // fast and the smooth stretch must reproduce the one-to-one draw exactly.
            g.DrawImage(src.get(), Rect(1, 2, c.srcRect.width, c.srcRect.height), c.srcRect);
            EXPECT_EQ(Pixels(*dest), expected) << c.name << (fast ? ", fast" : ", smooth");
        }
    }
}

TEST(Graphics, SmoothStretchInterpolates) {
    auto src = ImageFromRows({{0xFF000000, 0xFFFF0000}});
    auto dest = SolidImage(4, 1, 0);
    Graphics g(dest.get());
    g.DrawImage(src.get(), 0, 0, 4, 1);
    // Edge pixels keep their colour; the middle ones mix by distance
    // (a quarter and three quarters of the way, rounded).
    EXPECT_EQ(dest->GetPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(dest->GetPixel(3, 0), 0xFFFF0000u);
    // 0x40 is 64, about a quarter of 255; 0xBF at the next pixel is 191, about three quarters.
    EXPECT_EQ(dest->GetPixel(1, 0), 0xFF400000u);
    EXPECT_EQ(dest->GetPixel(2, 0), 0xFFBF0000u);
}

TEST(Graphics, Mirrors) {
    auto src = ImageFromRows({{1 | kBlack, 2 | kBlack, 3 | kBlack}});
    auto dest = SolidImage(6, 3, 0);
    Graphics g(dest.get());
    g.DrawImageMirror(src.get(), 0, 0, Rect(0, 0, 3, 1));
    // Mirrored, pixel 3 would land at x -1 and is clipped away, which leaves 2 and 1 at columns 0
    // and 1.
    g.DrawImageMirror(src.get(), -1, 1, Rect(0, 0, 3, 1));  // left column clipped away
    g.SetFastStretch(true);
    // With fast stretch, the mirrored three pixels stretched to width 6 each appear twice, in
    // reverse order.
    g.DrawImageMirror(src.get(), Rect(0, 2, 6, 1), Rect(0, 0, 3, 1), true);
    EXPECT_EQ(Pixels(*dest),
              (std::vector<uint32_t>{3 | kBlack, 2 | kBlack, 1 | kBlack, 0, 0, 0,  //
                                     2 | kBlack, 1 | kBlack, 0, 0, 0, 0,           //
                                     3 | kBlack, 3 | kBlack, 2 | kBlack, 2 | kBlack, 1 | kBlack, 1 | kBlack}));
}

TEST(Graphics, SubPixelDrawAtWholePixelsIsACopy) {
    auto src = PatternImage(3, 3, 0x80);
    auto a = SolidImage(6, 6, kBlack);
    auto b = SolidImage(6, 6, kBlack);
    // At whole-pixel positions the sub-pixel draw must equal the integer draw exactly, including
    // the partial alpha of 0x80.
    Graphics(a.get()).DrawImageF(src.get(), 2.0f, 1.0f);
    Graphics(b.get()).DrawImage(src.get(), 2, 1);
    EXPECT_EQ(Pixels(*a), Pixels(*b));
}

TEST(Graphics, SubPixelDrawSpreadsAcrossNeighbours) {
    auto src = SolidImage(1, 1, 0xFFFFFFFF);
    auto dest = SolidImage(3, 1, kBlack);
    Graphics(dest.get()).DrawImageF(src.get(), 0.5f, 0.0f);
    // White at alpha 255 shifted by half a pixel puts half of its weight on each of pixels 0 and
    // 1, giving 0x7F over black; pixel 2 is untouched.
    EXPECT_EQ(dest->GetPixel(0, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(dest->GetPixel(1, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(dest->GetPixel(2, 0), kBlack);
}

// Symmetric under every quarter turn, with partial alpha.
std::unique_ptr<MemoryImage> SymmetricImage() {
    return ImageFromRows({
        {0x00000000, 0x80FF0000, 0x80FF0000, 0x00000000},
        {0x80FF0000, 0xFF00FF00, 0xFF00FF00, 0x80FF0000},
        {0x80FF0000, 0xFF00FF00, 0xFF00FF00, 0x80FF0000},
        {0x00000000, 0x80FF0000, 0x80FF0000, 0x00000000},
    });
}

TEST(Graphics, RotatingASymmetricImageByWholeTurnsChangesNothing) {
    auto src = SymmetricImage();
    auto plain = SolidImage(10, 10, 0xFF202020);
    Graphics(plain.get()).DrawImage(src.get(), 3, 4);
    // Covers full, half, quarter and negative turns. Each must reproduce the plain draw exactly,
    // even though the angles come from floating-point pi.
    for (double angle : {2 * std::numbers::pi, std::numbers::pi, std::numbers::pi / 2, -4 * std::numbers::pi}) {
        auto rotated = SolidImage(10, 10, 0xFF202020);
        Graphics(rotated.get()).DrawImageRotated(src.get(), 3, 4, angle);
        EXPECT_EQ(Pixels(*rotated), Pixels(*plain)) << "angle " << angle;
    }
}

TEST(Graphics, RotationTurnsCounterClockwiseAboutTheCentre) {
    // A marked top-right pixel goes to the top-left after a quarter turn.
    auto src = SolidImage(4, 4, kBlack);
    // Index 3 of the 4-wide image is its top-right pixel. BitsChanged follows the direct write, as
    // image changes require.
    src->GetBits()[3] = kRed;
    src->BitsChanged();
    auto dest = SolidImage(8, 8, 0);
    // A counter-clockwise quarter turn moves source (3, 0) to the top-left, which is destination
    // (2, 2) for an image drawn at (2, 2).
    Graphics(dest.get()).DrawImageRotated(src.get(), 2, 2, std::numbers::pi / 2);
    EXPECT_EQ(dest->GetPixel(2, 2), kRed);
    EXPECT_EQ(dest->GetPixel(5, 2), kBlack);

    // About an explicit centre: the image's top-left corner pixel, turned a
    // half turn, lands up and left of the centre.
    auto about = SolidImage(8, 8, 0);
    Graphics(about.get()).DrawImageRotated(src.get(), 4, 4, std::numbers::pi, 0, 0);
    EXPECT_EQ(about->GetPixel(0, 3), kRed);  // (3, 0) relative to the centre becomes (-4 + ..., -1)
    EXPECT_EQ(about->GetPixel(3, 3), kBlack);
    EXPECT_EQ(about->GetPixel(4, 4), 0u);
}

TEST(Graphics, TexturedQuadMatchesAPlainDraw) {
    auto src = PatternImage(4, 4, 0x90);
    auto plain = SolidImage(8, 8, kBlack);
    Graphics(plain.get()).DrawImage(src.get(), 2, 3);
    auto textured = SolidImage(8, 8, kBlack);
    Graphics g(textured.get());
    g.Translate(2, 3);
    // Texture coordinates run from 0 to 1 across the 4 x 4 image, and the corners match the quad's
    // positions, so texels map one to one.
    TriVertex a(0, 0, 0, 0), b(4, 0, 1, 0), c(4, 4, 1, 1), d(0, 4, 0, 1);
    g.DrawTriangleTex(src.get(), a, b, c);
    g.DrawTriangleTex(src.get(), a, c, d);  // the shared diagonal is laid only once
    EXPECT_EQ(Pixels(*textured), Pixels(*plain));
}

TEST(Graphics, TriangleVertexColourTintsTheTexture) {
    auto src = SolidImage(2, 2, 0xFFFFFFFF);
    auto dest = SolidImage(4, 4, kBlack);
    Graphics g(dest.get());
    TriVertexTriangle tris[2] = {
        {TriVertex(0, 0, 0, 0, 0xFF00FF00), TriVertex(4, 0, 1, 0, 0xFF00FF00), TriVertex(4, 4, 1, 1, 0xFF00FF00)},
        {TriVertex(0, 0, 0, 0, 0xFF00FF00), TriVertex(4, 4, 1, 1, 0xFF00FF00), TriVertex(0, 4, 0, 1, 0xFF00FF00)}};
    // The green vertex colour multiplies the white texture. All 16 pixels turning green shows that
    // the two triangles cover the square without a gap.
    g.DrawTrianglesTex(src.get(), tris, 2);
    EXPECT_EQ(Coverage(*dest, 0xFF00FF00), "####\n####\n####\n####\n");
}

TEST(Graphics, MatrixDrawCentresTheSource) {
    auto src = PatternImage(4, 2);
    auto plain = SolidImage(10, 10, 0);
    Graphics(plain.get()).DrawImage(src.get(), 3, 4);
    auto viaMatrix = SolidImage(10, 10, 0);
    // With the identity matrix the 4 x 2 image is centred on (5, 5), so its top-left pixel is at
    // (5 - 2, 5 - 1) = (3, 4), as in the plain draw.
    Graphics(viaMatrix.get()).DrawImageMatrix(src.get(), Matrix3::Identity(), 5.0f, 5.0f);
    EXPECT_EQ(Pixels(*viaMatrix), Pixels(*plain));
}

TEST(Graphics, Lines) {
    auto img = SolidImage(6, 4, kBlack);
    Graphics g(img.get());
    g.SetColor(Color(255, 0, 0));
    // Both end points are drawn: (0, 0) to (4, 0) colours five pixels, and the reversed line on
    // row 3 colours all six.
    g.DrawLine(0, 0, 4, 0);
    g.DrawLine(5, 3, 0, 3);
    g.SetClipRect(0, 0, 3, 4);
    // The line from x 1 to 5 keeps only columns 1 and 2 inside a clip 3 pixels wide.
    g.DrawLine(1, 1, 5, 1);  // cut at the clip's right edge
    EXPECT_EQ(Coverage(*img, kRed),
              "#####.\n"
              ".##...\n"
              "......\n"
              "######\n");
}

TEST(Graphics, AntialiasedLineSharesCoverage) {
    auto img = SolidImage(5, 3, 0);
    Graphics g(img.get());
    g.SetColor(Color(255, 255, 255));
    // Row 0 must stay untouched, so no coverage leaks to the neighbouring row.
    g.DrawLineAA(0, 1, 4, 1);  // along pixel centres: full coverage on one row
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(img->GetPixel(x, 1), 0xFFFFFFFFu) << x;
        EXPECT_EQ(img->GetPixel(x, 0), 0u) << x;
    }
}

TEST(Graphics, PolyFillCoversPixelCentresInside) {
    auto img = SolidImage(6, 6, kBlack);
    Graphics g(img.get());
    g.SetColor(Color(255, 0, 0));
    g.Translate(1, 1);
    const Point square[] = {Point(0, 0), Point(4, 0), Point(4, 3), Point(0, 3)};
    g.PolyFill(square, 4);
    // The square's corners at 0 and 4 (by 3), translated by 1, cover columns 1..4 and rows 1..3: 4
    // x 3 pixels, right and bottom edges excluded.
    EXPECT_EQ(Coverage(*img, kRed),
              "......\n"
              ".####.\n"
              ".####.\n"
              ".####.\n"
              "......\n"
              "......\n");
}

TEST(Graphics, ScanLines) {
    auto img = SolidImage(4, 3, kBlack);
    Graphics g(img.get());
    g.SetColor(Color(255, 0, 0));
    const Span spans[] = {{0, 1, 2}, {2, -1, 10}};
    g.FillScanLines(spans, 2);
    // The first span colours columns 1 and 2 of row 0. The second reaches past both ends of row 2
    // and is cut to the image's four pixels.
    EXPECT_EQ(Coverage(*img, kRed), ".##.\n....\n####\n");

    const uint8_t coverage[] = {255, 0, 128, 255};
    const Span row[] = {{1, 0, 4}};
    g.SetColor(Color(255, 255, 255));
    // Coverage acts as alpha for the white colour: 255 writes white, 0 leaves black, and 128 gives
    // (255 * 128) >> 8 = 0x7F.
    g.FillScanLinesWithCoverage(row, 1, coverage, 0, 1, 4, 1);
    EXPECT_EQ(img->GetPixel(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(img->GetPixel(1, 1), kBlack);
    EXPECT_EQ(img->GetPixel(2, 1), 0xFF7F7F7Fu);
}

// A 9 x 9 picture whose nine 3 x 3 cells are coloured 1..9 (row by row).
std::unique_ptr<MemoryImage> NineCells() {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) pixels.push_back(kBlack | uint32_t(1 + (y / 3) * 3 + x / 3));
    img->SetBits(pixels.data(), 9, 9);
    return img;
}

TEST(Graphics, ImageBoxKeepsCornersAndRepeatsTheRest) {
    auto src = NineCells();
    auto dest = SolidImage(24, 16, 0);
    Graphics g(dest.get());
    // The box spans columns 1..20 and rows 1..14. The 3 x 3 corners keep columns 1..3 and 18..20
    // and rows 1..3 and 12..14, while cells 2, 4, 5, 6 and 8 fill the space between.
    g.DrawImageBox(Rect(1, 1, 20, 14), Rect(0, 0, 9, 9), src.get());
    struct Probe {
        int x, y;
        uint32_t cell;
    };
    const Probe probes[] = {
        {1, 1, 1},  {3, 3, 1},  {4, 1, 2},  {17, 3, 2},  {18, 1, 3},  {20, 3, 3},   // top row
        {1, 4, 4},  {3, 11, 4}, {4, 4, 5},  {17, 11, 5}, {18, 4, 6},  {20, 11, 6},  // middle
        {1, 12, 7}, {3, 14, 7}, {4, 12, 8}, {17, 14, 8}, {18, 12, 9}, {20, 14, 9},  // bottom row
        {0, 0, 0},  {21, 8, 0}, {8, 15, 0},                                         // outside
    };
    // The low byte carries the cell number; probes outside the box expect the backdrop 0.
    for (const auto& p : probes) EXPECT_EQ(dest->GetPixel(p.x, p.y) & 0xFF, p.cell) << p.x << "," << p.y;
}

TEST(Graphics, ImageBoxWithEmptySourceDrawsNothing) {
    auto src = NineCells();
    auto dest = SolidImage(8, 8, 0);
    Graphics g(dest.get());
    // A zero-width source rectangle must draw nothing, though the destination box is not empty.
    g.DrawImageBox(Rect(0, 0, 8, 8), Rect(0, 0, 0, 9), src.get());
    EXPECT_EQ(Pixels(*dest), std::vector<uint32_t>(64, 0));
}

}  // namespace
}  // namespace Qorlu

namespace Qorlu {
namespace {

TEST(Graphics, AbsurdCoordinatesDrawNothingAndDoNotOverflow) {
    auto src = Testing::PatternImage(4, 4);
    auto dest = Testing::SolidImage(10, 10, 0);
    Graphics g(dest.get());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3e30f;
    // NaN and 3e30 positions, an infinite angle, a NaN matrix entry, a 1e-20 scale and a triangle
    // with huge or NaN vertices must all leave the 100 pixels at zero.
    g.DrawImageRotatedF(src.get(), nan, 2.0f, 0.5);
    g.DrawImageRotatedF(src.get(), huge, -huge, 0.5);
    g.DrawImageRotatedF(src.get(), 2.0f, 2.0f, std::numeric_limits<double>::infinity());
    g.DrawImageF(src.get(), huge, 1.0f);
    g.DrawImageF(src.get(), nan, nan);
    Matrix3 broken;
    broken.m[0][0] = nan;
    g.DrawImageMatrix(src.get(), broken, 5.0f, 5.0f);
    g.DrawImageMatrix(src.get(), Matrix3::Scaling(1e-20f, 1e-20f), 5.0f, 5.0f);
    g.DrawTriangleTex(src.get(), TriVertex(huge, 0, 0, 0), TriVertex(0, huge, 1, 0), TriVertex(nan, 0, 0, 1));
    {
        // A separate Graphics in its own scope carries the huge scale, so the draws on g are not
        // affected.
        Graphics scaled(dest.get());
        scaled.SetScale(huge, huge, 0, 0);
        scaled.DrawImage(src.get(), 1, 1);
    }
    EXPECT_EQ(Testing::Pixels(*dest), std::vector<uint32_t>(100, 0));

    // Far-off line ends keep the line's direction.
    dest->DrawLine(0, 0, 1e12, 0, Color(255, 0, 0), DRAWMODE_NORMAL);
    // The image's own line calls take far-off ends: both lines must still fill rows 0 and 9 across
    // all ten columns, and row 5 must stay clear.
    dest->DrawLineAA(-1e12, 9, 1e12, 9, Color(255, 0, 0), DRAWMODE_NORMAL);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(dest->GetPixel(x, 0), 0xFFFF0000u) << x;
        EXPECT_EQ(dest->GetPixel(x, 9), 0xFFFF0000u) << x;
        EXPECT_EQ(dest->GetPixel(x, 5), 0u) << x;
    }
}

}  // namespace
}  // namespace Qorlu
