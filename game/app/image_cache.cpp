// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/image_cache.h"

#include <algorithm>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/file_backed_image.h"

namespace Qorlu {

namespace {

size_t BytesOf(const MemoryImage& image) { return image.bits.capacity() * sizeof(uint32_t); }

// The loader reads either separator alike.
std::string CacheKey(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

ImageCache::ImageCache(Loader loader, size_t pixelBudget) : loader(std::move(loader)), pixelBudget(pixelBudget) {}

ImageCache::~ImageCache() = default;

MemoryImage* ImageCache::Get(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry* entry = GetWithPixels(path);
    return entry ? entry->image.get() : nullptr;
}

std::shared_ptr<MemoryImage> ImageCache::Share(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry* entry = GetWithPixels(path);
    return entry ? entry->image : nullptr;
}

ImageCache::Entry* ImageCache::GetWithPixels(const std::string& path) {
    Entry* entry = Lookup(images, path, false);
    if (!entry) return nullptr;
    // Pixels let go are decoded now, as the picture is asked for (a board
    // asks as it is built), rather than in the middle of a frame; they count
    // as fresh, so that no trim lets them go before the first draw.
    MemoryImage& image = *entry->image;
    if (image.bits.empty() && !image.IsPalettized()) {
        image.GetBits();
        heldBytes += BytesOf(image);
        entry->lastDrawnMs = std::max(entry->lastDrawnMs, lastTrimMs);
    }
    return entry;
}

void ImageCache::Preload(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string key = CacheKey(path);
    if (images.count(key) || !loader) return;
    std::unique_ptr<MemoryImage> image = loader(path);
    if (!image) return;
    image->purgeBits = false;
    // Not yet in the cache, so the main thread cannot be drawing it.
    auto* fromFile = dynamic_cast<FileBackedImage*>(image.get());
    if (fromFile && heldBytes + BytesOf(*image) > pixelBudget) fromFile->DropPixels();
    heldBytes += BytesOf(*image);
    images.emplace(key, Entry{std::move(image), 0});
}

MemoryImage* ImageCache::GetGray(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    Entry* entry = Lookup(grayImages, path, true);
    return entry ? entry->image.get() : nullptr;
}

// The lock is held across the load: the two threads ask for the same
// pictures, and loading one twice would hand out two different pointers for
// one path.
ImageCache::Entry* ImageCache::Lookup(Entries& cache, const std::string& path, bool gray) {
    const std::string key = CacheKey(path);
    auto found = cache.find(key);
    if (found != cache.end()) return &found->second;
    std::unique_ptr<MemoryImage> image = loader ? loader(path) : nullptr;
    if (!image) return nullptr;
    // Cached pictures are drawn and read again and again.
    image->purgeBits = false;
    if (gray) MakeGray(*image);
    heldBytes += BytesOf(*image);
    return &cache.emplace(key, Entry{std::move(image), lastTrimMs}).first->second;
}

void ImageCache::Trim(uint64_t nowMs) {
    std::lock_guard<std::mutex> lock(mutex);
    lastTrimMs = nowMs;
    std::vector<std::pair<uint64_t, FileBackedImage*>> droppable;
    size_t held = 0;
    for (auto* cache : {&images, &grayImages}) {
        for (auto& [path, entry] : *cache) {
            MemoryImage& image = *entry.image;
            if (image.drawn) {
                image.drawn = false;
                entry.lastDrawnMs = nowMs;
            }
            const uint64_t idleMs = nowMs - std::min(nowMs, entry.lastDrawnMs);
            if (idleMs >= kKeepDerivedMs) image.DeleteSoftwareBuffers();
            held += BytesOf(image);
            auto* fromFile = dynamic_cast<FileBackedImage*>(&image);
            if (fromFile && fromFile->CanDropPixels() && !image.bits.empty() && idleMs >= kKeepDrawnMs)
                droppable.emplace_back(entry.lastDrawnMs, fromFile);
        }
    }
    // The longest undrawn first; the largest first among equals.
    std::sort(droppable.begin(), droppable.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : BytesOf(*a.second) > BytesOf(*b.second);
    });
    for (const auto& [lastDrawn, image] : droppable) {
        if (held <= pixelBudget) break;
        const size_t bytes = BytesOf(*image);
        if (image->DropPixels()) held -= bytes;
    }
    heldBytes = held;
}

size_t ImageCache::HeldBytes() const {
    std::lock_guard<std::mutex> lock(mutex);
    return heldBytes;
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
    heldBytes = 0;
}

void MakeGray(MemoryImage& image) {
    uint32_t* bits = image.GetBits();
    if (!bits) return;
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
