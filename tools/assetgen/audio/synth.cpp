// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace Qorlu::Synth {

namespace {

// Correction for a unit step at phase 0 of a wave advancing phaseStep per
// sample: removes most of the aliasing a hard edge would cause.
float PolyBlep(float t, float dt) {
    // A step of zero or less gets no correction.
    if (dt <= 0.0f) return 0.0f;
    // Just after the edge, t is scaled to 0..1 and the result is 2t - t² - 1. For example, dt 0.01
    // and t 0.005 give -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the wrap, t is scaled to -1..0 and the result is t² + 2t + 1. For example, t
    // 0.995 gives 0.25.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Returns the fractional part, so negative phases wrap too: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

float PulseWave(float phase, float dt, float width) {
    // The naive pulse is +1 before width and -1 after. A blep is added at the rising edge at phase
    // 0 and subtracted at the falling edge, reached by shifting the phase by 1 - width.
    float value = phase < width ? 1.0f : -1.0f;
    value += PolyBlep(phase, dt);
    value -= PolyBlep(Wrap(phase + 1.0f - width), dt);
    // The naive pulse averages 2·width - 1. At width 0.25 that average is -0.5, so the output
    // swings between +1.5 and -0.5.
    return value - (2.0f * width - 1.0f);  // no DC offset for narrow pulses
}

struct Formants {
    float hz[3];
    float gain[3];
};

// Gives three formant centre frequencies in Hz with their relative gains; any character other than
// a, e, i, o, u gets the 'm' set.
Formants VowelFormants(char vowel) {
    switch (vowel) {
        case 'a': return {{730, 1090, 2440}, {1.0f, 0.50f, 0.25f}};
        case 'e': return {{530, 1840, 2480}, {1.0f, 0.45f, 0.30f}};
        case 'i': return {{300, 2290, 3010}, {1.0f, 0.35f, 0.30f}};
        case 'o': return {{570, 840, 2410}, {1.0f, 0.55f, 0.15f}};
        case 'u': return {{320, 870, 2240}, {1.0f, 0.30f, 0.10f}};
        default: return {{250, 1000, 2200}, {1.0f, 0.08f, 0.04f}};  // 'm'
    }
}

// Interpolates linearly: t = 0 gives a and t = 1 gives b.
Formants Blend(const Formants& a, const Formants& b, float t) {
    Formants out{};
    for (int i = 0; i < 3; ++i) {
        out.hz[i] = a.hz[i] + (b.hz[i] - a.hz[i]) * t;
        out.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * t;
    }
    return out;
}

// Range of sample indices [first, last) that an event at start..start+length covers.
void Span(const Signal& signal, float start, float length, size_t& first, size_t& last) {
    // IndexAt clamps both ends, so an event lying beyond the signal gets first == last and writes
    // nothing.
    first = signal.IndexAt(start);
    last = signal.IndexAt(start + length);
}

}  // namespace

// The sample count truncates and negative seconds give zero samples. For example, 0.75 s at 44100
// Hz gives 33075 samples.
Signal::Signal(int rate, float seconds) : rate(rate), samples(size_t(std::max(0.0f, seconds) * float(rate)), 0.0f) {}

size_t Signal::IndexAt(float seconds) const {
    if (seconds <= 0.0f) return 0;
    // Rounds to the nearest sample and never returns more than size().
    return std::min(samples.size(), size_t(std::lround(seconds * float(rate))));
}

float Oscillate(Wave wave, float phase, float phaseStep) {
    switch (wave) {
        // Sine and triangle are continuous, so only the saw and the pulses use phaseStep for
        // band-limiting.
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // The triangle is 1 at phase 0 and -1 at phase 0.5.
        case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, phaseStep);
        case Wave::Square: return PulseWave(phase, phaseStep, 0.5f);
        case Wave::Pulse25: return PulseWave(phase, phaseStep, 0.25f);
    }
    return 0.0f;
}

