// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/volume.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

double VolumeToDecibels(double volume) {
    const double v = std::clamp(volume, 0.0, 1.0);
    return (std::log10(9.0 * v + 1.0) - 1.0) * 23.33;
}

double VolumeToGain(double volume) {
    const double decibels = VolumeToDecibels(volume);
    if (decibels < kSilenceDecibels) return 0.0;
    return std::pow(10.0, decibels / 20.0);
}

StereoGain PanToGains(int pan) {
    const int clamped = std::clamp(pan, kPanLeft, kPanRight);
    // The full range is 100 dB, which in 16-bit output is silence; make the
    // ends exact so a hard pan leaves nothing on the far side.
    auto attenuate = [](int hundredthsDb) {
        return hundredthsDb >= kPanRight ? 0.0 : std::pow(10.0, -hundredthsDb / 2000.0);
    };
    StereoGain gain;
    if (clamped > 0) gain.left = attenuate(clamped);
    if (clamped < 0) gain.right = attenuate(-clamped);
    return gain;
}

double PitchedRate(double baseRate, double steps) {
    const double rate = baseRate * std::pow(1.0594630943592953, steps);
    if (std::isnan(rate)) return kMinPlaybackRate;
    return std::clamp(rate, kMinPlaybackRate, kMaxPlaybackRate);
}

}  // namespace Qorlu
