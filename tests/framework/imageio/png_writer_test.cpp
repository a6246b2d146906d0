// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/imageio/png_writer.h"

#include <gtest/gtest.h>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_decoders.h"
#include "magick.h"

namespace Qorlu {
namespace {

using Testing::TempFolder;

// Every alpha value, and colours that differ in each channel.
ImageData Sample() {
    ImageData image;
    image.width = 29;
    image.height = 17;
    for (int i = 0; i < image.width * image.height; ++i)
        image.bits.push_back((uint32_t(i * 7) & 0xFF) << 24 | uint32_t(i * 2654435761u) >> 8);
    return image;
}

std::vector<std::string> ChunkTypes(const std::vector<uint8_t>& png) {
    std::vector<std::string> types;
    // Starts after the 8-byte signature and stops when fewer than 8 bytes remain for a chunk's
    // length and type.
    for (size_t at = 8; at + 8 <= png.size();) {
        // The length is a 4-byte big-endian count of data bytes.
        size_t length = (size_t(png[at]) << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        types.emplace_back(reinterpret_cast<const char*>(&png[at + 4]), 4);
        // Length and type take 8 bytes and the CRC 4 more, hence 12 plus the data length.
        at += 12 + length;
    }
    return types;
}

TEST(PngWriterTest, RoundTripsThroughOurDecoderAndImageMagick) {
    ImageData sample = Sample();
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(sample.bits.data(), sample.width, sample.height, png));

    auto decoded = DecodePng(png.data(), png.size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, sample.width);
    // Exact equality, including the colour of the pixels whose alpha is 0, such as pixels 0 and
    // 256.
    EXPECT_EQ(decoded->bits, sample.bits);

    TempFolder folder;
    Testing::WriteFile(folder / "out.png", png);
    // ImageMagick does not keep the colour of fully transparent pixels.
    EXPECT_EQ(Testing::CompareImages(Testing::MagickDecode(folder / "out.png"), sample).largest, 0);
}

TEST(PngWriterTest, SamePixelsGiveTheSameBytesWithoutATimeStamp) {
    ImageData sample = Sample();
    std::vector<uint8_t> first, second;
    ASSERT_TRUE(EncodePng(sample.bits.data(), sample.width, sample.height, first));
    ASSERT_TRUE(EncodePng(sample.bits.data(), sample.width, sample.height, second));
    EXPECT_EQ(first, second);
    // Exactly three chunks, so no time or text chunk can make two encodes differ.
    EXPECT_EQ(ChunkTypes(first), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(PngWriterTest, RefusesSizesNoDecoderWouldRead) {
    uint32_t pixel = 0;
    // The output starts non-empty, so each failure is seen to clear it.
    std::vector<uint8_t> png{1, 2, 3};
    // Zero and negative sizes, and a width of 100000.
    const std::pair<int, int> sizes[] = {{0, 1}, {1, 0}, {-1, 1}, {100000, 1}};
    for (auto [width, height] : sizes) {
        EXPECT_FALSE(EncodePng(&pixel, width, height, png)) << width << "x" << height;
        EXPECT_TRUE(png.empty());
    }
    // Null pixels are refused as well.
    EXPECT_FALSE(EncodePng(nullptr, 1, 1, png));
}

TEST(PngWriterTest, WritesAMemoryImageToAFile) {
    ImageData sample = Sample();
    MemoryImage image;
    image.SetBits(sample.bits.data(), sample.width, sample.height);
    TempFolder folder;
    ASSERT_TRUE(WritePng(folder / "shot.png", image));
    std::vector<uint8_t> written = Testing::ReadFile(folder / "shot.png");
    auto decoded = DecodePng(written.data(), written.size());
    ASSERT_NE(decoded, nullptr);
    // Going through MemoryImage keeps every pixel, alpha included.
    EXPECT_EQ(decoded->bits, sample.bits);
}

TEST(PngWriterTest, FailureLeavesTheOldFile) {
    TempFolder folder;
    Testing::WriteFile(folder / "keep.png", {'o', 'l', 'd'});
    uint32_t pixel = 0xFF00FF00;
    // A 0x0 size fails, and the existing file's contents stay as they were.
    EXPECT_FALSE(WritePng(folder / "keep.png", &pixel, 0, 0));
    EXPECT_EQ(Testing::ReadFile(folder / "keep.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // A path in a folder that does not exist fails.
    EXPECT_FALSE(WritePng(folder / "no/such/folder.png", &pixel, 1, 1));
}

}  // namespace
}  // namespace Qorlu
