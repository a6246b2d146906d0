// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made files for what ImageMagick does not write (uncommon origins,
// 16-bit TGA, odd GIF layouts) and forged headers that must be refused
// before any large allocation.

#include <gtest/gtest.h>
#include <zlib.h>

#include "framework/imageio/image_decoders.h"
#include "magick.h"

namespace Qorlu {
namespace {

using Bytes = std::vector<uint8_t>;
using Decoder = std::unique_ptr<ImageData> (*)(const uint8_t*, size_t);

// Low byte first, as TGA and GIF headers store them; only the low 16 bits are kept, so 20000 gives
// 0x20 0x4E.
void Append16(Bytes& out, int value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// The 18-byte TGA header: no image id, map type, image type, first map entry, map length, map
// entry bits, x and y origin, width, height, bits per pixel, descriptor.
Bytes TgaHeader(int mapType, int imageType, int mapFirst, int mapLength, int mapBits, int width, int height,
                int pixelBits, int descriptor) {
    Bytes h = {0, uint8_t(mapType), uint8_t(imageType)};
    Append16(h, mapFirst);
    Append16(h, mapLength);
    h.push_back(uint8_t(mapBits));
    // x and y origin, always zero here.
    Append16(h, 0);
    Append16(h, 0);
    Append16(h, width);
    Append16(h, height);
    h.push_back(uint8_t(pixelBits));
    h.push_back(uint8_t(descriptor));
    return h;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A GIF with min code size 8, coded as literals only, with a clear code
// often enough that every code stays 9 bits wide. Palette sizes are powers
// of two.
struct GifSpec {
    // Fields in the order the case initialisers list them: screen, global palette, transparent
    // index, frame position and size, local palette, interlace flag, indices.
    int screenWidth, screenHeight;
    std::vector<uint32_t> globalPalette;  // empty: none
    int transparentIndex = -1;            // -1: no graphic control extension
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint32_t> localPalette;
    bool interlaced = false;
    Bytes indices;  // in stored order
};

// The GIF packed byte: 0x80 marks a table, and the low three bits hold the smallest n with 2 << n
// at least the size, so 2 entries give 0, 4 give 1 and 8 give 2.
uint8_t PaletteFlags(const std::vector<uint32_t>& palette) {
    if (palette.empty()) return 0;
    int bits = 0;
    while ((2u << bits) < palette.size()) ++bits;
    return uint8_t(0x80 | bits);
}

// Writes red, green, blue from each 0xAARRGGBB entry; alpha is dropped.
void AppendPalette(Bytes& out, const std::vector<uint32_t>& palette) {
    for (uint32_t c : palette) {
        out.push_back(uint8_t(c >> 16));
        out.push_back(uint8_t(c >> 8));
        out.push_back(uint8_t(c));
    }
}

// Codes of 9 bits, packed from the lowest bit.
Bytes PackCodes(const std::vector<int>& codes) {
    // Each code takes the next 9 bits from the lowest bit up. For example codes 256 and 1 give
    // bytes 00 03 00: bit 8 of 256 and bit 0 of 1 fill the low two bits of the second byte.
    Bytes packed;
    uint32_t buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= uint32_t(code) << bits;
        for (bits += 9; bits >= 8; bits -= 8, buffer >>= 8) packed.push_back(uint8_t(buffer));
    }
    // The last bits left over go out as one partly filled byte.
    if (bits > 0) packed.push_back(uint8_t(buffer));
    return packed;
}

// With a minimum code size of 8, clear is 256, end is 257, and the first defined code is 258.
constexpr int kClear = 256, kEnd = 257;

// Each index is sent as a literal. A clear comes before every 200th literal, so at most 199
// entries are defined after each clear (258..456), and the next code never reaches 512, where
// codes would widen to 10 bits.
Bytes LzwLiterals(const Bytes& indices) {
    std::vector<int> codes;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % 200 == 0) codes.push_back(kClear);
        codes.push_back(indices[i]);
    }
    codes.push_back(kEnd);
    return PackCodes(codes);
}

// GIF data sub-blocks: each is a length byte of at most 255 and then its bytes, and a zero length
// ends the run. 300 bytes become blocks of 255 and 45 and then 0; empty data gives just the 0.
Bytes SubBlocks(const Bytes& data) {
    Bytes out;
    for (size_t at = 0; at < data.size(); at += 255) {
        size_t n = std::min<size_t>(255, data.size() - at);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + at, data.begin() + at + n);
    }
    out.push_back(0);
    return out;
}

