// SPDX-License-Identifier: GPL-3.0-or-later
// Our decoders against ImageMagick on files ImageMagick wrote: exact for the
// lossless formats, a small tolerance for JPEG (IDCT rounding may differ).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/imageio/image_decoders.h"
#include "magick.h"

namespace Qorlu {
namespace {

using Testing::TempFolder;
using Decoder = std::unique_ptr<ImageData> (*)(const uint8_t*, size_t);

struct MagickCase {
    const char* name;
    // Fed to convert through the shell; "-seed" fixes the plasma noise so every run writes the
    // same picture.
    const char* arguments;  // ImageMagick arguments making the picture
    // A prefix such as "PNG8:" or "GIF87:" forces the encoding variant; without one, the extension
    // and any -define in the arguments decide.
    const char* output;     // file name, with ImageMagick's format prefix if needed
    // Called on the raw file bytes; a null result counts as failure.
    Decoder decode;
    // Largest allowed per-channel difference: 0 for PNG, GIF and TGA, 2 for JPEG.
    int tolerance;
};

// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const MagickCase& c, std::ostream* os) { *os << c.name; }

const MagickCase kMagickCases[] = {
    {"PngRgb", "-size 37x23 gradient:red-blue", "PNG24:rgb.png", DecodePng, 0},
    {"PngRgbaNoise", "-seed 7 -size 41x29 plasma: -alpha set -channel A -fx 'i/w' +channel", "PNG32:rgba.png",
     DecodePng, 0},
    {"PngPaletteWithTransparency", "rose: -colors 12 -fuzz 1% -transparent '#33332D'", "PNG8:palette.png", DecodePng,
     0},
    {"PngGrey8", "-size 37x23 gradient: -define png:color-type=0 -depth 8", "grey8.png", DecodePng, 0},
    {"PngGrey2", "-size 19x7 gradient: -define png:color-type=0 -define png:bit-depth=2", "grey2.png", DecodePng, 0},
    {"PngGreyAlpha8", "-size 37x23 gradient:white-black -alpha copy -define png:color-type=4 -depth 8",
     "greyalpha8.png", DecodePng, 0},
    {"PngGreyAlpha16", "-size 37x23 gradient:white-black -alpha copy -define png:color-type=4 -depth 16",
     "greyalpha16.png", DecodePng, 0},
    {"PngRgb16", "-seed 3 -size 33x21 plasma: -depth 16", "PNG48:rgb16.png", DecodePng, 0},
    {"PngRgba16", "rose: -alpha set -channel A -fx 'j/h' +channel -depth 16", "PNG64:rgba16.png", DecodePng, 0},
    {"PngInterlaced", "rose: -interlace PNG", "PNG24:interlaced.png", DecodePng, 0},
    {"PngInterlacedPalette", "rose: -colors 7 -interlace PNG", "PNG8:interlaced8.png", DecodePng, 0},

    {"JpegRgb", "rose: -quality 90", "rgb.jpg", DecodeJpeg, 2},
    {"JpegGrey", "rose: -colorspace gray -quality 85", "grey.jpg", DecodeJpeg, 2},
    {"JpegProgressive", "-seed 3 -size 48x40 plasma: -interlace JPEG", "progressive.jpg", DecodeJpeg, 2},
    {"JpegSubsampledOddSize", "-seed 5 -size 37x23 plasma: -sampling-factor 2x2", "subsampled.jpg", DecodeJpeg, 2},

    {"Gif87", "rose: -colors 64", "GIF87:old.gif", DecodeGif, 0},
    {"Gif89Transparent", "rose: -fuzz 15% -transparent '#DD3630'", "GIF:transparent.gif", DecodeGif, 0},
    {"GifInterlaced", "rose: -colors 50 -interlace GIF", "GIF:interlaced.gif", DecodeGif, 0},
    {"GifFrameOnLargerScreen", "rose: -colors 16 -page 90x60+5+3", "GIF:offset.gif", DecodeGif, 0},
    {"GifFirstFrameOnly", "rose: \\( -size 3x2 xc:red \\) -colors 32", "GIF:two.gif", DecodeGif, 0},
    {"GifFullCodeTable", "-seed 11 -size 160x120 plasma:", "GIF:noise.gif", DecodeGif, 0},

    {"TgaTrueColor", "rose:", "TGA:rgb.tga", DecodeTga, 0},
    {"TgaTrueColorRle", "rose: -compress RLE", "TGA:rle.tga", DecodeTga, 0},
    {"TgaAlphaTopDown", "rose: -alpha set -channel A -fx 'i/w' +channel -orient TopLeft", "TGA:alpha.tga", DecodeTga,
     0},
    {"TgaAlphaRle", "-seed 2 -size 30x20 plasma: -alpha set -channel A -fx 'j/h' +channel -compress RLE",
     "TGA:alpharle.tga", DecodeTga, 0},
    {"TgaGrey", "rose: -colorspace gray", "TGA:grey.tga", DecodeTga, 0},
    {"TgaGreyRle", "rose: -colorspace gray -compress RLE", "TGA:greyrle.tga", DecodeTga, 0},
    {"TgaColorMapped", "rose: -type Palette", "TGA:mapped.tga", DecodeTga, 0},
    {"TgaColorMappedRle", "rose: -type Palette -compress RLE", "TGA:mappedrle.tga", DecodeTga, 0},
};

class MagickDecodeTest : public testing::TestWithParam<MagickCase> {
protected:
    // One folder serves the whole suite; every case has its own file name, and both tests of a
    // case rewrite the same file.
    static void SetUpTestSuite() { folder = new TempFolder; }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    // Writes the case's picture; returns its path (without format prefix).
    static std::string Make(const MagickCase& c, const std::string& moreArguments = "") {
        std::string output = c.output;
        // "PNG24:rgb.png" splits into prefix "PNG24:" and file "rgb.png"; "grey8.png" has no colon
        // and gets an empty prefix.
        size_t colon = output.find(':');
        std::string fileName = colon == std::string::npos ? output : output.substr(colon + 1);
        std::string prefix = colon == std::string::npos ? "" : output.substr(0, colon + 1);
        std::string path = *folder / fileName;
        // EXPECT rather than ASSERT, so a path is still returned; a failed convert then shows up
        // as the empty file the callers check for.
        EXPECT_TRUE(Testing::Convert(c.arguments + moreArguments + " '" + prefix + path + "'")) << c.arguments;
        return path;
    }

