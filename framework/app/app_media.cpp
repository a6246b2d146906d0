// SPDX-License-Identifier: GPL-3.0-or-later
// Sound, music and the application's image helpers.

#include <algorithm>

#include "framework/app/app_base.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/vorbis_music_interface.h"

namespace Qorlu {

// With sound off, a plain MusicInterface is made; otherwise the Vorbis player is built on the
// shared audio mixer.
MusicInterface* AppBase::CreateMusicPlayer() {
    if (noSound) return new MusicInterface();
    return new VorbisMusicInterface(audioMixer);
}

// Nothing plays without a sound manager or when it has no instance for the id.
void AppBase::PlaySound(int id) {
    if (!soundManager) return;
    if (SoundInstance* sound = soundManager->GetSoundInstance(id)) sound->Play(false, true);
}

// As the plain overload, but the pan is set on the instance before it starts.
void AppBase::PlaySound(int id, int pan) {
    if (!soundManager) return;
    if (SoundInstance* sound = soundManager->GetSoundInstance(id)) {
        sound->SetPan(pan);
        sound->Play(false, true);
    }
}

// --- Images ------------------------------------------------------------------

std::unique_ptr<MemoryImage> AppBase::LoadImageFile(const std::string& path, bool /*keepBits*/) {
    // The software renderer always keeps the pixels: there is no display copy
    // they could be purged to.
    return Qorlu::LoadImageFile(path);
}

SharedImageRef AppBase::GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) {
    return sharedImages.Get(fileName, variant, isNew);
}

std::unique_ptr<MemoryImage> AppBase::CopyImage(Image* image) {
    return CopyImage(image, Rect(0, 0, image->width, image->height));
}

// The copy is made area-sized and cleared, then the source is drawn shifted by minus the area's
// corner so that corner lands at 0,0. For example, area (10,20,30,40) gives a 30x40 image of
// source pixels x 10..39, y 20..59. Any part of the area outside the source stays cleared.
std::unique_ptr<MemoryImage> AppBase::CopyImage(Image* image, const Rect& area) {
    auto copy = std::make_unique<MemoryImage>();
    copy->Create(area.width, area.height);
    copy->Clear();
    Graphics g(copy.get());
    g.DrawImage(image, -area.x, -area.y);
    copy->CopyAttributes(*image);
    return copy;
}

// Each row is reversed in place, flipping the image left to right. An image without bits is left
// untouched. BitsChanged is called only after all rows are done.
void AppBase::MirrorImage(MemoryImage* image) {
    uint32_t* bits = image->GetBits();
    if (!bits) return;
    for (int y = 0; y < image->height; ++y)
        std::reverse(bits + size_t(y) * image->width, bits + size_t(y + 1) * image->width);
    image->BitsChanged();
}

}  // namespace Qorlu