Bytes MakeGif(const GifSpec& s, const Bytes& lzw) {
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Append16(out, s.screenWidth);
    Append16(out, s.screenHeight);
    out.push_back(PaletteFlags(s.globalPalette));
    // Background colour index and aspect ratio, both 0.
    out.push_back(0);
    out.push_back(0);
    AppendPalette(out, s.globalPalette);
    // Graphic control extension: introducer 0x21 0xF9, 4 bytes of data, flags 1 (transparency on),
    // no delay, the transparent index, then the block terminator.
    if (s.transparentIndex >= 0) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, uint8_t(s.transparentIndex), 0});
    out.push_back(0x2C);
    Append16(out, s.left);
    Append16(out, s.top);
    Append16(out, s.width);
    Append16(out, s.height);
    // Local table flags, with 0x40 added for interlaced rows.
    out.push_back(uint8_t(PaletteFlags(s.localPalette) | (s.interlaced ? 0x40 : 0)));
    AppendPalette(out, s.localPalette);
    // LZW minimum code size 8, the width PackCodes assumes.
    out.push_back(8);
    out = Concat(out, SubBlocks(lzw));
    // 0x3B ends the file.
    out.push_back(0x3B);
    return out;
}

// Codes the spec's indices as literals; the two-argument form takes a hand-made code stream and
// ignores indices.
Bytes MakeGif(const GifSpec& s) { return MakeGif(s, LzwLiterals(s.indices)); }

// Pads the palette with zero entries to a power of two, at least 2: 1 colour gives 2 entries, 3
// give 4, 5 give 8.
std::vector<uint32_t> Palette(std::initializer_list<uint32_t> colors) {
    std::vector<uint32_t> palette(colors);
    size_t size = 2;
    while (size < palette.size()) size *= 2;
    palette.resize(size, 0);
    return palette;
}

// A PNG chunk: the data length in 4 big-endian bytes, then the type and data, then zlib's CRC-32
// of the type and data, big-endian.
void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
    const uint32_t length = uint32_t(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(length >> shift));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(crc >> shift));
}

// An 8-bit RGBA PNG of the given size whose image data is one zero row.
Bytes MakePng(uint32_t width, uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(uint8_t(v >> shift));
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods 0.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    AppendChunk(png, "IHDR", ihdr);
    // 17 zero bytes: a filter byte and 16 pixel bytes, one row of four RGBA pixels.
    Bytes raw(1 + 4 * 4, 0);
    Bytes compressed(compressBound(uLong(raw.size())));
    uLongf size = compressed.size();
    compress(compressed.data(), &size, raw.data(), uLong(raw.size()));
    // The buffer is sized to compressBound and then cut to what compress reported.
    compressed.resize(size);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

// Width 0 marks a file that the decoder must refuse; otherwise pixels are the expected 0xAARRGGBB
// values, row by row from the top.
struct CraftedCase {
    const char* name;
    Decoder decode;
    Bytes file;
    int width = 0;  // 0: the file must be refused
    int height = 0;
    std::vector<uint32_t> pixels = {};
};

// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const CraftedCase& c, std::ostream* os) { *os << c.name; }

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
// TGA stores colours blue first; Pixels24 indexes this table, 0 red to 3 white.
const Bytes kBgr[] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};  // red, green, blue, white

Bytes Pixels24(std::initializer_list<int> colors) {
    Bytes out;
    for (int c : colors) out.insert(out.end(), kBgr[c].begin(), kBgr[c].end());
    return out;
}

