// SPDX-License-Identifier: GPL-3.0-or-later
// Straight blits that skip clear pixels and copy opaque ones by the alpha
// runs cached with a picture: the same pixels as blending every one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blend_reference.h"
#include "framework/graphics/alpha_runs.h"
#include "framework/graphics/blit_cache.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/source_view.h"
#include "image_fixtures.h"
#include "instruction_sets.h"

namespace Qorlu {
namespace {

using Testing::ReferenceDraw;

// '.' clear, '#' opaque, '+' partly transparent, 'k' opaque black, 'f'
// faint: alpha 1, which adds nothing when weighed.
std::vector<uint32_t> RowOf(const std::string& pattern) {
    std::vector<uint32_t> row;
    for (char c : pattern) {
        uint32_t pixel = c == '.'   ? 0x00FFFFFFu
                         : c == '#' ? 0xFF102030u
                         : c == 'k' ? 0xFF000000u
                         : c == 'f' ? 0x01FFFFFFu
                                    : 0x80102030u;
        row.push_back(pixel);
    }
    return row;
}

struct RunsCase {
    const char* pattern;
    AlphaRuns::Use use;
    std::vector<AlphaRun> expected;
};

TEST(AlphaRuns, RowsAreJudgedEightPixelsAtATime) {
    using Use = AlphaRuns::Use;
    const RunsCase cases[] = {
        // 0-9 clear, 10-29 opaque, 30-32 partial, 33-34 opaque, 35-44 clear
        {"..........####################+++##..........", Use::Over, {{8, 16, false}, {16, 24, true}, {24, 40, false}}},
        {"########........########", Use::Over, {{0, 8, true}, {16, 24, true}}},
        {"...#####.....", Use::Over, {{0, 8, false}}},
        {"++++++++++++++++", Use::Over, {{0, 16, false}}},
        {"..........", Use::Over, {}},
        {"++.........", Use::Over, {{0, 8, false}}},
        {"#", Use::Over, {{0, 1, true}}},
        {"################+++", Use::Over, {{0, 16, true}, {16, 19, false}}},  // a short last step
        // Additive runs leave out what adds nothing: clear, black, and
        // faint pixels when weighed.
        {"kkkkkkkk########ffffffff........", Use::AddWeighted, {{8, 16, false}}},
        {"kkkkkkkk########ffffffff........", Use::AddWhole, {{8, 24, false}}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> row = RowOf(c.pattern);
        AlphaRuns runs(row.data(), int(row.size()), 1, c.use);
        std::vector<AlphaRun> got;
        for (AlphaRun run : runs.Row(0)) got.push_back({run.begin, run.end, run.opaque, 0});
        EXPECT_EQ(got, c.expected) << c.pattern << " use " << int(c.use);
    }
}

struct StepsCase {
    const char* pattern;
    AlphaRuns::Use use;
    std::vector<int> copied;   // where each copied step starts
    std::vector<int> blended;  // and each landed one
};

TEST(AlphaSteps, StepsThatChangeNothingAreLeftOutAndRaggedEndsOverlap) {
    using Use = AlphaRuns::Use;
    const StepsCase cases[] = {
        {"########++++++++........", Use::Over, {0}, {8}},
        {"..........", Use::Over, {}, {}},
        {"###", Use::Over, {}, {}},  // narrower than a step
        // A ragged end: the last eight pixels, copied only when all opaque,
        // left out when the pixels it adds are clear.
        {"################+++", Use::Over, {0, 8}, {11}},
        {"###################", Use::Over, {0, 8, 11}, {}},
        {"++++++++++++++++...", Use::Over, {}, {0, 8}},
        {"........#########", Use::Over, {8, 9}, {}},
        {"........++++++++#", Use::Over, {}, {8, 9}},
        {"kkkkkkkk########ffffffff........", Use::AddWeighted, {}, {8}},
        {"kkkkkkkk########ffffffff........", Use::AddWhole, {}, {8, 16}},
        {"########kkk", Use::AddWhole, {}, {0}},
        {"kkkkkkkk###", Use::AddWhole, {}, {3}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> row = RowOf(c.pattern);
        AlphaSteps steps(row.data(), int(row.size()), 1, c.use);
        std::vector<int> copied;
        std::vector<int> blended;
        for (auto step : steps.Copied(0, 1, row.size()).steps) copied.push_back(step.x);
        for (auto step : steps.Blended(0, 1, row.size()).steps) blended.push_back(step.x);
        EXPECT_EQ(copied, c.copied) << c.pattern << " use " << int(c.use);
        EXPECT_EQ(blended, c.blended) << c.pattern << " use " << int(c.use);
    }
}

TEST(AlphaSteps, RowRangesPickTheirStepsPlacesAndWords) {
    // Rows of two partial steps and one opaque step.
    std::vector<uint32_t> row = RowOf("++++++++########++++++++");
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 3; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
    AlphaSteps steps(pixels.data(), 24, 3, AlphaRuns::Use::Over);
    for (size_t stride : {size_t(24), size_t(100)}) {  // a stride change works the places out again
        AlphaSteps::Range blended = steps.Blended(1, 2, stride);
        ASSERT_EQ(blended.steps.size(), 4u);
        EXPECT_EQ(blended.places[0], stride);
        EXPECT_EQ(blended.places[3], 2 * stride + 16);
        EXPECT_EQ(blended.data, steps.Blended(0, 3, stride).data + 2 * AlphaSteps::WordsPerStep(AlphaRuns::Use::Over));
        AlphaSteps::Range copied = steps.Copied(2, 1, stride);
        ASSERT_EQ(copied.steps.size(), 1u);
        EXPECT_EQ(copied.places[0], 2 * stride + 8);
        EXPECT_EQ(std::vector<uint32_t>(copied.data, copied.data + 8), std::vector<uint32_t>(8, 0xFF102030u));
    }
    EXPECT_TRUE(steps.Blended(2, 2, 24).steps.empty());
    EXPECT_TRUE(steps.Blended(-1, 2, 24).steps.empty());
    EXPECT_TRUE(steps.Copied(3, 1, 24).steps.empty());
    // Places past 32 bits: no steps rather than wrong places.
    EXPECT_FALSE(steps.PlacesFit(size_t(1) << 31));
    EXPECT_TRUE(steps.Blended(0, 3, size_t(1) << 31).steps.empty());
}

class AlphaRunBlits : public Testing::EachInstructionSet {};
QORLU_FOR_EACH_INSTRUCTION_SET(AlphaRunBlits);

// A picture of rows cut into stretches of random length and kind, so that
// runs start and end everywhere against the eight-pixel steps.
std::unique_ptr<MemoryImage> RaggedSprite(int w, int h, uint32_t& seed) {
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            int length = 1 + int(next() % 20);
            uint32_t kind = next() % 3;
            for (int k = 0; k < length && x < w; ++k, ++x) {
                uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + next() % 254;
                pixels.push_back(alpha << 24 | (next() & 0xFFFFFF));
            }
        }
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

std::unique_ptr<MemoryImage> Destination(int w, int h, bool opaque, uint32_t& seed) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Not opaque: a translucent pixel now and then, among opaque ones.
        bool translucent = !opaque && (seed >> 28) < 3;
        pixels[i] = (translucent ? (seed & 0xFF000000u) : 0xFF000000u) | (seed >> 8);
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

uint32_t Expected(uint32_t s, uint32_t d, const Color& color, int mode, bool hasTrans, bool hasAlpha) {
    if (mode == DRAWMODE_NORMAL && color == Color::White) {
        if (!hasTrans) return s;  // copied as it is, alpha and all
        if (!hasAlpha) return (s >> 24) == 255 ? s : d;
    }
    return ReferenceDraw(s, d, color, mode, hasAlpha);
}

struct Placement {
    int x;
    int y;
    Rect from;
};

void ExpectEveryDrawMatchesTheFormulas(int width, int height, const std::vector<Placement>& placements) {
    const Color colors[] = {Color::White, Color(255, 128, 0), Color(90, 200, 255, 128), Color(255, 255, 255, 3)};
    struct Mode {
        bool hasTrans;
        bool hasAlpha;
    };
    const Mode imageModes[] = {{true, true}, {true, false}, {false, false}};

    uint32_t seed = 2024;
    for (int drawMode : {DRAWMODE_NORMAL, DRAWMODE_ADDITIVE})
        for (const Color& color : colors)
            for (const Mode& imageMode : imageModes)
                for (bool opaqueDest : {true, false})
                    for (const Placement& at : placements) {
                        auto src = RaggedSprite(width, height, seed);
                        if (!imageMode.hasAlpha) src->SetImageMode(imageMode.hasTrans, false);
                        auto dest = Destination(80, 12, opaqueDest, seed);
                        Graphics g(dest.get());
                        g.SetDrawMode(drawMode);
                        g.SetColor(color);
                        g.SetColorizeImages(true);
                        // The first draw blends every pixel; later ones go by runs.
                        for (int draw = 0; draw < 3; ++draw) {
                            std::vector<uint32_t> before = Testing::Pixels(*dest);
                            g.DrawImage(src.get(), at.x, at.y, at.from);
                            for (int y = 0; y < dest->height; ++y)
                                for (int x = 0; x < dest->width; ++x) {
                                    int sx = x - at.x + at.from.x;
                                    int sy = y - at.y + at.from.y;
                                    bool inside = sx >= at.from.x && sx < at.from.x + at.from.width &&
                                                  sy >= at.from.y && sy < at.from.y + at.from.height;
                                    uint32_t d = before[size_t(y * dest->width + x)];
                                    uint32_t expected = inside ? Expected(src->GetPixel(sx, sy), d, color, drawMode,
                                                                          imageMode.hasTrans, imageMode.hasAlpha)
                                                               : d;
                                    ASSERT_EQ(dest->GetPixel(x, y), expected)
                                        << std::hex << "mode " << drawMode << " colour " << color.ToPacked()
                                        << " image mode " << imageMode.hasTrans << imageMode.hasAlpha << " opaque dest "
                                        << opaqueDest << std::dec << " draw " << draw << " at " << at.x << "," << at.y
                                        << " pixel " << x << "," << y;
                                }
                        }
                    }
}

// Every picture width, placement, colour, mode and destination: a picture
// of whole steps (64) and ones whose ragged last step shares one pixel (71)
// and six (66) with the step before.
TEST_P(AlphaRunBlits, EveryDrawMatchesTheFormulas) {
    constexpr int kHeight = 9;
    for (int width : {71, 66, 64})
        ExpectEveryDrawMatchesTheFormulas(
            width, kHeight,
            {
                {0, 0, Rect(0, 0, width, kHeight)},    // whole rows
                {5, 2, Rect(3, 1, 50, 6)},             // runs cut in the middle
                {-9, -2, Rect(0, 0, width, kHeight)},  // clipped by the destination's top left
                {60, 3, Rect(0, 0, width, kHeight)},   // and by its right
                {7, 1, Rect(10, 0, 5, kHeight)},       // rows shorter than a step
                {2, 0, Rect(0, 2, width, 5)},          // whole rows, some rows cut off
            });
}

// Every pixel of dest after drawing src at (0, 0) in color, against the
// formulas applied to the pixels dest had before.
// Draws src colourised with its top left at (x, 0), cut by dest's edges.
void ExpectColourisedDraw(MemoryImage& src, MemoryImage& dest, const Color& color, const char* step,
                          int drawMode = DRAWMODE_NORMAL, int x = 0) {
    std::vector<uint32_t> before = Testing::Pixels(dest);
    Graphics g(&dest);
    g.SetColor(color);
    g.SetColorizeImages(true);
    g.SetDrawMode(drawMode);
    g.DrawImage(&src, x, 0);
    for (int y = 0; y < dest.height; ++y)
        for (int dx = 0; dx < dest.width; ++dx) {
            const int sx = dx - x;
            const uint32_t d = before[size_t(y * dest.width + dx)];
            const bool covered = sx >= 0 && sx < src.width && y < src.height;
            ASSERT_EQ(dest.GetPixel(dx, y), covered ? ReferenceDraw(src.GetPixel(sx, y), d, color, drawMode, true) : d)
                << step << " mode " << drawMode << " pixel " << dx << "," << y;
        }
}

// Draws src colourised in color, as many times in a row as make a
// colourised copy.
void DrawUntilColourised(MemoryImage& src, MemoryImage& dest, const Color& color, const char* step,
                         int drawMode = DRAWMODE_NORMAL) {
    for (int draw = 0; draw < SourceView::kTintedDrawsBeforeCopy; ++draw)
        ExpectColourisedDraw(src, dest, color, step, drawMode);
}

// Runs and colourised copies are laid out for one rule; a picture drawn by
// turns additively and normally, in one colour, must never land by the
// other rule's layout. Black and faint stretches add nothing, yet show when
// drawn normally.
TEST_P(AlphaRunBlits, PictureDrawnByTurnsInBothModes) {
    std::vector<uint32_t> row = RowOf("kkkkkkkkffffffff########++++++++........kkkkffff");
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 3; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
    MemoryImage src;
    src.SetBits(pixels.data(), int(row.size()), 3);
    uint32_t seed = 91;
    auto dest = Destination(int(row.size()), 3, true, seed);
    const Color tint(200, 255, 120);
    for (int draw = 0; draw < 6; ++draw) {
        int mode = draw % 2 ? DRAWMODE_NORMAL : DRAWMODE_ADDITIVE;
        ExpectColourisedDraw(src, *dest, Color::White, "plain", mode);
        DrawUntilColourised(src, *dest, tint, "colourised", mode);
        ExpectColourisedDraw(src, *dest, tint, "colourised again", mode);
    }
}

TEST_P(AlphaRunBlits, ColourisedCopyFollowsTheColourAndThePixels) {
    uint32_t seed = 77;
    auto src = RaggedSprite(40, 6, seed);
    auto dest = Destination(40, 6, true, seed);
    const Color red(255, 60, 60);
    const Color fading(100, 255, 100, 90);
    DrawUntilColourised(*src, *dest, red, "red");
    ExpectColourisedDraw(*src, *dest, fading, "fading once");
    ExpectColourisedDraw(*src, *dest, red, "red again");
    DrawUntilColourised(*src, *dest, fading, "fading");
    ASSERT_TRUE(src->blitCache && src->blitCache->tintedCopy);
    ASSERT_EQ(src->blitCache->tintedCopiesMade, 2);
    // Cut by the destination's edges: drawn by the copy's runs, not its steps.
    ExpectColourisedDraw(*src, *dest, fading, "cut on the left", DRAWMODE_NORMAL, -7);
    ExpectColourisedDraw(*src, *dest, fading, "cut on the right", DRAWMODE_NORMAL, 13);
    EXPECT_EQ(src->blitCache->tintedCopiesMade, 2);

    auto changed = RaggedSprite(40, 6, seed);
    src->SetBits(changed->bits.data(), 40, 6);
    for (int draw = 0; draw < 3; ++draw) ExpectColourisedDraw(*src, *dest, fading, "after the pixels changed");
}

// Particles of one size often come in twos and threes of one colour, then
// change colour: drawn so, a sprite is never colourised into a copy.
TEST_P(AlphaRunBlits, ShortRunsOfOneColourMakeNoCopy) {
    uint32_t seed = 13;
    auto src = RaggedSprite(40, 6, seed);
    auto dest = Destination(40, 6, true, seed);
    const Color colours[] = {Color(255, 60, 60), Color(255, 90, 60, 200), Color(255, 120, 60, 150)};
    for (int round = 0; round < 4; ++round)
        for (const Color& colour : colours)
            for (int draw = 0; draw + 1 < SourceView::kTintedDrawsBeforeCopy; ++draw)
                ExpectColourisedDraw(*src, *dest, colour, "a short run",
                                     round % 2 ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL);
    ASSERT_TRUE(src->blitCache);
    EXPECT_EQ(src->blitCache->tintedCopiesMade, 0);
    EXPECT_FALSE(src->blitCache->tintedCopy);
}

// A sprite with a kept colourised copy, then drawn in two colours by turns
// (a ball blinking between its colour and white): the copy stays, and the
// other colour is drawn straight, never colourised into a copy of its own.
TEST_P(AlphaRunBlits, TwoColoursByTurnsKeepTheColourisedCopy) {
    uint32_t seed = 5;
    auto src = RaggedSprite(40, 6, seed);
    auto dest = Destination(40, 6, true, seed);
    const Color red(255, 60, 60);
    const Color blue(60, 60, 255);
    DrawUntilColourised(*src, *dest, red, "kept colour");
    ASSERT_TRUE(src->blitCache && src->blitCache->tintedCopy);
    ASSERT_EQ(src->blitCache->tintedCopiesMade, 1);
    for (int draw = 0; draw < 12; ++draw)
        ExpectColourisedDraw(*src, *dest, draw % 2 ? red : blue, draw % 2 ? "red by turns" : "blue by turns");
    EXPECT_EQ(src->blitCache->tintedCopiesMade, 1);
}

TEST_P(AlphaRunBlits, PalettisedPictureDrawsAsItsPixels) {
    auto plain = Testing::ImageFromRows({{0x00000000, 0x80FF0000, 0xFF00FF00, 0xFF00FF00, 0x400000FF, 0x00000000},
                                         {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0x80FF0000}});
    MemoryImage palettised(*plain);
    ASSERT_TRUE(palettised.Palletize());
    auto a = Testing::SolidImage(6, 2, 0xFF336699);
    auto b = Testing::SolidImage(6, 2, 0xFF336699);
    Graphics ga(a.get());
    Graphics gb(b.get());
    for (int draw = 0; draw < 3; ++draw) {
        ga.DrawImage(plain.get(), 0, 0);
        gb.DrawImage(&palettised, 0, 0);
        EXPECT_EQ(Testing::Pixels(*a), Testing::Pixels(*b)) << "draw " << draw;
    }
    EXPECT_TRUE(palettised.IsPalettized());
}

TEST_P(AlphaRunBlits, PixelsResizedWithoutBitsChangedAreNotReadByOldRuns) {
    auto src = Testing::ImageFromRows({{0xFF0000FF, 0x00000000, 0x00000000, 0x00000000}});
    auto dest = Testing::SolidImage(8, 1, 0xFF000000);
    Graphics g(dest.get());
    g.DrawImage(src.get(), 0, 0);
    g.DrawImage(src.get(), 0, 0);
    ASSERT_TRUE(src->blitCache && src->blitCache->runs[size_t(AlphaRuns::Use::Over)]);
    // Replaced behind the image's back: the runs no longer fit its size.
    src->bits.assign(8, 0xFF00FF00u);
    src->width = 8;
    g.DrawImage(src.get(), 0, 0);
    EXPECT_EQ(Testing::Pixels(*dest), std::vector<uint32_t>(8, 0xFF00FF00u));
}

}  // namespace
}  // namespace Qorlu
