// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/audio_encoders.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace Qorlu {

namespace {

// Frames handed to the encoder at a time.
constexpr size_t kBlockFrames = 1024;

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    // An Ogg page on disk is its header bytes followed by its body bytes.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Least significant byte first. For example, PutLe(out, 44100, 4) appends 0x44 0xAC 0x00 0x00.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Clamping first keeps the product in range. -1 maps to -32767, not -32768.
int16_t ToPcm16(float sample) { return int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)); }

// Owns the libvorbis and libogg state of one encoding.
class VorbisEncoder {
public:
    VorbisEncoder(int channels, int rate, float quality, int serialNumber) {
        // The info and comment are always initialised, so the destructor can always clear them.
        // The dsp, block and stream are set up only when VBR setup succeeds, and started records
        // that.
        vorbis_info_init(&info);
        ok = vorbis_encode_init_vbr(&info, channels, rate, quality) == 0;
        vorbis_comment_init(&comment);
        if (!ok) return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serialNumber);
        started = true;
    }
    ~VorbisEncoder() {
        // Teardown runs in the reverse order of setup.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    bool Encode(const std::vector<float>& interleaved, int channels, std::vector<uint8_t>& out) {
        if (!ok) return false;
        WriteHeaders(out);
        // Samples left over that do not fill a whole frame are ignored.
        const size_t frames = interleaved.size() / size_t(channels);
        for (size_t done = 0; done < frames; done += kBlockFrames) {
            const size_t count = std::min(kBlockFrames, frames - done);
            // libvorbis asks for one array per channel, so the interleaved frames are split by
            // channel as they are copied.
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (size_t f = 0; f < count; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = std::clamp(interleaved[(done + f) * size_t(channels) + size_t(c)], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, int(count));
            Drain(out);
        }
        // Writing zero frames marks the end of the stream. The final Drain then emits the last
        // packets and flushes the closing page.
        vorbis_analysis_wrote(&dsp, 0);  // end of stream
        Drain(out);
        return true;
    }

private:
    void WriteHeaders(std::vector<uint8_t>& out) {
        ogg_packet identification, comments, codebooks;
        // The three header packets must enter the stream before any audio packet.
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Audio must start on a fresh page after the headers.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
    }

    void Drain(std::vector<uint8_t>& out) {
        // Each ready block is analysed and its packets go through bitrate management into the Ogg
        // stream. Pages are appended as they fill up.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
            }
        }
        ogg_page page;
        // Only after the end-of-stream packet is the last, partly filled page flushed.
        if (ogg_stream_eos(&stream))
            while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool ok = false;
    bool started = false;
};

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, float quality,
                                     int serialNumber) {
    std::vector<uint8_t> out;
    if (channels < 1) return out;  // the interleaving would divide by it
    VorbisEncoder encoder(channels, rate, quality, serialNumber);
    // Encode fails only before writing anything, but clearing still guarantees empty bytes on
    // failure.
    if (!encoder.Encode(interleaved, channels, out)) out.clear();
    return out;
}

std::vector<uint8_t> EncodeWav16(const std::vector<float>& interleaved, int channels, int rate) {
    // Two bytes per sample. The RIFF size is the data plus the 36 header bytes after the size
    // field. One second of mono at 22050 Hz gives 44100 data bytes and a RIFF size of 44136.
    const uint32_t dataBytes = uint32_t(interleaved.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, dataBytes + 36, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The fmt chunk is 16 bytes: format, channels, rate, byte rate (rate × channels × 2), block
    // alignment (channels × 2) and 16 bits per sample.
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, uint32_t(channels), 2);
    PutLe(out, uint32_t(rate), 4);
    PutLe(out, uint32_t(rate * channels * 2), 4);
    PutLe(out, uint32_t(channels * 2), 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    // The cast to uint16_t stores negative samples in two's complement.
    for (float sample : interleaved) PutLe(out, uint16_t(ToPcm16(sample)), 2);
    return out;
}

}  // namespace Qorlu
