#include "framework/sound/mixer_sound_manager.h"

#include "framework/sound/mixer_sound_instance.h"
#include "framework/sound/sound_loader.h"

namespace Qorlu {
namespace {

constexpr std::chrono::seconds kSweepInterval{1};

bool ValidId(int id) { return id >= 0 && id < SoundManager::kMaxSounds; }

}  // namespace

MixerSoundManager::MixerSoundManager(std::shared_ptr<AudioMixer> mixer, std::string dataFolder)
    : mixer_(mixer ? std::move(mixer) : std::make_shared<AudioMixer>(nullptr)), dataFolder_(std::move(dataFolder)) {
    mixer_->AddSource(this);
}

MixerSoundManager::~MixerSoundManager() {
    mixer_->RemoveSource(this);
    ReleaseChannels();
    ReleaseSounds();
}

bool MixerSoundManager::Initialized() { return mixer_->HasDevice(); }

int MixerSoundManager::LoadSoundByName(const std::string& name) {
    int id = -1;
    {
        std::lock_guard guard(slotsMutex_);
        for (int i = 0; i < kMaxSounds; ++i) {
            if (slots_[i].name == name && !name.empty()) return i;
        }
        // A named slot is either loaded or being loaded by another thread.
        for (int i = kMaxSounds - 1; i >= 0 && id < 0; --i) {
            if (!slots_[i].sound && slots_[i].name.empty()) id = i;
        }
    }
    if (id < 0) return -1;
    return LoadSound(id, name) ? id : -1;
}

bool MixerSoundManager::LoadSound(int id, const std::string& name) {
    if (!ValidId(id)) return false;
    ReleaseSound(id);
    if (!Initialized()) return true;
    {
        std::lock_guard guard(slotsMutex_);
        slots_[id].name = name;
    }
    auto sound = std::make_shared<SoundData>();
    const bool loaded = LoadSoundFile(name, dataFolder_, *sound);
    std::lock_guard guard(slotsMutex_);
    if (loaded) {
        slots_[id].sound = std::move(sound);
    } else {
        // Keeping the name would let the next lookup by name report this id
        // as loaded.
        slots_[id].name.clear();
    }
    return loaded;
}

void MixerSoundManager::ReleaseSound(int id) {
    if (!ValidId(id)) return;
    std::lock_guard guard(slotsMutex_);
    slots_[id].sound.reset();
    slots_[id].name.clear();
}

void MixerSoundManager::SetVolume(double volume) {
    volume_ = volume;
    for (auto& instance : instances_) {
        if (instance) instance->ApplyGains();
    }
}

bool MixerSoundManager::SetBaseVolume(int id, double volume) {
    if (!ValidId(id)) return false;
    std::lock_guard guard(slotsMutex_);
    slots_[id].baseVolume = volume;
    return true;
}

bool MixerSoundManager::SetBasePan(int id, int pan) {
    if (!ValidId(id)) return false;
    std::lock_guard guard(slotsMutex_);
    slots_[id].basePan = pan;
    return true;
}

SoundInstance* MixerSoundManager::GetSoundInstance(int id) {
    if (!ValidId(id)) return nullptr;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSweep_ >= kSweepInterval) {
        lastSweep_ = now;
        SweepReleased();
    }
    int free = -1;
    for (int i = 0; i < kMaxInstances && free < 0; ++i) {
        if (!instances_[i] || instances_[i]->IsReleased()) free = i;
    }
    if (free < 0) return nullptr;

    Slot slot;
    {
        std::lock_guard guard(slotsMutex_);
        slot = slots_[id];
    }
    if (Initialized() && !slot.sound) return nullptr;
    DeleteInstance(free);
    auto instance =
        std::make_unique<MixerSoundInstance>(mixer_.get(), &volume_, slot.sound, slot.baseVolume, slot.basePan);
    SoundInstance* handle = instance.get();
    AudioLock lock(mixer_.get());
    instances_[free] = std::move(instance);
    return handle;
}

void MixerSoundManager::ReleaseSounds() {
    for (int id = 0; id < kMaxSounds; ++id) ReleaseSound(id);
}

void MixerSoundManager::ReleaseChannels() {
    for (int i = 0; i < kMaxInstances; ++i) DeleteInstance(i);
}

double MixerSoundManager::GetMasterVolume() { return mixer_->GetOutputGain(); }

void MixerSoundManager::SetMasterVolume(double volume) { mixer_->SetOutputGain(volume); }

void MixerSoundManager::Flush() {}

void MixerSoundManager::SetCooperativeWindow(void*, bool) {}

void MixerSoundManager::StopAllSounds() {
    for (auto& instance : instances_) {
        if (instance) instance->Halt();
    }
}

int MixerSoundManager::GetFreeSoundId() {
    std::lock_guard guard(slotsMutex_);
    for (int id = 0; id < kMaxSounds; ++id) {
        if (!slots_[id].sound) return id;
    }
    return -1;
}

int MixerSoundManager::GetNumSounds() {
    std::lock_guard guard(slotsMutex_);
    int count = 0;
    for (const Slot& slot : slots_) count += slot.sound ? 1 : 0;
    return count;
}

void MixerSoundManager::MixInto(float* stereo, int frames) {
    for (auto& instance : instances_) {
        if (instance) instance->MixInto(stereo, frames, AudioMixer::kSampleRate);
    }
}

void MixerSoundManager::DeleteInstance(int index) {
    std::unique_ptr<MixerSoundInstance> doomed;
    {
        AudioLock lock(mixer_.get());
        doomed = std::move(instances_[index]);
    }
}

void MixerSoundManager::SweepReleased() {
    for (int i = 0; i < kMaxInstances; ++i) {
        if (instances_[i] && instances_[i]->IsReleased()) DeleteInstance(i);
    }
}

}  // namespace Qorlu
