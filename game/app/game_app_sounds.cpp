// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered sounds, sounds by path, the looping sounds and the slow-motion fade.

#include "framework/sound/sound_manager.h"
#include "framework/util/random.h"
#include "game/app/game_app.h"

namespace Qorlu {

// Loads each numbered sound, 0..46, under its own id, notes every missing file and carries on. It
// then loads the slow-motion sound by name and keeps one instance of it for UpdateSlowMotionSound.
// Without a sound manager nothing is loaded.
void CGameApp::LoadNumberedSounds() {
    SoundManager* sounds = GetSoundManager();
    if (!sounds) return;
    auto load = [&](int id) {
        const std::string path = NumberedSoundPath(id);
        if (!sounds->LoadSound(id, path)) NoteMissing(path);
    };
    for (int id = 0; id < kNumberedSoundCount; ++id) load(id);
    const int slowId = sounds->LoadSoundByName(kSlowMotionSoundPath);
    if (slowId < 0)
        NoteMissing(kSlowMotionSoundPath);
    else
        slowMotionSound = sounds->GetSoundInstance(slowId);
}

void CGameApp::PlaySoundByName(const std::string& path) {
    SoundManager* sounds = GetSoundManager();
    if (!sounds) return;
    const int id = sounds->LoadSoundByName(path);
    // A negative id means the file could not be loaded, so nothing plays.
    if (id < 0) {
        NoteMissing(path);
        return;
    }
    // Passes Play the flags opposite to StartLoop's.
    if (SoundInstance* instance = sounds->GetSoundInstance(id)) instance->Play(false, true);
}

void CGameApp::PlayIceHit() {
    // Steps through ids 19..28: from 0 it goes to 19, from 27 to 28 and from 28 back to 19.
    iceHitSound = NextIceHitSound(iceHitSound);
    PlaySound(iceHitSound);
}

// Rand(9) draws 0..8, giving ids 29..37, so the spare id 38 is never played.
void CGameApp::PlayIceDamage() { PlaySound(IceDamageSound(Rand(9))); }

// A slot that already holds an instance is left as it is, so a second start neither restarts the
// sound nor takes another instance.
void CGameApp::StartLoop(SoundInstance*& instance, int soundId) {
    if (instance) return;
    if (SoundManager* sounds = GetSoundManager()) instance = sounds->GetSoundInstance(soundId);
    if (instance) instance->Play(true, false);
}

// The slot is cleared after Release, so the next StartLoop fetches a fresh instance.
void CGameApp::StopLoop(SoundInstance*& instance) {
    if (!instance) return;
    instance->Stop();
    instance->Release();
    instance = nullptr;
}

void CGameApp::StartPenSound() {
    SoundManager* sounds = GetSoundManager();
    if (penSound || !sounds) return;
    const int id = sounds->LoadSoundByName(kPenSoundPath);
    if (id < 0) {
        NoteMissing(kPenSoundPath);
        return;
    }
    StartLoop(penSound, id);
}

void CGameApp::StopPenSound() { StopLoop(penSound); }

void CGameApp::StartSaluteSound() { StartLoop(saluteSound, kSoundSalute); }

void CGameApp::StopSaluteSound() { StopLoop(saluteSound); }

void CGameApp::StartScoreSound(int which) {
    // Only slots 0 and 1 exist; any other value is ignored.
    if (which == 0 || which == 1) StartLoop(scoreSounds[which], kSoundScoresInc);
}

void CGameApp::StopScoreSound(int which) {
    if (which == 0 || which == 1) StopLoop(scoreSounds[which]);
}

SoundInstance* CGameApp::FlyBeesSound() {
    SoundManager* sounds = GetSoundManager();
    if (!sounds) return nullptr;
    const int id = sounds->LoadSoundByName(kFlyBeesSoundPath);
    if (id < 0) {
        NoteMissing(kFlyBeesSoundPath);
        return nullptr;
    }
    return sounds->GetSoundInstance(id);
}

// The fade advances even without a sound. The volume follows its level, playback starts when the
// level rises above zero and stops at zero or below.
void CGameApp::UpdateSlowMotionSound() {
    const float level = slowMotion.Update();
    if (!slowMotionSound) return;
    slowMotionSound->SetVolume(level);
    const bool playing = slowMotionSound->IsPlaying();
    if (level > 0.0f && !playing)
        slowMotionSound->Play(true, false);
    else if (playing && level <= 0.0f)
        slowMotionSound->Stop();
}

}  // namespace Qorlu
