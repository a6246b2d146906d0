// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "framework/sound/au_file.h"
#include "framework/sound/ogg_file.h"
#include "framework/sound/wav_file.h"
#include "tests/framework/sound/sound_test_files.h"

namespace Qorlu {
namespace {

using test::MakeAu;
using test::MakeWav;
using test::Pcm16;

// One WAV decoding case: the input file bytes, followed by the sample rate, channel count and
// interleaved 16-bit samples that DecodeWav must produce for them.
struct WavCase {
    const char* what;
    std::vector<uint8_t> file;
    int rate;
    int channels;
    std::vector<int16_t> samples;
};

TEST(WavDecoder, ReadsPcmLayouts) {
    // 8-bit WAV data is unsigned and is widened as (v - 128) * 256, so 128 -> 0, 255 -> 127 * 256,
    // 0 -> -128 * 256, and in stereo 129 -> 256, 127 -> -256. The six raw bytes of the
    // partial-frame case are three 16-bit samples (1, 2, 3); in stereo that is one and a half
    // frames, so only the whole frame {1, 2} is kept. A 3-byte LIST chunk needs a RIFF pad byte
    // before the data chunk can be found.
    const WavCase cases[] = {
        {"16-bit mono", MakeWav(16, 1, 22050, Pcm16({0, 1000, -1000, 32767})), 22050, 1, {0, 1000, -1000, 32767}},
        {"16-bit stereo", MakeWav(16, 2, 44100, Pcm16({1, -1, 2, -2})), 44100, 2, {1, -1, 2, -2}},
        {"8-bit unsigned", MakeWav(8, 1, 8000, {128, 255, 0}), 8000, 1, {0, 127 * 256, -128 * 256}},
        {"8-bit stereo", MakeWav(8, 2, 11025, {129, 127}), 11025, 2, {256, -256}},
        {"partial last frame dropped", MakeWav(16, 2, 44100, {1, 0, 2, 0, 3, 0}), 44100, 2, {1, 2}},
        {"odd unknown chunk padded", MakeWav(16, 1, 22050, Pcm16({7}), {{"LIST", {1, 2, 3}}}), 22050, 1, {7}},
    };
    for (const WavCase& c : cases) {
        SoundData sound;
        // ASSERT stops at the first case that fails to decode, so the field checks below never run
        // on a stale SoundData.
        ASSERT_TRUE(DecodeWav(c.file.data(), c.file.size(), sound, nullptr)) << c.what;
        EXPECT_EQ(sound.sampleRate, c.rate) << c.what;
        EXPECT_EQ(sound.channels, c.channels) << c.what;
        EXPECT_EQ(sound.samples, c.samples) << c.what;
    }
}

TEST(WavDecoder, DefaultsToSixteenBitMonoWithoutFormatChunk) {
    // A RIFF/WAVE file holding only a data chunk and no "fmt " chunk, so every format field has to
    // come from the decoder's defaults.
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F', 14,  0, 0, 0, 'W', 'A',  'V',
                                 'E', 'd', 'a', 't', 'a', 2, 0, 0, 0,   0x10, 0x27};
    SoundData sound;
    ASSERT_TRUE(DecodeWav(file.data(), file.size(), sound, nullptr));
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.samples, std::vector<int16_t>{10000});
}

TEST(WavDecoder, CachedVariantRoundTripsThroughItsKeyAndDependency) {
    SoundData original;
    original.sampleRate = 32000;
    original.channels = 2;
    original.samples = {0, -1, 32767, -32768, 1234, 4321};
    // An odd name length leaves the chunks after "dep " unaligned, as the
    // cache format has no padding.
    for (const std::string name : {"sounds/a.ogg", "sounds/ab.ogg"}) {
        // The decoder is handed a WavDependency here, so it reports the "dep " data: the source
        // name and the 64-bit write time, whose bytes are all distinct so that a wrong byte order
        // or offset would show.
        const std::vector<uint8_t> file = EncodeCachedWav(original, name, 0x0123456789ABCDEFull, 0xA5);
        SoundData sound;
        WavDependency dependency;
        ASSERT_TRUE(DecodeWav(file.data(), file.size(), sound, &dependency)) << name;
        EXPECT_EQ(sound.samples, original.samples);
        EXPECT_EQ(sound.sampleRate, 32000);
        EXPECT_EQ(sound.channels, 2);
        EXPECT_TRUE(dependency.present);
        EXPECT_EQ(dependency.sourceName, name);
        EXPECT_EQ(dependency.writeTime, 0x0123456789ABCDEFull);
    }
}

