// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/ogg_file.h"

#include "framework/sound/ogg_memory.h"
#include "framework/sound/sound_limits.h"

namespace Qorlu {

bool DecodeOgg(const uint8_t* data, size_t size, SoundData& out) {
    OggMemorySource source{data, size, 0};
    OggVorbis_File file;
    if (!OpenOggFromMemory(source, file)) return false;
    const vorbis_info* info = ov_info(&file, -1);
    SoundData decoded;
    decoded.sampleRate = static_cast<int>(info->rate);
    decoded.channels = info->channels;

    bool ok = true;
    int16_t buffer[4096];
    for (;;) {
        int link = 0;
        const long bytes =
            ov_read(&file, reinterpret_cast<char*>(buffer), sizeof buffer, kOggBigEndianHost, 2, 1, &link);
        if (bytes == 0) break;
        // A hole is a damaged page the decoder has already resynchronised after.
        if (bytes == OV_HOLE) continue;
        if (bytes < 0 || decoded.samples.size() + bytes / 2 > kMaxDecodedSamples) {
            ok = false;
            break;
        }
        decoded.samples.insert(decoded.samples.end(), buffer, buffer + bytes / 2);
    }
    ov_clear(&file);
    if (!ok) return false;
    // A stream cut inside a frame leaves a partial frame at the end.
    decoded.samples.resize(decoded.FrameCount() * decoded.channels);
    out = std::move(decoded);
    return true;
}

}  // namespace Qorlu