// Worked examples. 15-bit 0x4210 holds 16 in each 5-bit field, widened to 16 << 3 | 16 >> 2 =
// 0x84. In 16-bit, 0x7C00 is full red with the top bit clear, so it becomes clear only when the
// descriptor counts an alpha bit. Run packet 0x83 repeats one red pixel 4 times, across both rows.
// A map whose first entry is 2 holds green at 2 and blue at 3, so indices 3, 2 read blue, green.
// Code 258 used as it is being defined means the last string plus its own first index: 1, then 1
// 1.
const CraftedCase kCraftedCases[] = {
    // Stored rows: red green / blue white. The descriptor's origin bits
    // decide where the first stored pixel goes.
    {"TgaBottomLeft",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 2, 24, 0x00), Pixels24({0, 1, 2, 3})),
     2,
     2,
     {kBlue, kWhite, kRed, kGreen}},
    {"TgaBottomRight",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 2, 24, 0x10), Pixels24({0, 1, 2, 3})),
     2,
     2,
     {kWhite, kBlue, kGreen, kRed}},
    {"TgaTopLeft",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 2, 24, 0x20), Pixels24({0, 1, 2, 3})),
     2,
     2,
     {kRed, kGreen, kBlue, kWhite}},
    {"TgaTopRight",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 2, 24, 0x30), Pixels24({0, 1, 2, 3})),
     2,
     2,
     {kGreen, kRed, kWhite, kBlue}},
    // 1-5-5-5: the top bit is alpha only when the descriptor counts an alpha bit.
    {"Tga16WithAlphaBit",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 1, 16, 0x21), {0x00, 0x7C, 0xE0, 0x83}),
     2,
     1,
     {0x00FF0000, kGreen}},
    {"Tga16WithoutAlphaBit",
     DecodeTga,
     Concat(TgaHeader(0, 2, 0, 0, 0, 2, 1, 16, 0x20), {0x00, 0x7C, 0xE0, 0x83}),
     2,
     1,
     {kRed, kGreen}},
    {"Tga15Bit", DecodeTga, Concat(TgaHeader(0, 2, 0, 0, 0, 1, 1, 15, 0x20), {0x10, 0x42}), 1, 1, {0xFF848484}},
    {"TgaGreyWithAlpha",
     DecodeTga,
     Concat(TgaHeader(0, 3, 0, 0, 0, 2, 1, 16, 0x28), {0x40, 0x80, 0xFF, 0x00}),
     2,
     1,
     {0x80404040, 0x00FFFFFF}},
    // One run packet may cover several rows.
    {"TgaRunAcrossRows",
     DecodeTga,
     Concat(TgaHeader(0, 10, 0, 0, 0, 2, 2, 24, 0x20), {0x83, 0, 0, 255}),
     2,
     2,
     {kRed, kRed, kRed, kRed}},
    // A colour map whose first entry is numbered 2, and a true-colour
    // picture carrying a map it does not use.
    {"TgaMapStartingAtTwo",
     DecodeTga,
     Concat(TgaHeader(1, 1, 2, 2, 24, 2, 1, 8, 0x20), Concat(Pixels24({1, 2}), {3, 2})),
     2,
     1,
     {kBlue, kGreen}},
    {"TgaUnusedMapIsSkipped",
     DecodeTga,
     Concat(TgaHeader(1, 2, 0, 1, 24, 1, 1, 24, 0x20), Concat(Pixels24({1}), Pixels24({2}))),
     1,
     1,
     {kBlue}},
    {"TgaIndexOutsideMap", DecodeTga, Concat(TgaHeader(1, 1, 2, 2, 24, 1, 1, 8, 0x20), Concat(Pixels24({1, 2}), {4}))},
    {"TgaMappedWithoutMap", DecodeTga, Concat(TgaHeader(0, 1, 0, 0, 0, 1, 1, 8, 0x20), {0})},
    {"TgaZeroWidth", DecodeTga, Concat(TgaHeader(0, 2, 0, 0, 0, 0, 1, 24, 0x20), Pixels24({0}))},
    {"TgaHugeSizeTinyData", DecodeTga, Concat(TgaHeader(0, 10, 0, 0, 0, 65535, 65535, 32, 0), {0xFF, 1, 2, 3, 4})},
    {"TgaSizeBeyondItsData", DecodeTga, Concat(TgaHeader(0, 11, 0, 0, 0, 4096, 4096, 8, 0), {0xFF, 1})},
    {"TgaTooManyPixels", DecodeTga, Concat(TgaHeader(0, 10, 0, 0, 0, 16384, 16384, 8, 0), {0xFF, 1})},
    {"TgaOddDepth", DecodeTga, Concat(TgaHeader(0, 2, 0, 0, 0, 1, 1, 7, 0x20), {0, 0, 0, 0})},
    {"TgaCompressedTypeNotSupported", DecodeTga, Concat(TgaHeader(0, 32, 0, 0, 0, 1, 1, 24, 0x20), Pixels24({0}))},

    // A 2x2 frame at (1, 1) on a 4x3 screen; index 1 transparent.
    {"GifFrameOnTransparentCanvas",
     DecodeGif,
     MakeGif({4, 3, Palette({kRed, kGreen, kBlue}), 1, 1, 1, 2, 2, {}, false, {0, 1, 2, 0}}),
     4,
     3,
     {0, 0, 0, 0, 0, kRed, 0, 0, 0, kBlue, kRed, 0}},
    // A writer that states a screen too small for the frame.
    {"GifCanvasGrowsToTheFrame",
     DecodeGif,
     MakeGif({0, 0, Palette({kRed, kGreen}), -1, 1, 0, 1, 2, {}, false, {0, 1}}),
     2,
     2,
     {0, kRed, 0, kGreen}},
    {"GifLocalPaletteWins",
     DecodeGif,
     MakeGif({1, 1, Palette({kRed}), -1, 0, 0, 1, 1, Palette({kBlue}), false, {0}}),
     1,
     1,
     {kBlue}},
    // Stored rows 0, 4, 2, 1, 3 of a five-row frame.
    {"GifInterlacedRows",
     DecodeGif,
     MakeGif({1, 5, Palette({kRed, kGreen, kBlue, kWhite, 0xFF000000}), -1, 0, 0, 1, 5, {}, true, {0, 4, 2, 1, 3}}),
     1,
     5,
     {kRed, kGreen, kBlue, kWhite, 0xFF000000}},
    {"GifIndexBeyondTableIsBlack",
     DecodeGif,
     MakeGif({1, 1, {}, -1, 0, 0, 1, 1, Palette({kRed}), false, {200}}),
     1,
     1,
     {0xFF000000}},
    {"GifWithoutPalette", DecodeGif, MakeGif({1, 1, {}, -1, 0, 0, 1, 1, {}, false, {0}})},
    {"GifCanvasTooLarge", DecodeGif, MakeGif({65535, 65535, Palette({kRed}), -1, 0, 0, 1, 1, {}, false, {0}})},
    {"GifFrameTooLarge", DecodeGif, MakeGif({1, 1, Palette({kRed}), -1, 0, 0, 20000, 1, {}, false, {0}})},
    {"GifCodeNotYetDefined", DecodeGif,
     MakeGif({2, 1, Palette({kRed}), -1, 0, 0, 2, 1, {}, false, {}}, PackCodes({kClear, 0, 300, kEnd}))},
    {"GifEndsBeforeLastPixel", DecodeGif,
     MakeGif({2, 1, Palette({kRed}), -1, 0, 0, 2, 1, {}, false, {}}, PackCodes({kClear, 0, kEnd}))},
    // A repeated string coded with the code being defined (cScSc): 0, 0 0.
    {"GifCodeDefinedByItsOwnUse",
     DecodeGif,
     MakeGif({3, 1, Palette({kRed, kBlue}), -1, 0, 0, 3, 1, {}, false, {}}, PackCodes({kClear, 1, 258, kEnd})),
     3,
     1,
     {kBlue, kBlue, kBlue}},

    {"PngTooWide", DecodePng, MakePng(20000, 1)},
    {"PngTooManyPixels", DecodePng, MakePng(16384, 8192)},
    {"PngZeroHeight", DecodePng, MakePng(4, 0)},
};