TEST(WavDecoder, CachedDataIsScrambledOnDisk) {
    SoundData original;
    original.samples = {0x1111, 0x2222};
    // With key 0xFF and little-endian samples 0x1111 and 0x2222, the data bytes 11 11 22 22 are
    // stored as EE EE DD DD, so the raw sample values never appear in the file.
    const std::vector<uint8_t> file = EncodeCachedWav(original, "x.ogg", 1, 0xFF);
    const std::vector<uint8_t> tail(file.end() - 4, file.end());
    EXPECT_EQ(tail, (std::vector<uint8_t>{0xEE, 0xEE, 0xDD, 0xDD}));
}

// Takes the vector by value, so each damaged case gets its own copy and `good` stays intact for
// the next one.
std::vector<uint8_t> WithByte(std::vector<uint8_t> file, size_t at, uint8_t value) {
    file[at] = value;
    return file;
}

TEST(WavDecoder, RejectsDamagedFiles) {
    const std::vector<uint8_t> good = MakeWav(16, 1, 22050, Pcm16({1, 2, 3, 4}));
    // The dependency chunk starts with a name length of 5 but holds only two name bytes, so
    // reading the name or the write time would run past the chunk's end.
    const std::vector<uint8_t> dependency = {5, 0, 'a', 'b'};  // claims 5 name bytes, holds 2 and no time
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", WithByte(good, 0, 'X')},
        {"not WAVE", WithByte(good, 8, 'X')},
        {"truncated data", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"compressed format", WithByte(good, 20, 2)},
        {"24-bit", MakeWav(24, 1, 22050, {0, 0, 0})},
        {"six channels", MakeWav(16, 6, 22050, Pcm16({0, 0, 0, 0, 0, 0}))},
        {"zero rate", MakeWav(16, 1, 0, Pcm16({0}))},
        {"short fmt", MakeWav(16, 1, 22050, Pcm16({0}), {{"fmt ", {1, 0}}})},
        {"dep overruns itself", MakeWav(16, 1, 22050, Pcm16({0}), {{"dep ", dependency}})},
        {"empty xor", MakeWav(16, 1, 22050, Pcm16({0}), {{"xor ", {}}})},
    };
    for (const auto& c : cases) {
        SoundData sound;
        // A marker sample: if any failing decode writes partial output, the check below sees
        // something other than {42}.
        sound.samples = {42};
        EXPECT_FALSE(DecodeWav(c.file.data(), c.file.size(), sound, nullptr)) << c.what;
        EXPECT_EQ(sound.samples, std::vector<int16_t>{42}) << c.what << ": output touched on failure";
    }
}

TEST(AuDecoder, ReadsEncodings) {
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        int channels;
        std::vector<int16_t> samples;
    } cases[] = {
        {"mu-law", MakeAu(1, 8000, 1, {0xFF, 0x7F, 0x80, 0x00, 0xF0}), 1, {0, 0, 32124, -32124, 120}},
        {"linear 8 stereo", MakeAu(2, 8000, 2, {0x7F, 0x80}), 2, {127 * 256, -128 * 256}},
        {"linear 16 big-endian", MakeAu(3, 16000, 1, {0x12, 0x34, 0xFF, 0xFE}), 1, {0x1234, -2}},
    };
    for (const auto& c : cases) {
        SoundData sound;
        // AU encodings tested here: 1 is mu-law, 2 is signed linear 8-bit widened by * 256, 3 is
        // big-endian linear 16-bit, so 0x12 0x34 -> 0x1234 and 0xFF 0xFE -> -2.
        ASSERT_TRUE(DecodeAu(c.file.data(), c.file.size(), sound)) << c.what;
        EXPECT_EQ(sound.channels, c.channels) << c.what;
        EXPECT_EQ(sound.samples, c.samples) << c.what;
    }
}