float Envelope::At(float t, float length) const {
    // Returns zero outside [0, length).
    if (t < 0.0f || t >= length) return 0.0f;
    float level = 1.0f;
    if (t < attack) {
        // The attack is a linear ramp. With attack 0 this branch never runs, so there is no
        // division by zero.
        level = t / attack;
    } else if (decay > 0.0f) {
        // After the attack, the level falls exponentially and reaches 37% at attack + decay. With
        // decay 0 the level holds at 1.
        level = std::exp(-(t - attack) / decay);
    }
    // The release tapers linearly over the last release seconds, reaching 0 at length. It
    // multiplies whatever level the attack or decay gave.
    if (release > 0.0f && t > length - release) level *= (length - t) / release;
    return level;
}

void AddTone(Signal& signal, const Tone& tone) {
    size_t first = 0, last = 0;
    Span(signal, tone.start, tone.length, first, last);
    const float rate = float(signal.rate);
    // A 'to' of zero or less means there is no glide.
    const float target = tone.to > 0.0f ? tone.to : tone.from;
    // A glide of zero or less makes the glide span the tone's whole length.
    const float glide = tone.glide > 0.0f ? tone.glide : tone.length;
    // The exponential glide as a constant factor per sample, until it arrives.
    const float glideSamples = std::max(1.0f, glide * rate);
    // For example, 600 → 150 Hz over 0.4 s at 44100 Hz gives 17640 samples and a factor of
    // 0.25^(1/17640) per sample.
    const float factor = std::pow(target / tone.from, 1.0f / glideSamples);
    float gliding = tone.from;
    float phase = 0.0f;
    for (size_t i = first; i < last; ++i) {
        const float t = float(i - first) / rate;
        // Once the glide samples are used up, hz is exactly the target instead of drifting from
        // repeated multiplication.
        float hz = float(i - first) < glideSamples ? gliding : target;
        gliding *= factor;
        if (tone.vibratoSemitones != 0.0f)
            hz *= std::exp2(tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0f);
        // Phase increment per sample, capped at half a cycle, so no pitch is rendered above half
        // the rate.
        const float step = std::min(hz / rate, 0.5f);
        signal.samples[i] += tone.gain * tone.envelope.At(t, tone.length) * Oscillate(tone.wave, phase, step);
        // The phase carries on from sample to sample, so pitch changes do not restart the wave.
        phase = Wrap(phase + step);
    }
}

