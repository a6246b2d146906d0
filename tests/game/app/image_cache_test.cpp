// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>
#include <filesystem>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/imageio/png_writer.h"
#include "game/app/image_cache.h"

namespace Qorlu {
namespace {

std::unique_ptr<MemoryImage> Picture(uint32_t pixel) {
    auto image = std::make_unique<MemoryImage>();
    const uint32_t pixels[2] = {pixel, pixel};
    image->SetBits(pixels, 2, 1);
    image->purgeBits = true;
    return image;
}

TEST(ImageCacheTest, LoadsOnceAndRetriesMisses) {
    std::map<std::string, int> loads;
    ImageCache cache([&](const std::string& path) -> std::unique_ptr<MemoryImage> {
        ++loads[path];
        return path == "missing" ? nullptr : Picture(0xFF102030);
    });
    MemoryImage* first = cache.Get("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get("a"), first);
    EXPECT_FALSE(first->purgeBits);
    EXPECT_EQ(cache.Get("missing"), nullptr);
    EXPECT_EQ(cache.Get("missing"), nullptr);
    EXPECT_EQ(loads["a"], 1);
    EXPECT_EQ(loads["missing"], 2);
    EXPECT_EQ(cache.Count(), 1u);
}

// One picture asked for under either separator, or held by a font, is one
// load and one decoded copy.
TEST(ImageCacheTest, OnePictureUnderBothSeparatorsAndSharedHolders) {
    std::map<std::string, int> loads;
    ImageCache cache([&](const std::string& path) -> std::unique_ptr<MemoryImage> {
        ++loads[path];
        return Picture(0xFF102030);
    });
    MemoryImage* picture = cache.Get("fonts/face");
    std::shared_ptr<MemoryImage> held = cache.Share("fonts\\face");
    std::shared_ptr<MemoryImage> again = cache.Share("fonts/face");
    EXPECT_EQ(held.get(), picture);
    EXPECT_EQ(again.get(), picture);
    EXPECT_EQ(cache.Get("fonts\\face"), picture);
    EXPECT_EQ(loads.size() + size_t(loads.begin()->second), 2u) << "one load in all";
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Share("fonts/other").get(), cache.Get("fonts/other"));
    EXPECT_NE(cache.Get("fonts/other"), picture);

    // A holder keeps the picture when the cache lets go of everything.
    cache.Clear();
    EXPECT_EQ(held->GetBits()[1], 0xFF102030u);
}

TEST(ImageCacheTest, GrayCopiesAreSeparateAndUseLuminance) {
    ImageCache cache([](const std::string&) { return Picture(0x80C86432); });  // alpha 128, R 200 G 100 B 50
    MemoryImage* colour = cache.Get("p");
    MemoryImage* grey = cache.GetGray("p");
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(colour, grey);
    EXPECT_EQ(colour->GetBits()[0], 0x80C86432u);
    // trunc(0.3 * 200 + 0.59 * 100 + 0.11 * 50) = 124
    EXPECT_EQ(grey->GetBits()[0], 0x807C7C7Cu);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.GrayCount(), 1u);
}

TEST(ImageCacheTest, GrayValuesOfPureColours) {
    const struct {
        uint32_t pixel;
        uint32_t grey;
    } cases[] = {
        {0xFFFF0000, 0xFF4C4C4C},  // 76.5
        {0xFF00FF00, 0xFF969696},  // 150.45
        {0xFF0000FF, 0xFF1C1C1C},  // 28.05
        {0x00000000, 0x00000000},
    };
    for (const auto& c : cases) {
        auto image = Picture(c.pixel);
        MakeGray(*image);
        EXPECT_EQ(image->GetBits()[0], c.grey) << std::hex << c.pixel;
    }
}

// The loading thread and the main thread ask for overlapping pictures at
// once: each path is loaded once and both see the same image.
TEST(ImageCacheTest, TwoThreadsShareOneLoadPerPath) {
    std::mutex loadsMutex;
    std::map<std::string, int> loads;
    ImageCache cache([&](const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(loadsMutex);
            ++loads[path];
        }
        std::this_thread::yield();
        return Picture(0xFF000000u | uint32_t(path.size()));
    });
    constexpr int kPaths = 300;
    std::vector<MemoryImage*> seen[2];
    std::atomic<bool> go{false};
    auto worker = [&](int which) {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kPaths; ++i) {
            const int n = which == 0 ? i : kPaths - 1 - i;
            seen[which].push_back(cache.Get("images/p" + std::to_string(n)));
            cache.GetGray("images/p" + std::to_string(n % 7));
        }
    };
    std::thread a(worker, 0), b(worker, 1);
    go = true;
    a.join();
    b.join();

    EXPECT_EQ(cache.Count(), size_t(kPaths));
    EXPECT_EQ(cache.GrayCount(), 7u);
    for (int i = 0; i < kPaths; ++i) {
        EXPECT_EQ(seen[0][i], seen[1][kPaths - 1 - i]) << i;
        EXPECT_NE(seen[0][i], nullptr);
    }
    for (const auto& [path, count] : loads) EXPECT_LE(count, 2) << path;  // one colour load, at most one grey load
    EXPECT_EQ(loads["images/p100"], 1);
}

