// SPDX-License-Identifier: GPL-3.0-or-later
// GIF87a and GIF89a, first frame only.
//
// The frame is drawn at its offset onto a transparent canvas of the logical
// screen size (grown to hold the frame when a writer stated a smaller
// screen), which is how the picture looks when shown. Pixels with the
// transparent index of the frame's graphic control extension stay
// transparent. A frame whose data ends before its last pixel yields nothing.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "framework/imageio/byte_reader.h"
#include "framework/imageio/image_decoders.h"
#include "framework/imageio/pixel_packing.h"

namespace Qorlu {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

// Indices beyond the table's stated size show as opaque black.
using Palette = std::array<uint32_t, 256>;

Palette ReadPalette(ByteReader& in, int flags) {
    Palette palette;
    palette.fill(PackArgb(0, 0, 0, 0xFF));
    const int count = 2 << (flags & 7);
    for (int i = 0; i < count; ++i) {
        uint8_t r = in.U8(), g = in.U8(), b = in.U8();
        palette[i] = PackArgb(r, g, b, 0xFF);
    }
    return palette;
}

// Joins the data sub-blocks that follow; false when the terminator is missing.
bool ReadSubBlocks(ByteReader& in, std::vector<uint8_t>* out) {
    for (;;) {
        const uint8_t length = in.U8();
        if (in.Failed()) return false;
        if (length == 0) return true;
        const uint8_t* block = in.Take(length);
        if (!block) return false;
        if (out) out->insert(out->end(), block, block + length);
    }
}

class LzwDecoder {
public:
    LzwDecoder(const std::vector<uint8_t>& data, int minCodeBits) : data(data), minCodeBits(minCodeBits) {}

