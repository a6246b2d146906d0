// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/sound/ogg_file.h"
#include "framework/sound/wav_file.h"
#include "tools/assetgen/audio/audio_encoders.h"
#include "tools/assetgen/audio/synth.h"

namespace Qorlu {
namespace {

using namespace Synth;

// Sample rate shared by every generated signal, filter, tone and encoder call here; frequencies
// and sample counts below are derived from it.
constexpr int kRate = 22050;

// Builds seconds * kRate samples, truncated to a whole count, with phase starting at zero; for
// example 0.5 s gives 11025 samples.
std::vector<float> SineWave(float hz, float seconds, float amplitude = 1.0f) {
    std::vector<float> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(kTwoPi * hz * float(i) / kRate);
    return samples;
}

// RMS of the samples from index from to the end; from must not exceed the size.
float Rms(const std::vector<float>& samples, size_t from) {
    return Measure(samples.data() + from, samples.size() - from).rms;
}

// One filter check: a sine at probe Hz goes through a filter of this kind, and the ratio of output
// to input RMS must lie within minGain and maxGain.
struct FilterCase {
    FilterKind kind;
    float cutoff;
    float resonance;
    float probe;
    float minGain;
    float maxGain;
};

TEST(SynthFilter, PassesAndStopsTheRightBands) {
    // The low-pass at 500 Hz must keep 100 Hz near unity and cut 5000 Hz below 0.05. The high-pass
    // mirrors this. The resonant band-pass keeps its centre and allows more leakage above than
    // below.
    const FilterCase cases[] = {
        {FilterKind::LowPass, 500, 0.7f, 100, 0.9f, 1.1f},    {FilterKind::LowPass, 500, 0.7f, 5000, 0.0f, 0.05f},
        {FilterKind::HighPass, 2000, 0.7f, 100, 0.0f, 0.05f}, {FilterKind::HighPass, 2000, 0.7f, 8000, 0.9f, 1.1f},
        {FilterKind::BandPass, 1000, 2.0f, 1000, 0.9f, 1.1f}, {FilterKind::BandPass, 1000, 2.0f, 100, 0.0f, 0.2f},
        {FilterKind::BandPass, 1000, 2.0f, 8000, 0.0f, 0.3f},
    };
    for (const FilterCase& c : cases) {
        std::vector<float> samples = SineWave(c.probe, 0.5f);
        // Input RMS is taken over the same second half as the output, so the ratio compares equal
        // spans; for a unit sine it is about 0.707.
        const float inputRms = Rms(samples, samples.size() / 2);
        // A new filter for each case, so no state from an earlier probe leaks into the next.
        Filter filter(c.kind, c.resonance);
        filter.SetCutoff(c.cutoff, kRate);
        for (float& s : samples) s = filter.Process(s);
        // Skipping the first 5512 samples leaves the start-up transient out of the gain.
        const float gain = Rms(samples, samples.size() / 2) / inputRms;  // after it settled
        EXPECT_GE(gain, c.minGain) << "kind " << int(c.kind) << " cutoff " << c.cutoff << " probe " << c.probe;
        EXPECT_LE(gain, c.maxGain) << "kind " << int(c.kind) << " cutoff " << c.cutoff << " probe " << c.probe;
    }
}

TEST(SynthOscillator, EveryWaveIsCentredAndFullScale) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pulse25}) {
        const int period = 200;
        double sum = 0.0;
        float peak = 0.0f;
        for (int i = 0; i < period; ++i) {
            // The phase runs over one whole period in 200 equal steps, and the step size is passed
            // along with it.
            const float v = Oscillate(wave, float(i) / period, 1.0f / period);
            sum += v;
            peak = std::max(peak, std::fabs(v));
        }
        // The mean over exactly one period must be near zero for every wave, including the
        // asymmetric 25% pulse.
        EXPECT_NEAR(sum / period, 0.0, 0.03) << "wave " << int(wave);
        EXPECT_GT(peak, 0.9f) << "wave " << int(wave);
        // The upper bound leaves some room above full scale; a peak above 1.6 fails.
        EXPECT_LT(peak, 1.6f) << "wave " << int(wave);
    }
}

