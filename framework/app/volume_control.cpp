// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/volume_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/app/settings_store.h"

namespace Qorlu {

VolumeControl::VolumeControl(Output sounds, Output music)
    : soundOutput(std::move(sounds)), musicOutput(std::move(music)) {}

void VolumeControl::SetSound(double volume) {
    sound = volume;
    // While any mute is counted the output gets 0, but `sound` keeps the chosen value, so the last
    // Unmute brings it back.
    if (soundOutput) soundOutput(IsMuted() ? 0.0 : volume);
}

void VolumeControl::SetMusic(double volume) {
    music = volume;
    if (musicOutput) musicOutput(IsMuted() ? 0.0 : volume);
}

void VolumeControl::Resend() {
    SetSound(sound);
    SetMusic(music);
}

// Each Mute adds one to the count, so two Mutes need two Unmutes before the outputs get the
// volumes again.
void VolumeControl::Mute(bool automatic) {
    ++mutes;
    if (automatic) ++automaticMutes;
    Resend();
}

void VolumeControl::Unmute(bool automatic) {
    // An Unmute without a counted Mute changes nothing, so the count never goes below zero.
    if (mutes > 0) {
        --mutes;
        if (automatic && automaticMutes > 0) --automaticMutes;
    }
    Resend();
}

void VolumeControl::ReadFrom(const SettingsStore& settings) {
    int value = 0;
    if (settings.ReadInt("MusicVolume", &value)) music = std::clamp(value, 0, 100) / 100.0;
    if (settings.ReadInt("SfxVolume", &value)) sound = std::clamp(value, 0, 100) / 100.0;
    // The stored mute replaces the count with 0 or 1.
    if (settings.ReadInt("Muted", &value)) mutes = std::clamp(value, 0, 1);
    Resend();
}

void VolumeControl::WriteTo(SettingsStore& settings) const {
    // Rounded, not cut: 29 read back is 0.29, and 0.29 * 100 falls just short
    // of 29, so cutting would lower the volume by one step on every run.
    settings.WriteInt("MusicVolume", int(std::lround(music * 100)));
    settings.WriteInt("SfxVolume", int(std::lround(sound * 100)));
    // Automatic mutes are taken off the count, so a window that is away while the settings are
    // written does not store the player as muted.
    settings.WriteInt("Muted", mutes - automaticMutes > 0 ? 1 : 0);
}

}  // namespace Qorlu
