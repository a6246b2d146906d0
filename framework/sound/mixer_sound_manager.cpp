// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/mixer_sound_manager.h"

#include "framework/sound/mixer_sound_instance.h"
#include "framework/sound/sound_loader.h"

namespace Qorlu {
namespace {

constexpr std::chrono::seconds kSweepInterval{1};

bool ValidId(int id) { return id >= 0 && id < SoundManager::kMaxSounds; }

}  // namespace

// Without a shared mixer it builds one with no output and hence no device, so loads succeed
// undecoded and instances are silent. Registering makes the mixer call MixInto.
MixerSoundManager::MixerSoundManager(std::shared_ptr<AudioMixer> sharedMixer, std::string folder)
    : mixer(sharedMixer ? std::move(sharedMixer) : std::make_shared<AudioMixer>(nullptr)),
      cacheFolder(std::move(folder)) {
    mixer->AddSource(this);
}

MixerSoundManager::~MixerSoundManager() {
    // Unregistering first stops the mixer calling MixInto before the instances it reads are
    // deleted.
    mixer->RemoveSource(this);
    ReleaseChannels();
    ReleaseSounds();
}

bool MixerSoundManager::Initialized() { return mixer->HasDevice(); }

int MixerSoundManager::LoadSoundByName(const std::string& name) {
    int id = -1;
    {
        std::lock_guard guard(slotsMutex);
        for (int i = 0; i < kMaxSounds; ++i) {
            if (slots[i].name == name && !name.empty()) return i;
        }
        // A named slot is either loaded or being loaded by another thread.
        for (int i = kMaxSounds - 1; i >= 0 && id < 0; --i) {
            // Runs from the highest id down and takes the first slot with neither a sound nor a
            // name.
            if (!slots[i].sound && slots[i].name.empty()) id = i;
        }
    }
    if (id < 0) return -1;
    return LoadSound(id, name) ? id : -1;
}

bool MixerSoundManager::LoadSound(int id, const std::string& name) {
    if (!ValidId(id)) return false;
    ReleaseSound(id);
    // Without a device the slot stays empty and unnamed, yet the load reports success.
    if (!Initialized()) return true;
    {
        std::lock_guard guard(slotsMutex);
        // The name is recorded before decoding, so lookups by name on other threads see the slot
        // as taken. Decoding then runs outside the lock.
        slots[id].name = name;
    }
    auto sound = std::make_shared<SoundData>();
    const bool loaded = LoadSoundFile(name, cacheFolder, *sound);
    std::lock_guard guard(slotsMutex);
    if (loaded) {
        slots[id].sound = std::move(sound);
    } else {
        // Keeping the name would let the next lookup by name report this id
        // as loaded.
        slots[id].name.clear();
    }
    return loaded;
}

void MixerSoundManager::ReleaseSound(int id) {
    if (!ValidId(id)) return;
    std::lock_guard guard(slotsMutex);
    slots[id].sound.reset();
    slots[id].name.clear();
}

void MixerSoundManager::SetVolume(double value) {
    volume = value;
    // Instances read this volume through a pointer, so each live one recomputes its gains.
    for (auto& instance : instances) {
        if (instance) instance->ApplyGains();
    }
}

bool MixerSoundManager::SetBaseVolume(int id, double value) {
    if (!ValidId(id)) return false;
    std::lock_guard guard(slotsMutex);
    // Copied into an instance only when that instance is made, so live instances keep their old
    // base volume.
    slots[id].baseVolume = value;
    return true;
}

bool MixerSoundManager::SetBasePan(int id, int pan) {
    if (!ValidId(id)) return false;
    std::lock_guard guard(slotsMutex);
    slots[id].basePan = pan;
    return true;
}

SoundInstance* MixerSoundManager::GetSoundInstance(int id) {
    if (!ValidId(id)) return nullptr;
    const auto now = std::chrono::steady_clock::now();
    // Released instances are deleted at most once per interval. Between sweeps, a released entry
    // is still reused below.
    if (now - lastSweep >= kSweepInterval) {
        lastSweep = now;
        SweepReleased();
    }
    int free = -1;
    for (int i = 0; i < kMaxInstances && free < 0; ++i) {
        // Takes the first entry that is empty or released. A pool full of live voices yields null.
        if (!instances[i] || instances[i]->IsReleased()) free = i;
    }
    if (free < 0) return nullptr;

    Slot slot;
    {
        std::lock_guard guard(slotsMutex);
        // The copy holds its own reference to the sound, so releasing the slot meanwhile does not
        // free data the new instance plays.
        slot = slots[id];
    }
    // With a device, an unloaded id yields null. Without one, it yields a silent instance with no
    // sound.
    if (Initialized() && !slot.sound) return nullptr;
    DeleteInstance(free);
    auto instance =
        std::make_unique<MixerSoundInstance>(mixer.get(), &volume, slot.sound, slot.baseVolume, slot.basePan);
    SoundInstance* handle = instance.get();
    // The mixer thread walks the instances, so the entry is replaced under its lock. The manager
    // keeps ownership; the handle lasts until the entry is swept, reused or cleared.
    AudioLock lock(mixer.get());
    instances[free] = std::move(instance);
    return handle;
}

void MixerSoundManager::ReleaseSounds() {
    for (int id = 0; id < kMaxSounds; ++id) ReleaseSound(id);
}

void MixerSoundManager::ReleaseChannels() {
    for (int i = 0; i < kMaxInstances; ++i) DeleteInstance(i);
}

double MixerSoundManager::GetMasterVolume() { return mixer->GetOutputGain(); }

void MixerSoundManager::SetMasterVolume(double value) { mixer->SetOutputGain(value); }

void MixerSoundManager::Flush() {}

void MixerSoundManager::SetCooperativeWindow(void*, bool) {}

void MixerSoundManager::StopAllSounds() {
    for (auto& instance : instances) {
        // Halt keeps auto-release, so those voices are reclaimed once stopped.
        if (instance) instance->Halt();
    }
}

int MixerSoundManager::GetFreeSoundId() {
    std::lock_guard guard(slotsMutex);
    for (int id = 0; id < kMaxSounds; ++id) {
        if (!slots[id].sound) return id;
    }
    return -1;
}

int MixerSoundManager::GetNumSounds() {
    std::lock_guard guard(slotsMutex);
    int count = 0;
    for (const Slot& slot : slots) count += slot.sound ? 1 : 0;
    return count;
}

void MixerSoundManager::MixInto(float* stereo, int frames) {
    for (auto& instance : instances) {
        // Called by the mixer with its lock held. Every voice resamples to the mixer's fixed rate.
        if (instance) instance->MixInto(stereo, frames, AudioMixer::kSampleRate);
    }
}

void MixerSoundManager::DeleteInstance(int index) {
    std::unique_ptr<MixerSoundInstance> doomed;
    {
        AudioLock lock(mixer.get());
        // The entry is emptied under the lock, but the instance is destroyed after the lock is
        // released, when doomed leaves the function.
        doomed = std::move(instances[index]);
    }
}

void MixerSoundManager::SweepReleased() {
    for (int i = 0; i < kMaxInstances; ++i) {
        if (instances[i] && instances[i]->IsReleased()) DeleteInstance(i);
    }
}

}  // namespace Qorlu