TEST(SynthEnvelope, RisesFallsAndEndsWhereAsked) {
    // The expected values below imply the rule. The level rises linearly over 0.1 s (0.05 gives
    // 0.5), then decays as exp(-(t - 0.1) / 0.5), so 0.6 gives exp(-1). Over the last 0.2 s it
    // fades linearly, so 1.9, halfway through that fade, gives exp(-3.6) * 0.5.
    const Envelope envelope{0.1f, 0.5f, 0.2f};
    const float length = 2.0f;
    struct Case {
        float t;
        float expected;
    };
    const Case cases[] = {
        {-0.01f, 0.0f},
        {0.0f, 0.0f},
        {0.05f, 0.5f},
        {0.1f, 1.0f},
        {0.6f, std::exp(-1.0f)},
        {1.9f, std::exp(-3.6f) * 0.5f},
        {2.0f, 0.0f},
        {2.5f, 0.0f},
    };
    // Times before zero and from the length onward must give exactly silence within the tolerance.
    for (const Case& c : cases) EXPECT_NEAR(envelope.At(c.t, length), c.expected, 1e-4f) << "t = " << c.t;
}

TEST(SynthTone, GlidesToItsTargetPitch) {
    Signal signal(kRate, 1.0f);
    Tone tone;
    tone.length = 1.0f;
    tone.from = 200.0f;
    tone.to = 800.0f;
    // The glide from 200 to 800 Hz takes the first 0.5 s, so the last half second holds 800 Hz:
    // 0.5 * 800 = 400 rising zero crossings, with ±2 allowed at the edges.
    tone.glide = 0.5f;
    tone.envelope = {0.0f, 0.0f, 0.0f};
    AddTone(signal, tone);
    // Rising zero crossings over the held last half second give the pitch.
    int crossings = 0;
    // Starting one past the middle keeps i - 1 inside the held half.
    for (size_t i = signal.samples.size() / 2 + 1; i < signal.samples.size(); ++i)
        if (signal.samples[i - 1] < 0.0f && signal.samples[i] >= 0.0f) ++crossings;
    EXPECT_NEAR(crossings, 400, 2);
}

struct FoldCase {
    std::vector<float> input;
    int channels;
    float loopSeconds;  // at a rate of one frame per second
    std::vector<float> expected;
};

// Frames past the loop length are added onto the loop from its start. With 6 frames and a 4-frame
// loop, 5 and 6 land on 1 and 2, giving 6 and 8. With 7 frames and a 2-frame loop, 1+3+5+7 = 16
// and 2+4+6 = 12. Stereo folds per frame, channel by channel.
TEST(SynthLoop, FoldsTheTailOntoTheStart) {
    const FoldCase cases[] = {
        {{1, 2, 3, 4, 5, 6}, 1, 4.0f, {6, 8, 3, 4}},
        {{1, 2, 3, 4, 5, 6, 7}, 1, 2.0f, {16, 12}},  // a tail longer than the loop wraps again
        {{1, 10, 2, 20, 3, 30}, 2, 2.0f, {4, 40, 2, 20}},
        {{1, 2}, 1, 4.0f, {1, 2, 0, 0}},  // shorter than the loop: padded with silence
    };
    for (const FoldCase& c : cases) {
        std::vector<float> samples = c.input;
        // The third argument is the rate, 1 frame per second, so loopSeconds counts frames.
        FoldIntoLoop(samples, c.channels, 1, c.loopSeconds);
        EXPECT_EQ(samples, c.expected);
    }
}

TEST(SynthLevels, NormalisingSetsThePeakAndKeepsSilence) {
    std::vector<float> samples = SineWave(440.0f, 0.1f, 0.2f);
    // The 0.2-amplitude sine is scaled by 3.5 to peak 0.7, so its RMS becomes 0.7 / √2.
    NormalizePeak(samples, 0.7f);
    EXPECT_NEAR(Measure(samples.data(), samples.size()).peak, 0.7f, 1e-5f);
    EXPECT_NEAR(Measure(samples.data(), samples.size()).rms, 0.7f / std::sqrt(2.0f), 0.01f);

    std::vector<float> silence(100, 0.0f);
    // All-zero input must stay exactly zero after normalising.
    NormalizePeak(silence, 0.7f);
    EXPECT_EQ(Measure(silence.data(), silence.size()).peak, 0.0f);
}

