// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/framework/sound/sound_test_files.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <random>

namespace Qorlu::test {
namespace {

// Writes the value lowest byte first, as RIFF fields need; for example 0x01020304 comes out as 04
// 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
// Two bytes, lowest first, so a 16-bit field or a sample takes its little-endian form.
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
// Highest byte first, as the Sun audio header needs; for example 24 comes out as 00 00 00 18.
void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
// Appends the four-character id as given, the body size without padding, the body, and then one
// zero byte if the size is odd, so the next chunk starts on an even offset.
void PutChunk(std::vector<uint8_t>& out, const std::string& id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id.begin(), id.end());
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

// Copies the page's header bytes and then its body bytes, in that order, which is how an Ogg page
// is laid out in a file.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// Builds a PCM "fmt " body of tag 1, channels, rate, bytes per second and bytes per frame; for
// 16-bit stereo at 44100 these are 44100 * 2 * 16 / 8 = 176400 and 2 * 16 / 8 = 4.
std::vector<uint8_t> MakeWav(int bits, int channels, int rate, const std::vector<uint8_t>& data,
                             const std::vector<WavChunk>& extraChunks) {
    std::vector<uint8_t> format;
    Put16(format, 1);
    Put16(format, static_cast<uint16_t>(channels));
    Put32(format, static_cast<uint32_t>(rate));
    Put32(format, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(format, static_cast<uint16_t>(channels * bits / 8));
    Put16(format, static_cast<uint16_t>(bits));

    // The form type opens the RIFF body, and extra chunks go between "fmt " and "data" in the
    // order given.
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    PutChunk(body, "fmt ", format);
    for (const WavChunk& chunk : extraChunks) PutChunk(body, chunk.id, chunk.body);
    PutChunk(body, "data", data);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts "WAVE" and every chunk with its padding, but not the eight bytes of
    // "RIFF" and the size itself.
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Casting to unsigned keeps the two's-complement bits, so -1 becomes FF FF and -32768 becomes 00
// 80.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    for (int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

// The header is six big-endian words (magic, data offset, data size, encoding, rate, channels),
// which makes it exactly 24 bytes, so the offset of 24 points right at the appended data.
std::vector<uint8_t> MakeAu(uint32_t encoding, uint32_t rate, uint32_t channels, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out = {'.', 's', 'n', 'd'};
    PutBig32(out, 24);
    PutBig32(out, static_cast<uint32_t>(data.size()));
    PutBig32(out, encoding);
    PutBig32(out, rate);
    PutBig32(out, channels);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The three header packets are flushed onto their own pages before any audio. Samples are then fed
// in chunks of at most 1024 frames, with each chunk drained into pages as it goes. Writing zero
// frames ends the stream, a last flush emits the final partial page, and the state is cleared in
// the reverse order of its setup.
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int channels, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.5f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    // Moves every block the encoder has ready through analysis and bitrate management into
    // packets, and appends only pages that are full; pages that are only partly filled wait for
    // the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
            }
        }
    };
    // Samples that do not fill a whole frame are dropped; for example 5 samples in stereo give 2
    // frames.
    const size_t frames = samples.size() / channels;
    for (size_t start = 0; start < frames; start += 1024) {
        const size_t count = std::min<size_t>(1024, frames - start);
        // The buffer is planar, with one float array per channel, and each array is sized for this
        // chunk's frame count.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            // Interleaved sample (start + i) * channels + c goes to channel c; for stereo, frame
            // 3's right sample is index 7. Dividing by 32768 maps -32768 to exactly -1.0.
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(start + i) * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // A write of zero frames tells the encoder that the input has ended, so the drain that follows
    // also gets the last blocks and the end-of-stream packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Frame i has the value amplitude * sin(2π · hz · i / rate), rounded to the nearest integer and
// repeated once for each channel. At rate 8000 and 1000 Hz, frame 2 is a quarter period and equals
// the amplitude.
std::vector<int16_t> Sine(int frames, int channels, int rate, double hz, double amplitude) {
    std::vector<int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2.0 * M_PI * hz * i / rate);
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(std::lround(value)));
    }
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Missing parent folders are created first, and an existing file is truncated, not appended
    // to.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The old working directory is captured in the initializer list, before the constructor body
// changes it. The folder name takes a random number so that separate runs get separate folders
// under the temp directory.
ScratchFolder::ScratchFolder() : previous(std::filesystem::current_path()) {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("qorlu-sound-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    std::filesystem::current_path(path);
}

ScratchFolder::~ScratchFolder() {
    // The working directory moves back out before the folder is removed, and removal reports
    // errors into a code instead of throwing from a destructor.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Qorlu::test
