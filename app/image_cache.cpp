#include "app/image_cache.h"

#include "framework/graphics/memory_image.h"

namespace Qorlu {

ImageCache::ImageCache(Loader loader) : loader(std::move(loader)) {}

ImageCache::~ImageCache() = default;

MemoryImage* ImageCache::Get(const std::string& path) {
    return Lookup(images, path, false);
}

MemoryImage* ImageCache::GetGray(const std::string& path) {
    return Lookup(grayImages, path, true);
}

// The lock is held across the load: the two threads ask for the same
// pictures, and loading one twice would hand out two different pointers for
// one path.
MemoryImage* ImageCache::Lookup(std::map<std::string, std::unique_ptr<MemoryImage>>& cache,
                                const std::string& path, bool gray) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(path);
    if (found != cache.end())
        return found->second.get();
    std::unique_ptr<MemoryImage> image = loader ? loader(path) : nullptr;
    if (!image)
        return nullptr;
    // Cached pictures are drawn and read again and again.
    image->purgeBits = false;
    if (gray)
        MakeGray(*image);
    MemoryImage* result = image.get();
    cache.emplace(path, std::move(image));
    return result;
}

size_t ImageCache::Count() const {
    std::lock_guard<std::mutex> lock(mutex);
    return images.size();
}

size_t ImageCache::GrayCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    return grayImages.size();
}

void ImageCache::Clear() {
    std::lock_guard<std::mutex> lock(mutex);
    images.clear();
    grayImages.clear();
}

void MakeGray(MemoryImage& image) {
    uint32_t* bits = image.GetBits();
    if (!bits)
        return;
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = bits[i];
        const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
        const uint32_t v = uint32_t(0.3 * r + 0.59 * g + 0.11 * b);
        bits[i] = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
    }
    image.BitsChanged();
}

}  // namespace Qorlu
