// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG through libjpeg, greyscale or colour, always opaque.

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>

#include "framework/imageio/image_decoders.h"
#include "framework/imageio/pixel_packing.h"

namespace Qorlu {
namespace {

// libjpeg's default error handler ends the process; ours jumps back to the
// decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// A file cut short would otherwise be padded with grey and pass for a whole
// picture, so the end-of-data warning is an error here. Other warnings
// (stray bytes between markers and the like) leave the picture intact.
void WarningsExceptTruncation(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JumpOnError(cinfo);
}

void Silent(j_common_ptr) {}

// A progressive file may repeat scans without end; each one walks the whole
// picture. Real encoders write about a dozen.
constexpr int kMaxScans = 256;

void LimitScans(j_common_ptr cinfo) {
    auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->is_decompressor && dinfo->input_scan_number > kMaxScans) JumpOnError(cinfo);
}

// No objects with destructors in here: libjpeg longjmps out of it.
bool DecodeInto(jpeg_decompress_struct& cinfo, ErrorManager& errors, jpeg_progress_mgr& progress, const uint8_t* data,
                size_t size, ImageData& image, std::vector<uint8_t>& row) {
    if (setjmp(errors.jump)) return false;

    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOnError;
    errors.base.emit_message = WarningsExceptTruncation;
    errors.base.output_message = Silent;
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = LimitScans;
    cinfo.progress = &progress;

    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!IsImageSizeAllowed(cinfo.image_width, cinfo.image_height)) return false;
    bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey && cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB)
        return false;  // CMYK and YCCK are print formats, not game art
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;

    jpeg_start_decompress(&cinfo);
    const size_t width = cinfo.output_width;
    const int channels = cinfo.output_components;
    image.width = int(cinfo.output_width);
    image.height = int(cinfo.output_height);
    image.bits.assign(width * cinfo.output_height, 0);
    row.resize(width * channels);

    while (cinfo.output_scanline < cinfo.output_height) {
        uint32_t* out = &image.bits[size_t(cinfo.output_scanline) * width];
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        const uint8_t* in = row.data();
        for (size_t x = 0; x < width; ++x, in += channels)
            out[x] = grey ? PackArgb(in[0], in[0], in[0], 0xFF) : PackArgb(in[0], in[1], in[2], 0xFF);
    }
    // Whatever follows the last scan line (normally just the end marker) is
    // not needed; jpeg_destroy_decompress abandons it.
    return true;
}

}  // namespace

std::unique_ptr<ImageData> DecodeJpeg(const uint8_t* data, size_t size) {
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return nullptr;
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    auto image = std::make_unique<ImageData>();
    std::vector<uint8_t> row;
    bool ok = DecodeInto(cinfo, errors, progress, data, size, *image, row);
    jpeg_destroy_decompress(&cinfo);
    return ok ? std::move(image) : nullptr;
}

}  // namespace Qorlu
