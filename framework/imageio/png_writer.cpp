// SPDX-License-Identifier: GPL-3.0-or-later
// PNG output through libpng, written to memory first so that the file can be
// replaced in one step.

#include "framework/imageio/png_writer.h"

#include <png.h>

#include <csetjmp>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_data.h"
#include "framework/util/atomic_file.h"

namespace Qorlu {
namespace {

// libpng's write callback: each piece of encoded output is appended to the vector passed as the io
// pointer.
void AppendToVector(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}
// Jumps back to the setjmp in EncodeInto, which then returns false, instead of printing the error.
void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Frees what was created; info is passed only when it exists.
    ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// No objects with destructors in here: libpng longjmps out of it.
bool EncodeInto(PngWriter& writer, const uint32_t* bits, int width, int height, std::vector<uint8_t>& row,
                std::vector<uint8_t>& out) {
    png_structp png = writer.png;
    // Any later libpng error resumes here with a nonzero value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, AppendToVector, NoFlush);
    // Fixed settings: the same pixels must give the same file every time.
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_IHDR(png, writer.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, writer.info);
    // The row buffer comes from the caller, so no object with a destructor lives in this function.
    row.resize(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = bits + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            // Unpacks 0xAARRGGBB into R, G, B, A byte order; for example 0x80FF0000 becomes FF 00
            // 00 80.
            row[x * 4 + 0] = uint8_t(in[x] >> 16);
            row[x * 4 + 1] = uint8_t(in[x] >> 8);
            row[x * 4 + 2] = uint8_t(in[x]);
            row[x * 4 + 3] = uint8_t(in[x] >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool EncodePng(const uint32_t* bits, int width, int height, std::vector<uint8_t>& out) {
    // Cleared first so that every failure path leaves out empty.
    out.clear();
    if (!bits || !IsImageSizeAllowed(width, height)) return false;
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!writer.png) return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info) return false;
    std::vector<uint8_t> row;
    // Partial output from an aborted encode is discarded.
    if (!EncodeInto(writer, bits, width, height, row, out)) {
        out.clear();
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const uint32_t* bits, int width, int height) {
    std::vector<uint8_t> encoded;
    // The whole file is encoded in memory before anything is written, so a failed encode never
    // touches the file at path.
    return EncodePng(bits, width, height, encoded) && WriteFileAtomically(path, encoded.data(), encoded.size());
}

bool WritePng(const std::string& path, MemoryImage& image) {
    return WritePng(path, image.GetBits(), image.GetWidth(), image.GetHeight());
}

}  // namespace Qorlu
