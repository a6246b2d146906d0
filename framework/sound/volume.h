// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Qorlu {

// The loudness curve of the sound effects: a linear volume 0..1 becomes an
// attenuation of (log10(9v + 1) - 1) * 23.33 dB, so 1 is 0 dB and 0.5 about
// -6.1 dB; anything quieter than -20 dB is silence.
inline constexpr double kSilenceDecibels = -20.0;
double VolumeToDecibels(double volume);
// Amplitude factor for a linear volume: 0 below the silence threshold.
double VolumeToGain(double volume);

// Pans run from -10000 (left only) to 10000 (right only) in hundredths of a
// decibel of attenuation on the far channel.
inline constexpr int kPanLeft = -10000;
inline constexpr int kPanRight = 10000;
struct StereoGain {
    double left = 1.0;
    double right = 1.0;
};
StereoGain PanToGains(int pan);

// Playback rate for a sound recorded at `baseRate` shifted by `steps`
// semitones, held within 100..100000 Hz.
inline constexpr double kMinPlaybackRate = 100.0;
inline constexpr double kMaxPlaybackRate = 100000.0;
double PitchedRate(double baseRate, double steps);

}  // namespace Qorlu