class CraftedFileTest : public testing::TestWithParam<CraftedCase> {};

// A refused file must come back null; an accepted one must match in size and in every pixel.
TEST_P(CraftedFileTest, DecodesAsExpected) {
    const CraftedCase& c = GetParam();
    auto image = c.decode(c.file.data(), c.file.size());
    if (c.width == 0) {
        EXPECT_EQ(image, nullptr);
        return;
    }
    // ASSERT stops the test here, so the checks below never touch a null image.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    EXPECT_EQ(image->bits, c.pixels);
}

// Each instance is named after its case, so case names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, CraftedFileTest, testing::ValuesIn(kCraftedCases),
                         [](const testing::TestParamInfo<CraftedCase>& info) { return info.param.name; });

// The first decode shows that the undamaged file is accepted, so the refusal below comes from the
// checksum alone.
TEST(CraftedFileTest, PngWithDamagedHeaderChecksumIsRefused) {
    Bytes png = MakePng(1, 1);
    ASSERT_NE(DecodePng(png.data(), png.size()), nullptr);
    // The 8-byte signature, then 4 bytes of length and 4 of type, then 13 bytes of IHDR data, put
    // the checksum at offset 29.
    png[8 + 8 + 13] ^= 1;  // first byte of the IHDR checksum
    EXPECT_EQ(DecodePng(png.data(), png.size()), nullptr);
}