    // Fills `out` completely or fails.
    bool Decode(std::vector<uint8_t>& out) {
        const int clear = 1 << minCodeBits;
        const int end = clear + 1;
        for (int i = 0; i < clear; ++i) {
            suffix[i] = uint8_t(i);
            first[i] = uint8_t(i);
            length[i] = 1;
        }
        Reset();
        int previous = -1;
        size_t written = 0;
        while (written < out.size()) {
            const int code = NextCode();
            if (code < 0 || code == end) return false;
            if (code == clear) {
                Reset();
                previous = -1;
                continue;
            }
            if (previous < 0) {
                if (code >= clear) return false;
                out[written++] = uint8_t(code);
                previous = code;
                continue;
            }
            if (code > next) return false;
            // The one code that may not exist yet is the one about to be
            // added: the previous string plus its own first byte.
            const uint8_t firstByte = first[code == next ? previous : code];
            if (next < kMaxCodes) {
                prefix[next] = uint16_t(previous);
                suffix[next] = firstByte;
                first[next] = first[previous];
                length[next] = uint16_t(length[previous] + 1);
                ++next;
                if (next == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
            }
            written += Emit(code, out, written);
            previous = code;
        }
        return true;
    }

private:
    void Reset() {
        codeBits = minCodeBits + 1;
        next = (1 << minCodeBits) + 2;
    }

    int NextCode() {
        while (bitCount < codeBits) {
            if (pos >= data.size()) return -1;
            bitBuffer |= uint32_t(data[pos++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(bitBuffer & ((1u << codeBits) - 1));
        bitBuffer >>= codeBits;
        bitCount -= codeBits;
        return code;
    }

    // Writes the string of `code` from its last byte backwards, cut to what
    // still fits; returns the bytes written.
    size_t Emit(int code, std::vector<uint8_t>& out, size_t at) {
        const size_t stringLength = length[code];
        const size_t fits = std::min(stringLength, out.size() - at);
        for (size_t i = stringLength; i-- > 0; code = prefix[code])
            if (i < fits) out[at + i] = suffix[code];
        return fits;
    }

    const std::vector<uint8_t>& data;
    const int minCodeBits;
    size_t pos = 0;
    uint32_t bitBuffer = 0;
    int bitCount = 0;
    int codeBits = 0;
    int next = 0;
    std::array<uint16_t, kMaxCodes> prefix{};
    std::array<uint8_t, kMaxCodes> suffix{};
    std::array<uint8_t, kMaxCodes> first{};
    std::array<uint16_t, kMaxCodes> length{};
};

// Rows of an interlaced frame arrive as every 8th from 0, every 8th from 4,
// every 4th from 2, then every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(height);
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    return order;
}

struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    Palette palette{};
    std::vector<uint8_t> indices;
};

bool ReadFrame(ByteReader& in, const Palette* globalPalette, Frame& frame) {
    frame.left = in.U16();
    frame.top = in.U16();
    frame.width = in.U16();
    frame.height = in.U16();
    const uint8_t flags = in.U8();
    frame.interlaced = (flags & 0x40) != 0;
    if (flags & 0x80)
        frame.palette = ReadPalette(in, flags);
    else if (globalPalette)
        frame.palette = *globalPalette;
    else
        return false;
    const int minCodeBits = in.U8();
    if (in.Failed() || !IsImageSizeAllowed(frame.width, frame.height) || minCodeBits < 1 || minCodeBits > 8)
        return false;

    std::vector<uint8_t> compressed;
    if (!ReadSubBlocks(in, &compressed)) return false;
    // No code yields more than kMaxCodes pixels; refuse a forged size before
    // allocating for it.
    const size_t pixels = size_t(frame.width) * frame.height;
    const size_t codes = compressed.size() * 8 / size_t(minCodeBits + 1);
    if (pixels > codes * kMaxCodes) return false;
    frame.indices.resize(pixels);
    auto decoder = std::make_unique<LzwDecoder>(compressed, minCodeBits);
    return decoder->Decode(frame.indices);
}

std::unique_ptr<ImageData> Compose(const Frame& frame, int screenWidth, int screenHeight, int transparentIndex) {
    const int width = std::max(screenWidth, frame.left + frame.width);
    const int height = std::max(screenHeight, frame.top + frame.height);
    if (!IsImageSizeAllowed(width, height)) return nullptr;
    auto image = std::make_unique<ImageData>();
    image->width = width;
    image->height = height;
    image->bits.assign(size_t(width) * height, 0);
    const std::vector<int> rows = RowOrder(frame.height, frame.interlaced);
    const uint8_t* index = frame.indices.data();
    for (int row : rows) {
        uint32_t* out = &image->bits[size_t(frame.top + row) * width + frame.left];
        for (int x = 0; x < frame.width; ++x, ++index)
            if (*index != transparentIndex) out[x] = frame.palette[*index];
    }
    return image;
}

}  // namespace

std::unique_ptr<ImageData> DecodeGif(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const uint8_t* signature = in.Take(6);
    if (!signature || (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0))
        return nullptr;
    const int screenWidth = in.U16();
    const int screenHeight = in.U16();
    const uint8_t flags = in.U8();
    in.U8();  // background colour: the canvas is transparent instead
    in.U8();  // pixel aspect ratio
    Palette globalPalette;
    const bool hasGlobalPalette = (flags & 0x80) != 0;
    if (hasGlobalPalette) globalPalette = ReadPalette(in, flags);

    int transparentIndex = -1;
    for (;;) {
        const uint8_t introducer = in.U8();
        if (in.Failed()) return nullptr;
        if (introducer == 0x2C) {
            Frame frame;
            if (!ReadFrame(in, hasGlobalPalette ? &globalPalette : nullptr, frame)) return nullptr;
            return Compose(frame, screenWidth, screenHeight, transparentIndex);
        }
        if (introducer != 0x21) return nullptr;  // the trailer, or garbage, before any frame
        const uint8_t label = in.U8();
        std::vector<uint8_t> body;
        if (!ReadSubBlocks(in, label == 0xF9 ? &body : nullptr)) return nullptr;
        if (label == 0xF9 && body.size() >= 4) transparentIndex = (body[0] & 1) ? body[3] : -1;
    }
}

}  // namespace Qorlu
