// SPDX-License-Identifier: GPL-3.0-or-later
// PNG through libpng: every colour type and bit depth is turned into 8-bit
// RGBA by libpng's own transforms, then packed.

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "framework/imageio/image_decoders.h"
#include "framework/imageio/pixel_packing.h"

namespace Qorlu {
namespace {

struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* src = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (src->size - src->pos < count) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

// libpng prints to stderr by default; a bad picture is reported to the caller
// by the null result instead.
void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

// Cap on the memory libpng may take for one ancillary chunk (text, ICC, ...);
// the pixel data itself is bounded by the size check.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Everything libpng can jump out of lives in here, holding no object with a
// destructor, so the longjmp skips nothing that needs cleaning up.
bool DecodeInto(PngReader& reader, MemorySource& source, ImageData& image, std::vector<png_bytep>& rows) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &source, ReadFromMemory);
    png_set_user_limits(png, uint32_t(kMaxImageSide), uint32_t(kMaxImageSide));
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (!IsImageSizeAllowed(width, height)) return false;

    // Palette, low-bit grey and tRNS become full channels; 16-bit samples are
    // scaled (rounded), not truncated; grey is widened; missing alpha is 255.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;

    image.width = int(width);
    image.height = int(height);
    image.bits.assign(size_t(width) * height, 0);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&image.bits[size_t(y) * width]);
    // The chunks after the pixels are of no use here, so a file cut off after
    // its image data still loads.
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

std::unique_ptr<ImageData> DecodePng(const uint8_t* data, size_t size) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return nullptr;
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!reader.png) return nullptr;
    reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return nullptr;

    MemorySource source{data, size, 0};
    auto image = std::make_unique<ImageData>();
    std::vector<png_bytep> rows;
    if (!DecodeInto(reader, source, *image, rows)) return nullptr;

    // libpng filled the words as R, G, B, A bytes.
    for (uint32_t& pixel : image->bits) {
        uint8_t rgba[4];
        std::memcpy(rgba, &pixel, 4);
        pixel = PackArgb(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    return image;
}

}  // namespace Qorlu