// ImageMagick's JPEGs with their frame header altered.
class ForgedJpegTest : public testing::Test {
protected:
    // Has ImageMagick write f.jpg into the temporary folder and returns its bytes; a failed
    // conversion is reported without stopping the test.
    Bytes MakeJpeg(const std::string& arguments) {
        EXPECT_TRUE(Testing::Convert(arguments + " '" + (folder / "f.jpg") + "'"));
        return Testing::ReadFile(folder / "f.jpg");
    }
    // Offset of the height field of the first baseline or progressive frame header.
    static size_t FrameSizeAt(const Bytes& jpeg) {
        // After FF C0 (baseline) or FF C2 (progressive) come a 2-byte length and a 1-byte
        // precision, so the big-endian height starts 5 bytes on and the width follows it. The
        // bound keeps all four size bytes in range, and since the search starts at 2, 0 can mean
        // not found.
        for (size_t i = 2; i + 9 < jpeg.size(); ++i)
            if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 5;
        return 0;
    }
    Testing::TempFolder folder;
};

TEST_F(ForgedJpegTest, SizesBeyondTheLimitOrEmptyAreRefused) {
    const Bytes original = MakeJpeg("rose:");
    const size_t at = FrameSizeAt(original);
    ASSERT_GT(at, 0u);
    ASSERT_NE(DecodeJpeg(original.data(), original.size()), nullptr);
    // Pairs are height then width, as the loop unpacks them: two sizes past the limit, then a zero
    // width and a zero height.
    const std::pair<int, int> sizes[] = {{65000, 65000}, {16384, 8192}, {0, 46}, {70, 0}};
    for (auto [height, width] : sizes) {
        Bytes forged = original;
        // Heights and widths are stored big-endian, as JPEG requires.
        forged[at] = uint8_t(height >> 8);
        forged[at + 1] = uint8_t(height);
        forged[at + 2] = uint8_t(width >> 8);
        forged[at + 3] = uint8_t(width);
        EXPECT_EQ(DecodeJpeg(forged.data(), forged.size()), nullptr) << width << "x" << height;
    }
}

TEST_F(ForgedJpegTest, PrintColourSpacesAreRefused) {
    // The same built-in picture written as CMYK must be refused.
    Bytes cmyk = MakeJpeg("rose: -colorspace CMYK");
    EXPECT_EQ(DecodeJpeg(cmyk.data(), cmyk.size()), nullptr);
}

}  // namespace
}  // namespace Qorlu
