// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small synthesiser for the generated sounds and music: oscillators,
// envelopes, filtered noise, pitch glides and a vowel filter, all adding
// into a mono float signal. Randomness comes only from the AssetRandom the
// caller passes, so a sound is the same on every run.

#include <cstddef>
#include <vector>

#include "tools/assetgen/asset_context.h"

namespace Qorlu::Synth {

inline constexpr float kTwoPi = 6.28318530718f;

struct Signal {
    Signal(int rate, float seconds);

    int rate;
    std::vector<float> samples;

    float Seconds() const { return float(samples.size()) / float(rate); }
    size_t IndexAt(float seconds) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// One period of the wave at phase 0..1, amplitude 1. The saw and the
// squares are softened at their edges (polyBLEP) so that high notes do not
// alias into whistles at the low rates we use.
float Oscillate(Wave wave, float phase, float phaseStep);

// Attack to full level, then an exponential fall with time constant
// `decay` (0 holds the level), and a fade over `release` at the end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float release = 0.01f;

    float At(float t, float length) const;
};

// A pitched tone whose frequency glides exponentially from `from` to `to`
// over `glide` seconds (the whole length when 0), with optional vibrato.
struct Tone {
    float start = 0.0f;
    float length = 0.2f;
    float from = 440.0f;
    float to = 0.0f;  // 0 keeps `from`
    float glide = 0.0f;
    Wave wave = Wave::Sine;
    Envelope envelope;
    float gain = 1.0f;
    float vibratoRate = 0.0f;
    float vibratoSemitones = 0.0f;
};
void AddTone(Signal& signal, const Tone& tone);

enum class FilterKind { LowPass, BandPass, HighPass };

// Zero-delay state-variable filter (trapezoidal), stable at any cutoff
// below the Nyquist frequency.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1.0f / resonance) {}
    void SetCutoff(float hz, int rate);
    float Process(float x);

private:
    FilterKind kind;
    float damping;
    float g = 0.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

// White noise through a filter whose cutoff glides from `cutoffFrom` to
// `cutoffTo`; `grain` above 0 holds each noise value for that many
// samples, for rougher textures.
struct Noise {
    float start = 0.0f;
    float length = 0.2f;
    FilterKind filter = FilterKind::LowPass;
    float cutoffFrom = 4000.0f;
    float cutoffTo = 0.0f;  // 0 keeps cutoffFrom
    float resonance = 0.7f;
    Envelope envelope;
    float gain = 1.0f;
    int grain = 0;
};
void AddNoise(Signal& signal, const Noise& noise, AssetRandom& random);

// A sum of sine partials at the given ratios of `base`, each decaying a
// little faster than the one below: bells, glass and struck metal.
struct Bell {
    float start = 0.0f;
    float length = 1.0f;
    float base = 880.0f;
    std::vector<float> ratios{1.0f, 2.0f, 3.0f};
    float decay = 0.4f;
    float gain = 1.0f;
};
void AddBell(Signal& signal, const Bell& bell);

// A voice: a buzzing source whose pitch and vowel glide through the points
// given, shaped by three formant band-passes. Vowels are 'a', 'e', 'i',
// 'o', 'u' and 'm' (a hummed, closed mouth).
struct VoicePoint {
    float time;
    float pitch;
    char vowel;
};
struct Voice {
    float start = 0.0f;
    std::vector<VoicePoint> points;
    Envelope envelope;
    float gain = 1.0f;
    float breath = 0.05f;  // share of noise in the source
    float vibratoRate = 5.5f;
    float vibratoSemitones = 0.25f;
};
void AddVoice(Signal& signal, const Voice& voice, AssetRandom& random);

// Signal level as the tests and the normaliser see it.
struct Levels {
    float peak = 0.0f;
    float rms = 0.0f;
};
Levels Measure(const float* samples, size_t count);

// RMS of the loudest 50 ms of a mono signal: how loud it sounds, which the
// peak alone does not tell (a square wave sounds far louder than a click
// of the same peak).
float ShortTermLoudness(const std::vector<float>& samples, int rate);

// Scales so that the loudest sample is `peak` (a silent signal stays silent).
void NormalizePeak(std::vector<float>& samples, float peak);
// The same, but never louder than `loudness` as ShortTermLoudness measures.
void NormalizeLevel(std::vector<float>& samples, int rate, float peak, float loudness);

// Folds everything after `loopSeconds` onto the start (per channel of an
// interleaved signal) and cuts it there, so that a repeating sound carries
// the tails of its last events into its first moments without a seam.
void FoldIntoLoop(std::vector<float>& samples, int channels, int rate, float loopSeconds);

// Short fades at both ends so that no sound starts or stops with a click.
void SoftenEdges(Signal& signal, float fadeInSeconds, float fadeOutSeconds);

float MidiToHz(float note);

}  // namespace Qorlu::Synth