TEST(SynthLevels, SustainedSoundsAreHeldBackToTheLoudnessCap) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        float expectedPeak;
        float expectedLoudness;
    };
    std::vector<float> square(kRate / 2), click(kRate / 2, 0.0f);
    // 50 samples at -0.9, then 50 at +0.9: a square at 220.5 Hz, loud throughout.
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 0.9f : -0.9f;
    // A 40-sample alternating burst fading out from 1.0, then silence. Its peak of 1.0 means
    // reaching 0.8 takes a gain of exactly 0.8, which is why its expected loudness is the original
    // times 0.8.
    for (size_t i = 0; i < 40; ++i) click[i] = (i % 2 ? 1.0f : -1.0f) * (1.0f - float(i) / 40.0f);
    const Case cases[] = {
        {"square", square, 0.3f, 0.3f},                                  // loud throughout: the cap decides
        {"click", click, 0.8f, ShortTermLoudness(click, kRate) * 0.8f},  // brief: the peak decides
    };
    for (const Case& c : cases) {
        std::vector<float> samples = c.samples;
        // Target peak 0.8, loudness cap 0.3; the square's loudness would exceed the cap at peak
        // 0.8, so it ends at 0.3 for both.
        NormalizeLevel(samples, kRate, 0.8f, 0.3f);
        EXPECT_NEAR(Measure(samples.data(), samples.size()).peak, c.expectedPeak, 1e-3f) << c.name;
        EXPECT_NEAR(ShortTermLoudness(samples, kRate), c.expectedLoudness, 1e-3f) << c.name;
    }
}

TEST(AudioEncoders, VorbisKeepsLengthRateAndChannels) {
    // Left a tone, right silent: a mix-up of the interleaving shows at once.
    const std::vector<float> tone = SineWave(440.0f, 1.0f, 0.5f);
    std::vector<float> stereo(tone.size() * 2, 0.0f);
    for (size_t i = 0; i < tone.size(); ++i) stereo[2 * i] = tone[i];
    // The left channel takes the even indices and the right the odd ones, matching the interleaved
    // layout checked after decoding.
    const std::vector<uint8_t> bytes = EncodeOggVorbis(stereo, 2, kRate, 0.3f, 1234);
    SoundData decoded;
    ASSERT_TRUE(DecodeOgg(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(decoded.sampleRate, kRate);
    EXPECT_EQ(decoded.channels, 2);
    // The decoded frame count must equal the 22050 frames put in.
    ASSERT_EQ(decoded.FrameCount(), tone.size());
    double left = 0.0, right = 0.0;
    for (size_t i = 0; i < decoded.FrameCount(); ++i) {
        left += double(decoded.samples[2 * i]) * decoded.samples[2 * i];
        right += double(decoded.samples[2 * i + 1]) * decoded.samples[2 * i + 1];
    }
    // Decoded samples are 16-bit scale, so dividing by 32767 returns them to float scale; the left
    // channel should come out near 0.5 / √2 ≈ 0.354.
    const double leftRms = std::sqrt(left / double(decoded.FrameCount())) / 32767.0;
    const double rightRms = std::sqrt(right / double(decoded.FrameCount())) / 32767.0;
    EXPECT_NEAR(leftRms, 0.5 / std::sqrt(2.0), 0.03);
    EXPECT_LT(rightRms, 0.01);
    // Encoding again with identical arguments must reproduce the same bytes.
    EXPECT_EQ(EncodeOggVorbis(stereo, 2, kRate, 0.3f, 1234), bytes);
}

TEST(AudioEncoders, WavHoldsTheSamplesExactly) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -2.0f, 0.25f};
    // Eight samples in two channels make four frames at 11025 Hz.
    const std::vector<uint8_t> bytes = EncodeWav16(samples, 2, 11025);
    SoundData decoded;
    ASSERT_TRUE(DecodeWav(bytes.data(), bytes.size(), decoded, nullptr));
    EXPECT_EQ(decoded.sampleRate, 11025);
    EXPECT_EQ(decoded.channels, 2);
    // Out-of-range samples are clipped, not wrapped.
    const std::vector<int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
    EXPECT_EQ(decoded.samples, expected);
}

}  // namespace
}  // namespace Qorlu
