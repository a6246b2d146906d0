// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/imageio/file_backed_image.h"

#include <vector>

#include "framework/imageio/image_loader.h"

namespace Qorlu {

bool FileBackedImage::DropPixels() {
    // Palettized pictures and pictures changed in memory keep their pixels, because decoding the
    // file again could not give them back.
    if (!fromFile || IsPalettized()) return false;
    // Swapped out: assigning an empty list would keep the memory.
    std::vector<uint32_t>().swap(bits);
    DeleteSoftwareBuffers();
    return true;
}

bool FileBackedImage::ConvertFromDisplayFormat() {
    if (!fromFile) return false;
    auto data = GetImage(filePath, true);
    // A file that now decodes to a different size is refused, so the pixels stay absent.
    if (!data || data->width != width || data->height != height) return false;
    bits = std::move(data->bits);
    return true;
}

void FileBackedImage::BitsChanged() {
    // Cleared first, so from here on HasDisplayCopy and CanDropPixels report false for good.
    fromFile = false;
    MemoryImage::BitsChanged();
}

}  // namespace Qorlu
