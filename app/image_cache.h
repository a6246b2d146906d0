#pragma once
// The application's picture caches: resource path -> image, kept until the
// cache goes. The loading thread fills it while the main thread draws, so
// each lookup-and-insert runs under one lock; a picture is loaded at most
// once even when both threads ask for it together.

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

    explicit ImageCache(Loader loader);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture, loaded on first request and kept ready for repeated
    // drawing and reading; null when it cannot be loaded (nothing is cached,
    // so a later request tries again).
    MemoryImage* Get(const std::string& path);
    // A grey copy (luminance 0.3 R + 0.59 G + 0.11 B, alpha kept), cached
    // apart from the coloured one.
    MemoryImage* GetGray(const std::string& path);

    size_t Count() const;
    size_t GrayCount() const;
    void Clear();

private:
    MemoryImage* Lookup(std::map<std::string, std::unique_ptr<MemoryImage>>& cache, const std::string& path,
                        bool gray);

    Loader loader;
    mutable std::mutex mutex;
    std::map<std::string, std::unique_ptr<MemoryImage>> images;
    std::map<std::string, std::unique_ptr<MemoryImage>> grayImages;
};

// Turns every pixel into its luminance, alpha kept.
void MakeGray(MemoryImage& image);

}  // namespace Qorlu
