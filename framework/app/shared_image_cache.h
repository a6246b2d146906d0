// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Images shared by name for the program's lifetime of their users: one
// picture loaded once, however many holders. Keyed by the upper-cased file
// name and variant; an entry goes when its last reference does.
//
// Thread rules: the loading thread fills the cache while the main thread uses
// it, so every lookup and every reference change takes the cache's lock.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Qorlu {

class MemoryImage;
class SharedImageCache;

struct SharedImage {
    std::unique_ptr<MemoryImage> image;
    std::string key;
    int refCount = 0;
};

// A counted hold on a cache entry; empty when the image could not be loaded.
class SharedImageRef {
public:
    SharedImageRef() = default;
    SharedImageRef(const SharedImageRef& other);
    SharedImageRef(SharedImageRef&& other) noexcept;
    SharedImageRef& operator=(const SharedImageRef& other);
    SharedImageRef& operator=(SharedImageRef&& other) noexcept;
    ~SharedImageRef() { Release(); }

    void Release();
    MemoryImage* Get() const;
    MemoryImage* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class SharedImageCache;
    SharedImageRef(SharedImageCache* cache, SharedImage* entry) : cache(cache), entry(entry) {}

    SharedImageCache* cache = nullptr;
    SharedImage* entry = nullptr;
};

class SharedImageCache {
public:
    using Loader = std::function<std::unique_ptr<MemoryImage>(const std::string& fileName)>;

    explicit SharedImageCache(Loader loader);
    ~SharedImageCache();
    SharedImageCache(const SharedImageCache&) = delete;
    SharedImageCache& operator=(const SharedImageCache&) = delete;

    // A new entry loads the file, or holds an empty image (to be filled by
    // the caller) when the name starts with "!". `isNew` tells which happened.
    SharedImageRef Get(const std::string& fileName, const std::string& variant, bool* isNew = nullptr);

    size_t Count() const;
    // The lock the cache shares with anything else that must not run while
    // images are being loaded or freed.
    std::recursive_mutex& Mutex() { return mutex; }

private:
    friend class SharedImageRef;
    void AddRef(SharedImage* entry);
    void Unref(SharedImage* entry);

    Loader loader;
    mutable std::recursive_mutex mutex;
    std::map<std::string, std::unique_ptr<SharedImage>> entries;
};

}  // namespace Qorlu
