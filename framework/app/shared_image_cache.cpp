// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/shared_image_cache.h"

#include <cctype>

#include "framework/graphics/memory_image.h"

namespace Qorlu {

namespace {

// Upper-cases byte by byte through unsigned char, so lookups ignore ASCII letter case: a.png and
// A.PNG share one entry.
std::string UpperCase(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// A copy takes its own reference on the same entry. Copying an empty ref changes no count.
SharedImageRef::SharedImageRef(const SharedImageRef& other) : cache(other.cache), entry(other.entry) {
    if (entry) cache->AddRef(entry);
}

// Moving hands the hold over without touching the count. The source is left empty, so its
// destructor releases nothing.
SharedImageRef::SharedImageRef(SharedImageRef&& other) noexcept : cache(other.cache), entry(other.entry) {
    other.cache = nullptr;
    other.entry = nullptr;
}

// The copy is made before the move releases the old entry. Assigning a ref on the same entry
// therefore never takes its count through zero.
SharedImageRef& SharedImageRef::operator=(const SharedImageRef& other) {
    if (this != &other) {
        SharedImageRef copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SharedImageRef& SharedImageRef::operator=(SharedImageRef&& other) noexcept {
    if (this != &other) {
        Release();
        cache = other.cache;
        entry = other.entry;
        other.cache = nullptr;
        other.entry = nullptr;
    }
    return *this;
}

// Dropping the last reference erases the entry and frees its image. A pointer obtained from Get is
// not usable after that.
void SharedImageRef::Release() {
    if (entry) cache->Unref(entry);
    cache = nullptr;
    entry = nullptr;
}

MemoryImage* SharedImageRef::Get() const { return entry ? entry->image.get() : nullptr; }

SharedImageCache::SharedImageCache(Loader loader) : loader(std::move(loader)) {}

SharedImageCache::~SharedImageCache() = default;

SharedImageRef SharedImageCache::Get(const std::string& fileName, const std::string& variant, bool* isNew) {
    // The mutex is recursive because AddRef locks it again while Get already holds it.
    std::lock_guard lock(mutex);
    if (isNew) *isNew = false;
    // The separator keeps ("AB", "C") and ("A", "BC") apart.
    std::string key = UpperCase(fileName) + '\n' + UpperCase(variant);
    auto it = entries.find(key);
    if (it != entries.end()) {
        AddRef(it->second.get());
        return SharedImageRef(this, it->second.get());
    }
    std::unique_ptr<MemoryImage> image;
    if (!fileName.empty() && fileName[0] == '!') {
        image = std::make_unique<MemoryImage>();
        image->filePath = fileName;
    } else if (loader) {
        image = loader(fileName);
    }
    // A failed load caches nothing, so a later Get with the same name tries again. A new entry
    // starts at count 1, for the ref returned.
    if (!image) return {};
    auto entry = std::make_unique<SharedImage>();
    entry->image = std::move(image);
    entry->key = key;
    entry->refCount = 1;
    SharedImage* raw = entry.get();
    entries.emplace(key, std::move(entry));
    if (isNew) *isNew = true;
    return SharedImageRef(this, raw);
}

size_t SharedImageCache::Count() const {
    std::lock_guard lock(mutex);
    return entries.size();
}

void SharedImageCache::AddRef(SharedImage* entry) {
    std::lock_guard lock(mutex);
    ++entry->refCount;
}

void SharedImageCache::Unref(SharedImage* entry) {
    std::lock_guard lock(mutex);
    // The key kept in the entry lets the map erase it directly. Destroying the unique_ptr then
    // frees the entry and its image.
    if (--entry->refCount == 0) entries.erase(entry->key);
}

}  // namespace Qorlu