TEST(AuDecoder, UnknownSizeRunsToTheEnd) {
    std::vector<uint8_t> file = MakeAu(2, 8000, 1, {1, 2, 3});
    // Bytes 8..11 of an AU header are the data size; all 0xFF marks it as unknown, so the decoder
    // must read every byte up to the end of the file.
    for (size_t i = 8; i < 12; ++i) file[i] = 0xFF;
    SoundData sound;
    ASSERT_TRUE(DecodeAu(file.data(), file.size(), sound));
    EXPECT_EQ(sound.samples.size(), 3u);
}

TEST(AuDecoder, RejectsDamagedFiles) {
    // AU header fields are big-endian 32-bit words: offset at 4, size at 8, encoding at 12, rate
    // at 16, channels at 20. The cases poke single bytes: byte 7 = 8 puts the data offset inside
    // the 24-byte header, byte 6 = 1 adds 256 to it, byte 15 = 6 selects float samples, byte 23 =
    // 0 gives zero channels, and byte 16 = 0x7F sets the top byte of the rate.
    const std::vector<uint8_t> good = MakeAu(1, 8000, 1, {1, 2, 3, 4});
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"bad magic", WithByte(good, 0, 'x')},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"truncated data", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"offset inside header", WithByte(good, 7, 8)},
        {"offset past the end", WithByte(good, 6, 1)},
        {"float samples", WithByte(good, 15, 6)},
        {"no channels", WithByte(good, 23, 0)},
        {"huge rate", WithByte(good, 16, 0x7F)},
    };
    for (const auto& c : cases) {
        SoundData sound;
        EXPECT_FALSE(DecodeAu(c.file.data(), c.file.size(), sound)) << c.what;
    }
}

double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += double(s) * s;
    // An empty buffer returns 0 instead of dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

TEST(OggDecoder, DecodesEveryFrameAtTheFilesRateAndChannels) {
    for (int channels : {1, 2}) {
        // 5000 frames are encoded; FrameCount must match exactly, so the decoder must neither drop
        // frames nor pad the last packet.
        const std::vector<int16_t> pcm = test::Sine(5000, channels, 22050, 440, 12000);
        const std::vector<uint8_t> file = test::EncodeOgg(pcm, channels, 22050);
        SoundData sound;
        ASSERT_TRUE(DecodeOgg(file.data(), file.size(), sound)) << channels;
        EXPECT_EQ(sound.sampleRate, 22050);
        EXPECT_EQ(sound.channels, channels);
        EXPECT_EQ(sound.FrameCount(), 5000u);
        // Lossy, but the loudness of a plain sine survives.
        EXPECT_NEAR(Rms(sound.samples), Rms(pcm), Rms(pcm) * 0.1);
    }
}

TEST(OggDecoder, RejectsDamagedFiles) {
    // Byte 0 is the start of the "OggS" capture pattern, and 60 bytes is too short to hold the
    // stream headers.
    const std::vector<uint8_t> good = test::EncodeOgg(test::Sine(4000, 1, 22050, 440, 8000), 1, 22050);
    const std::vector<uint8_t> wav = MakeWav(16, 1, 22050, Pcm16({1}));
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"a WAV file", wav},
        {"headers cut", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
        {"bad capture pattern", WithByte(good, 0, 'X')},
    };
    for (const auto& c : cases) {
        SoundData sound;
        EXPECT_FALSE(DecodeOgg(c.file.data(), c.file.size(), sound)) << c.what;
    }
}

}  // namespace
}  // namespace Qorlu
