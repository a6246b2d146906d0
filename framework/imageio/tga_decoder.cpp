// SPDX-License-Identifier: GPL-3.0-or-later
// Targa: colour-mapped, true-colour and grey pictures, raw or run-length
// encoded, with any of the four origins.

#include <algorithm>
#include <vector>

#include "framework/imageio/byte_reader.h"
#include "framework/imageio/image_decoders.h"
#include "framework/imageio/pixel_packing.h"

namespace Qorlu {
namespace {

// A fixed underlying type: a file may name any kind, known or not.
enum TgaKind : int { kColorMapped = 1, kTrueColor = 2, kGrey = 3 };
constexpr int kRunLengthFlag = 8;

struct TgaHeader {
    int idLength = 0;
    int mapType = 0;
    int imageType = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int descriptor = 0;

    TgaKind Kind() const { return TgaKind(imageType & ~kRunLengthFlag); }
    bool RunLength() const { return (imageType & kRunLengthFlag) != 0; }
    int AlphaBits() const { return descriptor & 0x0F; }
    bool RightToLeft() const { return (descriptor & 0x10) != 0; }
    bool TopDown() const { return (descriptor & 0x20) != 0; }
};

TgaHeader ReadHeader(ByteReader& in) {
    TgaHeader h;
    h.idLength = in.U8();
    h.mapType = in.U8();
    h.imageType = in.U8();
    h.mapFirst = in.U16();
    h.mapLength = in.U16();
    h.mapEntryBits = in.U8();
    in.U16();  // x origin: a placement hint for screens, not part of the picture
    in.U16();  // y origin
    h.width = in.U16();
    h.height = in.U16();
    h.pixelBits = in.U8();
    h.descriptor = in.U8();
    return h;
}

uint32_t Expand5(uint32_t v) { return (v * 255 + 15) / 31; }

// One colour of 15, 16, 24 or 32 bits, stored blue first.
uint32_t ReadColor(const uint8_t* p, int bits, bool useAlphaBit) {
    switch (bits) {
        case 15:
        case 16: {
            uint32_t v = p[0] | (p[1] << 8);
            uint32_t alpha = (bits == 16 && useAlphaBit && !(v & 0x8000)) ? 0 : 0xFF;
            return PackArgb(Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31), alpha);
        }
        case 24: return PackArgb(p[2], p[1], p[0], 0xFF);
        default: return PackArgb(p[2], p[1], p[0], p[3]);
    }
}

bool IsColorDepth(int bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

// Turns the bytes of one stored pixel into a packed colour.
class PixelFormat {
public:
    bool Init(const TgaHeader& h, ByteReader& in) {
        kind = h.Kind();
        bits = h.pixelBits;
        useAlphaBit = h.AlphaBits() > 0;
        if (h.mapType > 1) return false;
        const size_t mapBytes = size_t(h.mapLength) * ((h.mapEntryBits + 7) / 8);
        switch (kind) {
            case kColorMapped: {
                if (h.mapType != 1 || (bits != 8 && bits != 16) || !IsColorDepth(h.mapEntryBits)) return false;
                const uint8_t* entries = in.Take(mapBytes);
                if (!entries) return false;
                const int entryBytes = (h.mapEntryBits + 7) / 8;
                mapFirst = h.mapFirst;
                map.resize(h.mapLength);
                for (int i = 0; i < h.mapLength; ++i)
                    map[i] = ReadColor(entries + size_t(i) * entryBytes, h.mapEntryBits, useAlphaBit);
                break;
            }
            case kTrueColor:
                if (!IsColorDepth(bits) || (h.mapType == 1 && !in.Skip(mapBytes))) return false;
                break;
            case kGrey:
                if ((bits != 8 && bits != 16) || (h.mapType == 1 && !in.Skip(mapBytes))) return false;
                break;
            default: return false;
        }
        bytes = (bits + 7) / 8;
        return true;
    }

    int Bytes() const { return bytes; }

    // False for an index outside the colour map.
    bool Convert(const uint8_t* p, uint32_t& out) const {
        switch (kind) {
            case kColorMapped: {
                int index = (bytes == 1 ? p[0] : p[0] | (p[1] << 8)) - mapFirst;
                if (index < 0 || size_t(index) >= map.size()) return false;
                out = map[index];
                return true;
            }
            case kGrey: out = PackArgb(p[0], p[0], p[0], bytes == 2 ? p[1] : 0xFF); return true;
            default: out = ReadColor(p, bits, useAlphaBit); return true;
        }
    }

private:
    TgaKind kind = kTrueColor;
    int bits = 0;
    int bytes = 0;
    bool useAlphaBit = false;
    int mapFirst = 0;
    std::vector<uint32_t> map;
};

// The pixels in file order; false when the data ends early or is invalid.
bool ReadPixels(ByteReader& in, const PixelFormat& format, bool runLength, std::vector<uint32_t>& out) {
    const size_t bytes = format.Bytes();
    size_t done = 0;
    while (done < out.size()) {
        size_t count = out.size() - done;
        bool run = false;
        if (runLength) {
            uint8_t packet = in.U8();
            run = (packet & 0x80) != 0;
            count = std::min<size_t>(count, (packet & 0x7F) + 1);
        }
        if (run) {
            const uint8_t* p = in.Take(bytes);
            uint32_t color = 0;
            if (!p || !format.Convert(p, color)) return false;
            std::fill_n(out.begin() + done, count, color);
        } else {
            const uint8_t* p = in.Take(count * bytes);
            if (!p) return false;
            for (size_t i = 0; i < count; ++i, p += bytes)
                if (!format.Convert(p, out[done + i])) return false;
        }
        done += count;
    }
    return !in.Failed();
}

}  // namespace

std::unique_ptr<ImageData> DecodeTga(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    TgaHeader header = ReadHeader(in);
    if (in.Failed() || !IsImageSizeAllowed(header.width, header.height) || !in.Skip(header.idLength)) return nullptr;
    PixelFormat format;
    if (!format.Init(header, in)) return nullptr;

    // Refuse early when the rest of the file cannot hold the picture, so a
    // forged size costs no allocation: a packet covers at most 128 pixels.
    const size_t pixels = size_t(header.width) * header.height;
    const size_t minBytes = header.RunLength() ? (pixels + 127) / 128 * (1 + format.Bytes()) : pixels * format.Bytes();
    if (in.Remaining() < minBytes) return nullptr;

    auto image = std::make_unique<ImageData>();
    image->width = header.width;
    image->height = header.height;
    image->bits.resize(pixels);
    if (!ReadPixels(in, format, header.RunLength(), image->bits)) return nullptr;

    // Rows are stored from the bottom unless the descriptor says otherwise.
    const auto w = ptrdiff_t(header.width);
    auto rowStart = [&](int row) { return image->bits.begin() + row * w; };
    if (!header.TopDown())
        for (int top = 0, bottom = header.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(rowStart(top), rowStart(top) + w, rowStart(bottom));
    if (header.RightToLeft())
        for (int row = 0; row < header.height; ++row) std::reverse(rowStart(row), rowStart(row) + w);
    return image;
}

}  // namespace Qorlu
