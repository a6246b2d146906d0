#include "framework/sound/music_stream.h"

namespace Qorlu {
namespace {
constexpr size_t kDecodeChunkSamples = 4096;
}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(std::vector<uint8_t> bytes) {
    std::unique_ptr<MusicStream> stream(new MusicStream(std::move(bytes)));
    if (!stream->open_) return nullptr;
    return stream;
}

MusicStream::MusicStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
    source_ = {bytes_.data(), bytes_.size(), 0};
    open_ = OpenOggFromMemory(source_, file_);
    if (!open_) return;
    const vorbis_info* info = ov_info(&file_, -1);
    rate_ = static_cast<int>(info->rate);
    channels_ = info->channels;
    frameCount_ = ov_pcm_total(&file_, -1);
    if (frameCount_ < 0) frameCount_ = 0;
    Seek(0);
}

MusicStream::~MusicStream() {
    if (open_) ov_clear(&file_);
}

void MusicStream::Seek(int64_t frame) {
    if (frame < 0 || frame >= frameCount_ || ov_pcm_seek(&file_, frame) != 0) {
        frame = 0;
        ov_pcm_seek(&file_, 0);
    }
    decoded_.clear();
    decodedRead_ = 0;
    fraction_ = 0.0;
    nextPosition_ = frame;
    position_ = frame;
    // Prime the interpolation pair without wrapping: a one-frame song has no
    // frame after the first.
    hasNext_ = ReadFrame(current_, false);
    hasNext_ = hasNext_ && ReadFrame(next_, false);
    if (!hasNext_) next_ = current_;
}

bool MusicStream::Refill() {
    decoded_.resize(kDecodeChunkSamples);
    decodedRead_ = 0;
    for (;;) {
        int link = 0;
        const long bytes = ov_read(&file_, reinterpret_cast<char*>(decoded_.data()),
                                   static_cast<int>(decoded_.size() * sizeof(int16_t)), kOggBigEndianHost, 2, 1, &link);
        if (bytes == OV_HOLE) continue;
        const size_t samples = bytes > 0 ? static_cast<size_t>(bytes) / sizeof(int16_t) : 0;
        decoded_.resize(samples - samples % channels_);
        return !decoded_.empty();
    }
}

bool MusicStream::ReadFrame(Frame& frame, bool repeat) {
    if (decodedRead_ >= decoded_.size() && !Refill()) {
        if (!repeat || frameCount_ == 0 || ov_pcm_seek(&file_, 0) != 0 || !Refill()) return false;
        nextPosition_ = 0;
    }
    frame.left = decoded_[decodedRead_];
    frame.right = channels_ == 2 ? decoded_[decodedRead_ + 1] : frame.left;
    decodedRead_ += channels_;
    ++nextPosition_;
    return true;
}

bool MusicStream::MixInto(float* stereo, int frames, double outputRate, float gain, bool repeat) {
    const double step = rate_ / outputRate;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(fraction_);
        stereo[2 * i] += (current_.left + (next_.left - current_.left) * t) * gain;
        stereo[2 * i + 1] += (current_.right + (next_.right - current_.right) * t) * gain;
        fraction_ += step;
        while (fraction_ >= 1.0) {
            fraction_ -= 1.0;
            if (!hasNext_) return false;
            current_ = next_;
            position_ = nextPosition_ - 1;
            hasNext_ = ReadFrame(next_, repeat);
            if (!hasNext_) next_ = current_;
        }
    }
    return true;
}

}  // namespace Qorlu