    static TempFolder* folder;
};

// The suite's shared folder, set only between SetUpTestSuite and TearDownTestSuite.
TempFolder* MagickDecodeTest::folder = nullptr;

TEST_P(MagickDecodeTest, MatchesImageMagick) {
    const MagickCase& c = GetParam();
    std::string path = Make(c);
    std::vector<uint8_t> bytes = Testing::ReadFile(path);
    ASSERT_FALSE(bytes.empty());
    ImageData expected = Testing::MagickDecode(path);
    // Width 0 is how MagickDecode reports failure.
    ASSERT_GT(expected.width, 0) << "ImageMagick could not read back " << path;

    auto decoded = c.decode(bytes.data(), bytes.size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, expected.width);
    EXPECT_EQ(decoded->height, expected.height);
    Testing::Difference difference = Testing::CompareImages(*decoded, expected);
    // Checked apart from the tolerance because a size mismatch gives -1, which would otherwise
    // pass the bound below.
    EXPECT_GE(difference.largest, 0);
    EXPECT_LE(difference.largest, c.tolerance) << difference;
}

// A file cut anywhere in its first nine tenths, and before its last 16 bytes
// (end markers), lacks pixels (metadata, which could fill the tail, is
// stripped; a second GIF frame is tiny): the result must be null, not a partial
// or grey-padded picture, and nothing may be read past the cut, which the
// sanitizer build checks.
TEST_P(MagickDecodeTest, TruncatedFileYieldsNothing) {
    const MagickCase& c = GetParam();
    // " -strip" is appended to the case's arguments, removing the metadata that could otherwise
    // fill the cut tail.
    std::vector<uint8_t> bytes = Testing::ReadFile(Make(c, " -strip"));
    ASSERT_FALSE(bytes.empty());
    // A 1000-byte file is cut at most up to min(900, 984) = 900 bytes; a 100-byte file up to
    // min(90, 84) = 84.
    const size_t limit = std::min(bytes.size() * 9 / 10, bytes.size() - 16);
    // Every length below 64 is tried; after that the step grows as 1 + length/64, so at 640 it is
    // 11, which keeps large files quick.
    for (size_t length = 0; length < limit; length += 1 + length / 64) {
        // Copying into a vector of exactly the cut size lets the sanitizer catch any read past the
        // cut.
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + length);
        EXPECT_EQ(c.decode(cut.data(), cut.size()), nullptr) << "cut at " << length << " of " << bytes.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MagickDecodeTest, testing::ValuesIn(kMagickCases),
                         [](const testing::TestParamInfo<MagickCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Qorlu
