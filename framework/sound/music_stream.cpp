// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/music_stream.h"

namespace Qorlu {
namespace {
constexpr size_t kDecodeChunkSamples = 4096;
}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(std::vector<uint8_t> bytes) {
    // The constructor is private, so the stream is made with new. A failed open yields null.
    std::unique_ptr<MusicStream> stream(new MusicStream(std::move(bytes)));
    if (!stream->open) return nullptr;
    return stream;
}

MusicStream::MusicStream(std::vector<uint8_t> oggBytes) : bytes(std::move(oggBytes)) {
    // The source points into bytes, which is never resized afterwards, so the pointer stays valid
    // for the stream's life.
    source = {bytes.data(), bytes.size(), 0};
    open = OpenOggFromMemory(source, file);
    if (!open) return;
    const vorbis_info* info = ov_info(&file, -1);
    rate = static_cast<int>(info->rate);
    channels = info->channels;
    // A negative total, which marks an unseekable or failed stream, is treated as empty.
    frameCount = ov_pcm_total(&file, -1);
    if (frameCount < 0) frameCount = 0;
    Seek(0);
}

MusicStream::~MusicStream() {
    if (open) ov_clear(&file);
}

void MusicStream::Seek(int64_t frame) {
    // Failed seeks fall back to the start, just as out-of-range frames do.
    if (frame < 0 || frame >= frameCount || ov_pcm_seek(&file, frame) != 0) {
        frame = 0;
        ov_pcm_seek(&file, 0);
    }
    decoded.clear();
    decodedRead = 0;
    fraction = 0.0;
    nextPosition = frame;
    position = frame;
    // Prime the interpolation pair without wrapping: a one-frame song has no
    // frame after the first.
    hasNext = ReadFrame(current, false);
    hasNext = hasNext && ReadFrame(next, false);
    if (!hasNext) next = current;
}

bool MusicStream::Refill() {
    decoded.resize(kDecodeChunkSamples);
    decodedRead = 0;
    for (;;) {
        int link = 0;
        const long readCount =
            ov_read(&file, reinterpret_cast<char*>(decoded.data()), static_cast<int>(decoded.size() * sizeof(int16_t)),
                    kOggBigEndianHost, 2, 1, &link);
        // Holes are skipped. The end of the stream and any other error leave the buffer empty, so
        // the result is false.
        if (readCount == OV_HOLE) continue;
        const size_t samples = readCount > 0 ? static_cast<size_t>(readCount) / sizeof(int16_t) : 0;
        // Only whole frames are kept; for stereo, 4096 samples hold 2048 frames.
        decoded.resize(samples - samples % channels);
        return !decoded.empty();
    }
}

bool MusicStream::ReadFrame(Frame& frame, bool repeat) {
    if (decodedRead >= decoded.size() && !Refill()) {
        // Repeating rewinds and refills. nextPosition restarts at 0, so the frame read just below
        // counts as frame 0.
        if (!repeat || frameCount == 0 || ov_pcm_seek(&file, 0) != 0 || !Refill()) return false;
        nextPosition = 0;
    }
    frame.left = decoded[decodedRead];
    frame.right = channels == 2 ? decoded[decodedRead + 1] : frame.left;
    decodedRead += channels;
    ++nextPosition;
    return true;
}

bool MusicStream::MixInto(float* stereo, int frames, double outputRate, float gain, bool repeat) {
    // For example, 22050 Hz at 44100 Hz gives 0.5, so each song frame spans two output frames.
    // With a step above 1, the inner loop skips frames.
    const double step = rate / outputRate;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(fraction);
        stereo[2 * i] += (current.left + (next.left - current.left) * t) * gain;
        stereo[2 * i + 1] += (current.right + (next.right - current.right) * t) * gain;
        fraction += step;
        while (fraction >= 1.0) {
            fraction -= 1.0;
            // Once no frame follows, the rest of the buffer is left unmixed.
            if (!hasNext) return false;
            current = next;
            // next's index is nextPosition minus one, and next becomes current here.
            position = nextPosition - 1;
            hasNext = ReadFrame(next, repeat);
            if (!hasNext) next = current;
        }
    }
    return true;
}

}  // namespace Qorlu
