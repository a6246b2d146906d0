// SPDX-License-Identifier: GPL-3.0-or-later
// Sampled, stretched, rotated and matrix draws under absurd transforms (far
// positions, infinities, NaN, zero and enormous scales): each draws inside
// the clip or nothing at all. The sanitizer build also holds them to
// well-defined arithmetic on the way.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/transform.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Positions and offsets: near ones (whole and fractional) and every way of
// being far off.
const float kPlaces[] = {9.0f, 9.5f, 1e6f, -1e6f, 1e9f, -1e9f, 2147483520.0f, 3e30f, -3e30f, kInf, -kInf, kNaN};
// Scale factors, from none at all to beyond float range.
const float kScales[] = {1.0f, 0.0f, 1e-7f, -1e-30f, 1e9f, -1e9f, 3e30f, 3e38f, kInf, kNaN};
const double kAngles[] = {
    0.0, 0.3, -2.2, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
// Rectangle edges as a transform may place them (the drawing layer keeps
// them within a billion of the origin).
const int kEdges[] = {5, -1000000000, 1000000000};
const int kSpans[] = {1, 30, 1000000000};

const Rect kClip(6, 6, 12, 12);
constexpr uint32_t kBackdrop = 0xFF101010u;

std::string Name(double v) { return std::to_string(v); }

// Runs draw on a fresh backdrop and fails if any pixel outside the clip
// changed; returns how many inside did.
int DrawnInsideClip(const std::function<void(MemoryImage&, MemoryImage&)>& draw, const std::string& what) {
    SCOPED_TRACE(what);
    auto dest = Testing::SolidImage(24, 24, kBackdrop);
    auto src = Testing::PatternImage(4, 4);
    draw(*dest, *src);
    int inside = 0;
    for (int y = 0; y < dest->height; ++y) {
        for (int x = 0; x < dest->width; ++x) {
            bool changed = dest->GetPixel(x, y) != kBackdrop;
            if (kClip.Contains(x, y))
                inside += changed;
            else
                EXPECT_FALSE(changed) << "pixel " << x << "," << y << " outside the clip";
        }
    }
    return inside;
}

TEST(ExtremeTransforms, SubPixelDrawsStayInTheClip) {
    for (float x : kPlaces) {
        for (float y : kPlaces) {
            DrawnInsideClip(
                [&](MemoryImage& dest, MemoryImage& src) {
                    dest.BltF(&src, x, y, Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL);
                },
                "BltF at " + Name(x) + ", " + Name(y));
        }
    }
}

TEST(ExtremeTransforms, RotatedDrawsStayInTheClip) {
    for (float x : kPlaces) {
        for (double angle : kAngles) {
            for (float centre : kPlaces) {
                // Whole positions go through the kept turned copy, others
                // through the general sampler.
                for (float y : {9.0f, 9.25f, x}) {
                    DrawnInsideClip(
                        [&](MemoryImage& dest, MemoryImage& src) {
                            dest.BltRotated(&src, x, y, Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL, angle,
                                            centre, 2.0f);
                            dest.BltRotated(&src, x, y, Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL, angle,
                                            2.0f, centre);
                        },
                        "BltRotated at " + Name(x) + ", " + Name(y) + " by " + Name(angle) + " about " + Name(centre));
                }
            }
        }
    }
}

TEST(ExtremeTransforms, MatrixDrawsStayInTheClip) {
    std::vector<Matrix3> matrices;
    for (float sx : kScales)
        for (float sy : kScales) matrices.push_back(Matrix3::Rotation(0.3f) * Matrix3::Scaling(sx, sy));
    for (float t : kPlaces) matrices.push_back(Matrix3::Translation(t, -t));
    // Nearly singular, yet with a determinant of one: steps through the
    // source of 1e30 texels per pixel.
    Matrix3 sheared;
    sheared.m[0][0] = 1e-30f;
    sheared.m[0][1] = 1e30f;
    sheared.m[1][0] = -1e-30f;
    sheared.m[1][1] = 0.0f;
    matrices.push_back(sheared);

    for (size_t i = 0; i < matrices.size(); ++i) {
        for (float x : {12.0f, 1e9f, -3e30f, kNaN}) {
            for (bool blend : {true, false}) {
                DrawnInsideClip(
                    [&](MemoryImage& dest, MemoryImage& src) {
                        dest.BltMatrix(&src, x, 12.0f, matrices[i], kClip, Color::White, DRAWMODE_NORMAL,
                                       Rect(0, 0, 4, 4), blend);
                    },
                    "BltMatrix " + std::to_string(i) + " at " + Name(x) + (blend ? ", bilinear" : ", nearest"));
            }
        }
    }
}

TEST(ExtremeTransforms, StretchesStayInTheClip) {
    for (int x : kEdges) {
        for (int y : kEdges) {
            for (int w : kSpans) {
                for (int h : kSpans) {
                    for (bool fast : {false, true}) {
                        const Rect to(x, y, w, h);
                        DrawnInsideClip(
                            [&](MemoryImage& dest, MemoryImage& src) {
                                dest.StretchBlt(&src, to, Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL, fast);
                                dest.StretchBltMirror(&src, to, Rect(1, 0, 3, 4), kClip, Color::White, DRAWMODE_NORMAL,
                                                      fast);
                            },
                            "stretch to " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
                                "x" + std::to_string(h) + (fast ? ", fast" : ", smooth"));
                    }
                }
            }
        }
    }
}

// The drawing layer's own transforms reach every path above.
TEST(ExtremeTransforms, GraphicsTransformsStayInTheClip) {
    for (float place : kPlaces) {
        for (float scale : kScales) {
            for (double angle : kAngles) {
                Transform t;
                t.Translate(place, 3.0f);
                t.Scale(scale, 1.0f);
                t.RotateRad(float(angle));
                for (bool subPixel : {false, true}) {
                    DrawnInsideClip(
                        [&](MemoryImage& dest, MemoryImage& src) {
                            Graphics g(&dest);
                            g.SetClipRect(kClip);
                            g.TranslateF(0.5f, 0.0f);
                            if (subPixel)
                                g.DrawImageTransformF(&src, t, 12.0f, 12.0f);
                            else
                                g.DrawImageTransform(&src, t, 12, 12);
                            g.SetScale(scale, place, 0.0f, 0.0f);
                            g.DrawImage(&src, 12, 12);
                        },
                        "transform " + Name(place) + ", scale " + Name(scale) + ", turn " + Name(angle) +
                            (subPixel ? ", sub-pixel" : ""));
                }
            }
        }
    }
}

// The bounds are cut, not the picture: an enormous enlargement still fills
// the clip, and a tiny shift still draws.
TEST(ExtremeTransforms, FarReachingDrawsStillFillTheClip) {
    const Matrix3 enlarged = Matrix3::Scaling(1e6f, 1e6f);
    EXPECT_EQ(DrawnInsideClip(
                  [&](MemoryImage& dest, MemoryImage& src) {
                      dest.BltMatrix(&src, 12.0f, 12.0f, enlarged, kClip, Color::White, DRAWMODE_NORMAL,
                                     Rect(0, 0, 4, 4), true);
                  },
                  "enlarged a millionfold"),
              kClip.width * kClip.height);
    for (bool fast : {false, true}) {
        EXPECT_EQ(DrawnInsideClip(
                      [&](MemoryImage& dest, MemoryImage& src) {
                          dest.StretchBlt(&src, Rect(-2000000000, -2000000000, 2100000000, 2100000000),
                                          Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL, fast);
                      },
                      fast ? "stretched over two billion pixels, fast" : "stretched over two billion pixels"),
                  kClip.width * kClip.height);
    }
    EXPECT_EQ(DrawnInsideClip(
                  [&](MemoryImage& dest, MemoryImage& src) {
                      dest.BltF(&src, 9.5f, 9.5f, Rect(0, 0, 4, 4), kClip, Color::White, DRAWMODE_NORMAL);
                  },
                  "half a pixel off"),
              25);
}

}  // namespace
}  // namespace Qorlu
