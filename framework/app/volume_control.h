// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's volumes for sounds and music, and muting. Mutes count (each
// Mute is undone by one Unmute) and are either the player's, kept in the
// settings, or automatic while the window is away (minimised or without
// the focus), never kept. The volumes reach the sound manager and the music
// player through two outputs given at construction: while muted both get 0
// and the chosen volumes stay as they were. Main thread only.

#include <functional>

namespace Qorlu {

class SettingsStore;

class VolumeControl {
public:
    using Output = std::function<void(double volume)>;

    static constexpr double kDefaultVolume = 0.85;

    VolumeControl(Output sounds, Output music);

    // The player's choices, 0..1, whether muted or not.
    double Sound() const { return sound; }
    double Music() const { return music; }
    void SetSound(double volume);
    void SetMusic(double volume);
    // The outputs are new: they get the volumes as they stand.
    void Resend();

    bool IsMuted() const { return mutes > 0; }
    // `automatic`: a mute of the program's, not the player's.
    void Mute(bool automatic);
    void Unmute(bool automatic);
    // The window went away (minimised, or lost the focus) and came back.
    void WindowAway() { Mute(true); }
    void WindowBack() { Unmute(true); }

    // The volumes in percent ("MusicVolume", "SfxVolume") and the player's
    // mute ("Muted"); what is missing keeps its value, what is out of range
    // is bounded to what WriteTo ever writes.
    void ReadFrom(const SettingsStore& settings);
    void WriteTo(SettingsStore& settings) const;

private:
    Output soundOutput;
    Output musicOutput;
    double sound = kDefaultVolume;
    double music = kDefaultVolume;
    int mutes = 0;
    int automaticMutes = 0;  // of `mutes`
};

}  // namespace Qorlu
