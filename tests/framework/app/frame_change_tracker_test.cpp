// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_change_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

// The image comes back filled with one colour, so any pixel poked afterwards is the only
// difference.
MemoryImage Frame(int width, int height, uint32_t colour) {
    MemoryImage image;
    image.Create(width, height);
    std::fill_n(image.GetBits(), width * height, colour);
    return image;
}

// Writes a pixel directly at the row-major index y*width+x. The tracker must find the change by
// comparing pixels.
void Poke(MemoryImage& image, int x, int y, uint32_t colour) { image.GetBits()[y * image.width + x] = colour; }

// The first Note, a Note with a new size, and the first Note after Forget each return the whole
// frame. A repeated identical frame returns nothing.
TEST(FrameChangeTracker, FirstFrameAResizeAndForgetAreChangedEverywhere) {
    FrameChangeTracker tracker;
    MemoryImage frame = Frame(100, 70, 0xFF102030u);
    EXPECT_EQ(tracker.Note(frame), std::vector<Rect>{Rect(0, 0, 100, 70)});
    EXPECT_TRUE(tracker.Note(frame).empty());

    MemoryImage other = Frame(60, 70, 0xFF102030u);
    EXPECT_EQ(tracker.Note(other), std::vector<Rect>{Rect(0, 0, 60, 70)});

    tracker.Forget();
    EXPECT_EQ(tracker.Note(other), std::vector<Rect>{Rect(0, 0, 60, 70)});
    EXPECT_TRUE(tracker.Note(other).empty());
}

// Changes are reported per 32x32 tile. Tiles are joined sideways within one 32-pixel band, but
// never across bands or across an unchanged tile.
TEST(FrameChangeTracker, ChangedPixelsGiveTheirTilesJoinedAlongEachBand) {
    const struct {
        const char* what;
        std::vector<Point> pixels;
        std::vector<Rect> changes;
    } cases[] = {
        {"first pixel", {{0, 0}}, {Rect(0, 0, 32, 32)}},
        {"last pixel, clipped tile", {{99, 69}}, {Rect(96, 64, 4, 6)}},
        {"neighbouring tiles join", {{31, 40}, {32, 33}}, {Rect(0, 32, 64, 32)}},
        {"a gap keeps them apart", {{5, 5}, {70, 5}}, {Rect(0, 0, 32, 32), Rect(64, 0, 32, 32)}},
        {"bands stay apart", {{40, 10}, {40, 40}}, {Rect(32, 0, 32, 32), Rect(32, 32, 32, 32)}},
    };
    for (const auto& c : cases) {
        FrameChangeTracker tracker;
        MemoryImage frame = Frame(100, 70, 0xFF000000u);
        tracker.Note(frame);
        for (const Point& p : c.pixels) Poke(frame, p.x, p.y, 0xFFFFFFFFu);
        EXPECT_EQ(tracker.Note(frame), c.changes) << c.what;
        // The changed frame is what the next one is compared with.
        EXPECT_TRUE(tracker.Note(frame).empty()) << c.what;
        // Restoring the first pixel changes back one tile, or one joined run where several tiles
        // changed, so exactly one rectangle comes back.
        Poke(frame, c.pixels[0].x, c.pixels[0].y, 0xFF000000u);
        EXPECT_EQ(tracker.Note(frame).size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace Qorlu
