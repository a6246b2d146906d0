// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/shared_image_cache.h"

#include <gtest/gtest.h>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

class SharedImageCacheTest : public ::testing::Test {
protected:
    // The loader counts its calls, returns null for any name containing "missing", and otherwise
    // returns a 2x2 image tagged with the name.
    SharedImageCache cache{[this](const std::string& name) -> std::unique_ptr<MemoryImage> {
        ++loads;
        if (name.find("missing") != std::string::npos) return nullptr;
        auto image = std::make_unique<MemoryImage>();
        image->Create(2, 2);
        image->filePath = name;
        return image;
    }};
    int loads = 0;
};

TEST_F(SharedImageCacheTest, OneEntryPerNameWhateverItsCase) {
    bool isNew = false;
    // `isNew` reports whether this call created the entry.
    SharedImageRef a = cache.Get("images/ball", "", &isNew);
    EXPECT_TRUE(isNew);
    // Names are matched without regard to case, so this returns the same image without loading it
    // again.
    SharedImageRef b = cache.Get("IMAGES/Ball", "", &isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(loads, 1);

    SharedImageRef other = cache.Get("images/ball", "red", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_NE(other.Get(), a.Get());
    // The variant and the name do not run together.
    SharedImageRef split = cache.Get("images/bal", "lred", &isNew);
    EXPECT_TRUE(isNew);
    // There are three entries: ball, ball with "red", and bal with "lred".
    EXPECT_EQ(cache.Count(), 3u);
}

TEST_F(SharedImageCacheTest, EntryGoesWithItsLastReference) {
    SharedImageRef first = cache.Get("images/ball", "");
    {
        SharedImageRef copy = first;
        SharedImageRef moved = std::move(copy);
        SharedImageRef assigned;
        assigned = moved;
        assigned = assigned;  // self-assignment must not drop the count
        EXPECT_EQ(cache.Count(), 1u);
    }
    EXPECT_EQ(cache.Count(), 1u);
    // Releasing the last reference removes the entry and leaves `first` empty.
    first.Release();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_FALSE(first);

    bool isNew = false;
    // The entry was gone, so the loader runs a second time.
    SharedImageRef again = cache.Get("images/ball", "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(loads, 2);
}

TEST_F(SharedImageCacheTest, BangNamesAreEmptyImagesAndFailuresLeaveNoEntry) {
    bool isNew = false;
    // A name starting with '!' gives an image of width 0, and the loader is never called.
    SharedImageRef blank = cache.Get("!scratch", "", &isNew);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(blank->width, 0);
    EXPECT_EQ(loads, 0);

    // A failed load returns an empty reference and sets `isNew` to false; the only entry is still
    // the blank image.
    SharedImageRef missing = cache.Get("images/missing", "", &isNew);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(cache.Count(), 1u);
}

}  // namespace
}  // namespace Qorlu