void Filter::SetCutoff(float hz, int rate) {
    // The cutoff is clamped to 10 Hz..0.45·rate, which keeps the tan argument below π/2. At 44100
    // Hz the top is 19845 Hz.
    const float limited = std::clamp(hz, 10.0f, 0.45f * float(rate));
    // These are the coefficients of a state-variable filter with trapezoidal integration; damping
    // comes from when the filter was built.
    g = std::tan(3.14159265f * limited / float(rate));
    a1 = 1.0f / (1.0f + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

float Filter::Process(float x) {
    // v1 is the band-pass output and v2 the low-pass output. ic1 and ic2 are the integrator states
    // carried to the next call.
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    switch (kind) {
        case FilterKind::LowPass: return v2;
        case FilterKind::BandPass: return damping * v1;  // unity gain at the centre
        // High-pass is the input minus the damped band-pass and the low-pass.
        case FilterKind::HighPass: return x - damping * v1 - v2;
    }
    // A kind outside the three cases passes the input through unchanged.
    return x;
}

void AddNoise(Signal& signal, const Noise& noise, AssetRandom& random) {
    size_t first = 0, last = 0;
    Span(signal, noise.start, noise.length, first, last);
    const float rate = float(signal.rate);
    // A cutoffTo of zero or less holds the cutoff at cutoffFrom.
    const float target = noise.cutoffTo > 0.0f ? noise.cutoffTo : noise.cutoffFrom;
    // The filter is local to each call, so no state carries over between events.
    Filter filter(noise.filter, noise.resonance);
    float value = 0.0f;
    for (size_t i = first; i < last; ++i) {
        const size_t n = i - first;
        // The cutoff glides exponentially from cutoffFrom toward the target. For example, 1200 →
        // 600 Hz over 0.14 s is about 849 Hz at 0.07 s. At n = 0 the cutoff is set before the
        // first Process.
        const float t = float(n) / rate;
        // The cutoff moves slowly compared to the rate: recomputing the
        // coefficients every few samples is inaudible and much cheaper.
        if (n % 16 == 0)
            filter.SetCutoff(noise.cutoffFrom * std::pow(target / noise.cutoffFrom, t / noise.length), signal.rate);
        // Maps Unit()'s value u to 2u - 1. A grain of 1 or less draws a new value every sample; a
        // grain of 3 holds each value for three samples.
        if (noise.grain <= 1 || n % size_t(noise.grain) == 0) value = random.Unit() * 2.0f - 1.0f;
        signal.samples[i] += noise.gain * noise.envelope.At(t, noise.length) * filter.Process(value);
    }
}

void AddBell(Signal& signal, const Bell& bell) {
    // k advances even past skipped partials, so each partial's decay and gain follow its place in
    // ratios.
    for (size_t k = 0; k < bell.ratios.size(); ++k) {
        Tone partial;
        partial.start = bell.start;
        partial.length = bell.length;
        partial.from = bell.base * bell.ratios[k];
        // Skips partials at or above 0.45·rate, the same limit as the filter clamp; at 44100 Hz
        // that is 19845 Hz.
        if (partial.from >= 0.45f * float(signal.rate)) continue;
        // Decay shrinks with the index: a bell decay of 0.06 gives 0.06, 0.0375 and about 0.027.
        partial.envelope = {0.002f, bell.decay / (1.0f + 0.6f * float(k)), 0.02f};
        // Gain falls by (k+1)^0.7: the second partial gets about 0.62 of bell.gain and the third
        // about 0.46.
        partial.gain = bell.gain / std::pow(float(k + 1), 0.7f);
        AddTone(signal, partial);
    }
}

void AddVoice(Signal& signal, const Voice& voice, AssetRandom& random) {
    // A voice with no points adds nothing.
    if (voice.points.empty()) return;
    // The voice lasts until its last point's time. The segment search below only moves forward, so
    // the points must rise in time.
    const float length = voice.points.back().time;
    size_t first = 0, last = 0;
    Span(signal, voice.start, length, first, last);
    const float rate = float(signal.rate);
    // Three band-pass filters, one per formant, with rising resonance.
    Filter formant[3] = {{FilterKind::BandPass, 5.0f}, {FilterKind::BandPass, 7.0f}, {FilterKind::BandPass, 9.0f}};
    // These starting values are replaced at n = 0, when the first contour update runs.
    Formants shape = VowelFormants(voice.points.front().vowel);
    float pitch = voice.points.front().pitch;
    float phase = 0.0f;
    size_t segment = 0;
    for (size_t i = first; i < last; ++i) {
        const size_t n = i - first;
        const float t = float(n) / rate;
        // Every 32 samples, the current segment advances and pitch and formants are interpolated
        // again. t only grows, so the segment never goes back.
        if (n % 32 == 0) {
            while (segment + 1 < voice.points.size() && voice.points[segment + 1].time <= t) ++segment;
            const VoicePoint& a = voice.points[segment];
            // At the last point, b is the same point as a, so span is 0, mix is 0 and the voice
            // holds that point.
            const VoicePoint& b = voice.points[std::min(segment + 1, voice.points.size() - 1)];
            const float span = b.time - a.time;
            const float mix = span > 0.0f ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 0.0f;
            // Pitch is interpolated geometrically: halfway between 120 and 187.5 Hz gives 150 Hz.
            pitch = a.pitch * std::pow(b.pitch / a.pitch, mix);
            shape = Blend(VowelFormants(a.vowel), VowelFormants(b.vowel), mix);
            for (int f = 0; f < 3; ++f) formant[f].SetCutoff(shape.hz[f], signal.rate);
        }
        // Vibrato is applied every sample, unlike the contour, which updates every 32.
        const float hz = pitch * std::exp2(voice.vibratoSemitones * std::sin(kTwoPi * voice.vibratoRate * t) / 12.0f);
        const float step = std::min(hz / rate, 0.5f);
        // The source crossfades saw and noise by breath: 0.2 gives 80% saw and 20% noise.
        const float source =
            Oscillate(Wave::Saw, phase, step) * (1.0f - voice.breath) + (random.Unit() * 2.0f - 1.0f) * voice.breath;
        phase = Wrap(phase + step);
        float out = 0.0f;
        // The output is the sum of the three formant filters, each weighted by its vowel gain.
        for (int f = 0; f < 3; ++f) out += shape.gain[f] * formant[f].Process(source);
        signal.samples[i] += voice.gain * voice.envelope.At(t, length) * out;
    }
}

Levels Measure(const float* samples, size_t count) {
    Levels levels;
    // Squares are summed in double to avoid losing precision over long buffers.
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        levels.peak = std::max(levels.peak, std::fabs(samples[i]));
        sum += double(samples[i]) * samples[i];
    }
    // A count of zero leaves rms at its default in Levels.
    if (count > 0) levels.rms = float(std::sqrt(sum / double(count)));
    return levels;
}

float ShortTermLoudness(const std::vector<float>& samples, int rate) {
    // The window is 50 ms, for example 2205 samples at 44100 Hz, and it hops by half a window.
    // Samples after the last full window are not measured.
    const size_t window = std::max<size_t>(1, size_t(rate) / 20);
    // An input no longer than one window is measured as a whole.
    if (samples.size() <= window) return Measure(samples.data(), samples.size()).rms;
    float loudest = 0.0f;
    for (size_t start = 0; start + window <= samples.size(); start += window / 2)
        loudest = std::max(loudest, Measure(samples.data() + start, window).rms);
    return loudest;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
    const float current = Measure(samples.data(), samples.size()).peak;
    // A silent buffer is left unchanged.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : samples) s *= scale;
}

void NormalizeLevel(std::vector<float>& samples, int rate, float peak, float loudness) {
    // The peak is set first; loudness is then only ever lowered, never raised, so the result stays
    // within both limits.
    NormalizePeak(samples, peak);
    const float current = ShortTermLoudness(samples, rate);
    if (current <= loudness) return;
    const float scale = loudness / current;
    for (float& s : samples) s *= scale;
}

void FoldIntoLoop(std::vector<float>& samples, int channels, int rate, float loopSeconds) {
    // The loop length counts interleaved samples: 2.0 s at 44100 Hz in stereo gives 176400.
    const size_t loop = size_t(std::lround(loopSeconds * float(rate))) * size_t(channels);
    // A buffer shorter than the loop is padded with silence to the loop length, and a loop of 0
    // empties it.
    if (loop == 0 || samples.size() <= loop) {
        samples.resize(loop, 0.0f);
        return;
    }
    // Each sample past the loop is added onto position i mod loop, so tails ring into the start. A
    // 2.3 s buffer with a 2.0 s loop has its last 0.3 s added onto its first 0.3 s.
    for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    samples.resize(loop);
}

void SoftenEdges(Signal& signal, float fadeInSeconds, float fadeOutSeconds) {
    const size_t count = signal.samples.size();
    // Each fade is capped at half the buffer, so the fade-in and fade-out never overlap.
    const size_t fadeIn = std::min(count / 2, size_t(fadeInSeconds * float(signal.rate)));
    const size_t fadeOut = std::min(count / 2, size_t(fadeOutSeconds * float(signal.rate)));
    for (size_t i = 0; i < fadeIn; ++i) signal.samples[i] *= float(i) / float(fadeIn);
    // The fade-out runs backwards from the end; the last sample is multiplied by 0.
    for (size_t i = 0; i < fadeOut; ++i) signal.samples[count - 1 - i] *= float(i) / float(fadeOut);
}

// Note 69 gives 440 Hz, and every 12 notes double the frequency, so note 60 gives about 261.6 Hz.
float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

}  // namespace Qorlu::Synth