// Three 64 x 64 half-transparent pictures in files, each of its own
// colour, and a budget that holds two of them.
class PictureBudget : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("qorlu-image-budget-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        for (int i = 0; i < 3; ++i) {
            std::vector<uint32_t> pixels(64 * 64, 0x80000000u | uint32_t(40 * (i + 1)) << 8 | uint32_t(i));
            ASSERT_TRUE(WritePng(Path(i) + ".png", pixels.data(), 64, 64));
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(int i) const { return (dir / ("picture_" + std::to_string(i))).string(); }

    static constexpr size_t kPictureBytes = 64 * 64 * 4;
    std::filesystem::path dir;
    ImageCache cache{[](const std::string& path) { return LoadImageFile(path); }, 2 * kPictureBytes};
};

TEST_F(PictureBudget, PreloadingKeepsPixelsOnlyWithinTheBudgetAndUseDecodesThemAgain) {
    for (int i = 0; i < 3; ++i) cache.Preload(Path(i));
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.HeldBytes(), 2 * kPictureBytes);

    MemoryImage* last = cache.Get(Path(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->width, 64);
    ASSERT_EQ(last->bits.size(), 64u * 64u) << "asked for: decoded again";
    EXPECT_EQ(last->bits[100], 0x80007802u);
}

TEST_F(PictureBudget, TrimLetsGoOfTheLongestUndrawnAndKeepsWhatWasDrawn) {
    std::vector<MemoryImage*> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(cache.Get(Path(i)));
    MemoryImage screen;
    screen.Create(64, 64);
    Graphics g(&screen);
    cache.Trim(1000);  // all three just taken: none is let go yet
    EXPECT_EQ(cache.HeldBytes(), 3 * kPictureBytes);

    // Picture 0 is drawn now and then; 1 and 2 not since the start.
    uint64_t now = 1000;
    for (int second = 0; second < 12; ++second) {
        g.DrawImage(pictures[0], 0, 0);
        g.DrawImage(pictures[0], 0, 0);  // twice: runs are made for it
        now += 1000;
        cache.Trim(now);
    }
    EXPECT_FALSE(pictures[0]->bits.empty()) << "drawn in the last seconds";
    EXPECT_NE(pictures[0]->blitCache, nullptr) << "drawn recently: its runs stay";
    EXPECT_EQ(int(pictures[1]->bits.empty()) + int(pictures[2]->bits.empty()), 1);
    EXPECT_LE(cache.HeldBytes(), 2 * kPictureBytes);

    // A picture let go draws as before: its pixels come back on the draw.
    const int droppedIndex = pictures[1]->bits.empty() ? 1 : 2;
    g.DrawImage(pictures[size_t(droppedIndex)], 0, 0);
    EXPECT_EQ(pictures[size_t(droppedIndex)]->bits, LoadImageFile(Path(droppedIndex))->bits);

    // Undrawn for long enough, even a kept picture loses what blits derived.
    cache.Trim(now + ImageCache::kKeepDerivedMs + 1000);
    EXPECT_EQ(pictures[0]->blitCache, nullptr);
}

// A picture let go and asked for again (a board being built) keeps its
// pixels until it has had its chance to be drawn, whatever the budget.
TEST_F(PictureBudget, PixelsDecodedAgainOnRequestOutliveTheNextTrim) {
    std::vector<MemoryImage*> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(cache.Get(Path(i)));
    uint64_t now = 0;
    for (int second = 0; second < 5; ++second) cache.Trim(now += 1000);
    ASSERT_EQ(cache.HeldBytes(), 2 * kPictureBytes);
    const size_t dropped = pictures[0]->bits.empty() ? 0 : pictures[1]->bits.empty() ? 1 : 2;
    ASSERT_TRUE(pictures[dropped]->bits.empty());

    // The other two are drawn once, later than the dropped one ever was.
    MemoryImage screen;
    screen.Create(64, 64);
    Graphics g(&screen);
    for (size_t i = 0; i < 3; ++i)
        if (i != dropped) g.DrawImage(pictures[i], 0, 0);
    for (int second = 0; second < 4; ++second) cache.Trim(now += 1000);

    ASSERT_EQ(cache.Get(Path(int(dropped))), pictures[dropped]);
    cache.Trim(now += 1000);
    EXPECT_FALSE(pictures[dropped]->bits.empty()) << "asked for a second ago, not drawn yet";
    EXPECT_LE(cache.HeldBytes(), 2 * kPictureBytes) << "another one went instead";
}

TEST_F(PictureBudget, GreyCopiesAreNeverLetGo) {
    MemoryImage* grey = cache.GetGray(Path(0));
    ASSERT_NE(grey, nullptr);
    for (int i = 0; i < 3; ++i) cache.Get(Path(i));
    cache.Trim(100000);
    ASSERT_FALSE(grey->bits.empty()) << "its pixels are not the file's";
}

}  // namespace
}  // namespace Qorlu
