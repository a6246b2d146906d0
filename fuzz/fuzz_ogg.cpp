// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/sound/music_stream.h"
#include "framework/sound/ogg_file.h"

// Both ways the program reads Ogg Vorbis: sound effects decoded whole, and
// music decoded while it plays, with a seek and a wrap round the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Qorlu::SoundData sound;
    Qorlu::DecodeOgg(data, size, sound);

    auto stream = Qorlu::MusicStream::Open(std::vector<uint8_t>(data, data + size));
    if (stream) {
        std::vector<float> mix(2 * 4096);
        stream->MixInto(mix.data(), 4096, 44100, 1.0f, true);
        stream->Seek(stream->FrameCount() / 2);
        stream->MixInto(mix.data(), 4096, 44100, 1.0f, false);
    }
    return 0;
}
