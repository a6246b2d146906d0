// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a picture by name among the supported file types, and combining it
// with a separate alpha image.

#include "framework/imageio/image_loader.h"

#include <strings.h>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/file_backed_image.h"
#include "framework/imageio/image_decoders.h"
#include "framework/pak/pak.h"

namespace Qorlu {
namespace {

using Decoder = std::unique_ptr<ImageData> (*)(const uint8_t*, size_t);

struct Loader {
    const char* extension;
    Decoder decode;  // null for a format whose decoder is not built in
};

// Tried in this order for a name without extension. JPEG 2000 keeps its
// place in the order but has no decoder here, so such files load nothing.
constexpr Loader kLoaders[] = {
    {".tga", DecodeTga}, {".jpg", DecodeJpeg}, {".png", DecodePng},
    {".gif", DecodeGif}, {".j2k", nullptr},    {".jp2", nullptr},
};

std::unique_ptr<ImageData> LoadWith(const Loader& loader, const std::string& path) {
    if (!loader.decode) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes) || bytes.empty()) return nullptr;
    return loader.decode(bytes.data(), bytes.size());
}

size_t FileNameStart(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

std::unique_ptr<ImageData> LoadByName(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    if (dot != std::string::npos && dot >= FileNameStart(fileName)) {
        const char* extension = fileName.c_str() + dot;
        for (const Loader& loader : kLoaders)
            if (strcasecmp(extension, loader.extension) == 0) return LoadWith(loader, fileName);
        return nullptr;
    }
    for (const Loader& loader : kLoaders)
        if (auto image = LoadWith(loader, fileName + loader.extension)) return image;
    return nullptr;
}

std::unique_ptr<ImageData> LoadAlphaImage(const std::string& fileName) {
    const size_t nameStart = FileNameStart(fileName);
    if (auto alpha = LoadByName(fileName.substr(0, nameStart) + "_" + fileName.substr(nameStart))) return alpha;
    return LoadByName(fileName + "_");
}

// Alpha images are grey; their blue channel is the alpha.
uint32_t AlphaFrom(uint32_t alphaPixel) { return (alphaPixel & 0xFF) << 24; }

}  // namespace

std::unique_ptr<ImageData> GetImage(const std::string& fileName, bool lookForAlpha) {
    auto image = LoadByName(fileName);
    if (!lookForAlpha) return image;
    auto alpha = LoadAlphaImage(fileName);
    if (!alpha) return image;
    if (!image) {
        for (uint32_t& pixel : alpha->bits) pixel = AlphaFrom(pixel) | 0x00FFFFFF;
        return alpha;
    }
    if (alpha->width == image->width && alpha->height == image->height) {
        for (size_t i = 0; i < image->bits.size(); ++i)
            image->bits[i] = (image->bits[i] & 0x00FFFFFF) | AlphaFrom(alpha->bits[i]);
    }
    return image;
}

std::unique_ptr<MemoryImage> LoadImageFile(const std::string& path) {
    auto data = GetImage(path, true);
    if (!data) return nullptr;
    auto image = std::make_unique<FileBackedImage>();
    image->SetBits(data->bits.data(), data->width, data->height, true);
    image->filePath = path;
    image->MarkFromFile();
    return image;
}

}  // namespace Qorlu
