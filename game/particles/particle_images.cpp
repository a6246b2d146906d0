// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_images.h"

#include <map>
#include <memory>
#include <mutex>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"

namespace Qorlu {

namespace {

// Guards both source and ownImages.
std::mutex mutex;
ImageSource source;
std::map<std::string, std::unique_ptr<MemoryImage>> ownImages;

}  // namespace

void SetParticleImageSource(ImageSource newSource) {
    std::lock_guard<std::mutex> lock(mutex);
    source = std::move(newSource);
}

Image* GetParticleImage(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex);
    if (source) {
        // The source is copied and the lock released before calling it, so a slow or re-entrant
        // source holds no one up, and a concurrent SetParticleImageSource cannot replace the
        // function while it runs.
        ImageSource current = source;
        lock.unlock();
        return current(path);
    }
    auto found = ownImages.find(path);
    if (found != ownImages.end()) return found->second.get();
    // A missing picture is remembered too: its systems simply draw nothing.
    return ownImages.emplace(path, LoadImageFile(path)).first->second.get();
}

// This deletes every cached image, so pointers from earlier lookups, including those held in frame
// lists, no longer refer to live images.
void ClearParticleImages() {
    std::lock_guard<std::mutex> lock(mutex);
    ownImages.clear();
}

}  // namespace Qorlu
