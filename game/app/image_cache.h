// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's picture caches: resource path -> image, kept until the
// cache goes. The loading thread fills it while the main thread draws, so
// each lookup-and-insert runs under one lock; a picture is loaded at most
// once even when both threads ask for it together.
//
// The pictures stay, but their pixels need not: pictures loaded from files
// let them go when the decoded pixels of the cache outgrow their budget
// (the least recently drawn first, never one drawn in the last seconds), and
// decode them again when next asked for or drawn.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Qorlu {

class MemoryImage;

class ImageCache {
public:
    using Loader = std::function<std::unique_ptr<MemoryImage>(const std::string& path)>;

    // Decoded pixels the cache lets go of above (bytes).
    static constexpr size_t kDefaultPixelBudget = size_t(40) << 20;
    // A picture drawn this recently keeps its pixels whatever the budget.
    static constexpr uint64_t kKeepDrawnMs = 3000;
    // What blits derived from a picture (runs, colourised and turned
    // copies) goes when it was not drawn for this long.
    static constexpr uint64_t kKeepDerivedMs = 10000;

    explicit ImageCache(Loader loader, size_t pixelBudget = kDefaultPixelBudget);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Main thread: the picture with its pixels, loaded on first request and
    // kept ready for repeated drawing and reading; null when it cannot be
    // loaded (nothing is cached, so a later request tries again). Names
    // that differ only in their folder separators ("a\\b", "a/b") are one
    // picture.
    MemoryImage* Get(const std::string& path);
    // The same picture, for a holder that keeps it beyond the cache (an
    // image font): one decoded copy however many hold it, let go of and
    // decoded again like every other.
    std::shared_ptr<MemoryImage> Share(const std::string& path);
    // Loading thread: puts the picture into the cache; its pixels stay only
    // while the budget allows (the main thread decodes them again on use).
    void Preload(const std::string& path);
    // A grey copy (luminance 0.3 R + 0.59 G + 0.11 B, alpha kept), cached
    // apart from the coloured one.
    MemoryImage* GetGray(const std::string& path);

    // Main thread, now and then (nowMs: the application's clock): notes
    // which pictures were drawn since the last call, drops derived data of
    // pictures long undrawn, and pixels above the budget.
    void Trim(uint64_t nowMs);
    // Bytes of decoded pixels held, as of the last Trim or insert.
    size_t HeldBytes() const;

    size_t Count() const;
    size_t GrayCount() const;
    void Clear();

private:
    struct Entry {
        std::shared_ptr<MemoryImage> image;
        uint64_t lastDrawnMs = 0;
    };
    using Entries = std::map<std::string, Entry>;
    // Under the lock.
    Entry* Lookup(Entries& cache, const std::string& path, bool gray);
    Entry* GetWithPixels(const std::string& path);

    Loader loader;
    size_t pixelBudget;
    mutable std::mutex mutex;
    Entries images;
    Entries grayImages;
    size_t heldBytes = 0;
    uint64_t lastTrimMs = 0;
};

// Turns every pixel into its luminance, alpha kept.
void MakeGray(MemoryImage& image);

}  // namespace Qorlu
