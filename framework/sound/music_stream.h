// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/sound/ogg_memory.h"

namespace Qorlu {

// One song decoded a little at a time while it plays, resampled to the
// mixer's rate. Not thread-safe: the owner serialises calls with the mixer
// lock.
class MusicStream {
public:
    // Null when `bytes` is not an Ogg Vorbis stream we can play.
    static std::unique_ptr<MusicStream> Open(std::vector<uint8_t> bytes);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    int SampleRate() const { return rate; }
    int64_t FrameCount() const { return frameCount; }
    // The frame that plays next, in the song's own frames.
    int64_t Position() const { return position; }
    // Positions past the end start over at 0.
    void Seek(int64_t frame);

    // Adds `frames` frames at `outputRate` scaled by `gain`. At the end the song
    // starts over when `repeat`, else it stops: the result is false once the
    // last frame has played.
    bool MixInto(float* stereo, int frames, double outputRate, float gain, bool repeat);

private:
    struct Frame {
        float left = 0.0f;
        float right = 0.0f;
    };

    explicit MusicStream(std::vector<uint8_t> bytes);
    // The next decoded frame; false at the end of the song.
    bool ReadFrame(Frame& frame, bool repeat);
    bool Refill();

    std::vector<uint8_t> bytes;
    OggMemorySource source;
    OggVorbis_File file{};
    bool open = false;
    int rate = 0;
    int channels = 0;
    int64_t frameCount = 0;

    std::vector<int16_t> decoded;
    size_t decodedRead = 0;
    int64_t position = 0;      // stream frame index of current
    int64_t nextPosition = 0;  // stream frame index of the frame after next
    Frame current;
    Frame next;
    bool hasNext = false;
    double fraction = 0.0;
};

}  // namespace Qorlu
