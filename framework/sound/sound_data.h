// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace Qorlu {

// A decoded sound: signed 16-bit samples, interleaved when stereo.
struct SoundData {
    int sampleRate = 22050;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace Qorlu
