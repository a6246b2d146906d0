// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/sound_kit.h"

#include <cmath>

namespace Qorlu::SoundKit {

using namespace Synth;

// Layers three sounds at `at`: a 30 ms band-passed noise tick, a body tone that sags to 92% of
// bodyHz, and a shorter inharmonic overtone at 2.7 times bodyHz. Brightness raises both the tick's
// centre and the overtone's level; for bodyHz 380 and brightness 0.9 the tick centres on 1368 Hz
// and the overtone sits at 1026 Hz with 0.36 of gain.
void Knock(Signal& s, float at, float bodyHz, float brightness, float gain, AssetRandom& random) {
    Noise tick;
    tick.start = at;
    tick.length = 0.03f;
    tick.filter = FilterKind::BandPass;
    tick.cutoffFrom = bodyHz * 4.0f * brightness;
    tick.resonance = 1.2f;
    tick.envelope = {0.0005f, 0.006f, 0.005f};
    tick.gain = gain * 0.8f;
    AddNoise(s, tick, random);

    Tone body;
    body.start = at;
    body.length = 0.18f;
    body.from = bodyHz;
    body.to = bodyHz * 0.92f;
    body.envelope = {0.001f, 0.035f, 0.02f};
    body.gain = gain;
    AddTone(s, body);

    // Copied from body so that start and any other field set there carry over; only length, pitch,
    // envelope and gain are replaced below.
    Tone overtone = body;
    overtone.length = 0.1f;
    overtone.from = bodyHz * 2.7f;
    overtone.to = 0.0f;
    overtone.envelope = {0.001f, 0.015f, 0.01f};
    overtone.gain = gain * 0.4f * brightness;
    AddTone(s, overtone);
}

void Whoosh(Signal& s, float at, float length, float fromHz, float toHz, float gain, AssetRandom& random) {
    Noise air;
    air.start = at;
    air.length = length;
    air.filter = FilterKind::BandPass;
    air.cutoffFrom = fromHz;
    air.cutoffTo = toHz;
    air.resonance = 1.5f;
    // Fades in over 45% of the length and out over the last 50%, leaving only a 5% middle, so the
    // sound swells and falls; for 0.45 s that is 0.2025 s in and 0.225 s out.
    air.envelope = {length * 0.45f, 0.0f, length * 0.5f};
    air.gain = gain;
    AddNoise(s, air, random);
}

void Burst(Signal& s, float at, float size, float brightness, float gain, AssetRandom& random) {
    Tone thump;
    thump.start = at;
    thump.length = 0.6f * size;
    thump.from = 150.0f;
    thump.to = 38.0f;
    thump.glide = 0.3f * size;
    thump.envelope = {0.002f, 0.22f * size, 0.05f};
    thump.gain = gain;
    AddTone(s, thump);

    Noise rumble;
    rumble.start = at;
    rumble.length = 1.0f * size;
    rumble.cutoffFrom = 2600.0f * brightness;
    rumble.cutoffTo = 180.0f;
    rumble.envelope = {0.003f, 0.3f * size, 0.1f};
    rumble.gain = gain * 0.9f;
    rumble.grain = 2;
    AddNoise(s, rumble, random);

    Noise crack;
    crack.start = at;
    crack.length = 0.09f;
    crack.filter = FilterKind::BandPass;
    crack.cutoffFrom = 3200.0f * brightness;
    crack.resonance = 0.8f;
    crack.envelope = {0.0005f, 0.02f, 0.01f};
    crack.gain = gain * 0.6f;
    AddNoise(s, crack, random);
}

void Arpeggio(Signal& s, float at, std::initializer_list<float> midiNotes, float step, Wave wave, float noteLength,
              float gain) {
    // Each note gets its own tone, started `step` seconds after the previous one; with step 0 all
    // notes sound together, which callers use for a single held note. For {60, 64, 67} and step
    // 0.12 the notes start at 0, 0.12 and 0.24 s.
    float start = at;
    for (float note : midiNotes) {
        Tone tone;
        tone.start = start;
        tone.length = noteLength;
        tone.from = MidiToHz(note);
        tone.wave = wave;
        tone.envelope = {0.004f, noteLength * 0.35f, noteLength * 0.3f};
        tone.gain = gain;
        AddTone(s, tone);
        start += step;
    }
}

void Chime(Signal& s, float at, float midiNote, float length, float gain) {
    Bell bell;
    bell.start = at;
    bell.length = length;
    bell.base = MidiToHz(midiNote);
    bell.ratios = {1.0f, 2.0f, 3.0f, 4.2f, 5.4f};
    // The ring-out is tied to the length: a 0.9 s chime decays with 0.315.
    bell.decay = length * 0.35f;
    bell.gain = gain;
    AddBell(s, bell);
}

void Sparkle(Signal& s, float at, float length, int count, float lowMidi, float highMidi, float gain,
             AssetRandom& random) {
    // Each ping draws its start, pitch and gain from random in that order, so reordering the draws
    // changes the output for the same random state. Pitches are fractional MIDI values, not scale
    // notes.
    for (int i = 0; i < count; ++i) {
        Bell ping;
        ping.start = at + random.Range(0.0f, length);
        ping.length = 0.25f;
        ping.base = MidiToHz(random.Range(lowMidi, highMidi));
        ping.ratios = {1.0f, 2.76f};
        ping.decay = 0.08f;
        ping.gain = gain * random.Range(0.5f, 1.0f);
        AddBell(s, ping);
    }
}

void Crackle(Signal& s, float at, float length, int count, float lowHz, float highHz, float gain, AssetRandom& random) {
    // Each click lasts 10 to 30 ms, with a narrow resonant band centred somewhere between lowHz
    // and highHz.
    for (int i = 0; i < count; ++i) {
        Noise click;
        click.start = at + random.Range(0.0f, length);
        click.length = random.Range(0.01f, 0.03f);
        click.filter = FilterKind::BandPass;
        click.cutoffFrom = random.Range(lowHz, highHz);
        click.resonance = 2.0f;
        click.envelope = {0.0003f, 0.004f, 0.002f};
        click.gain = gain * random.Range(0.4f, 1.0f);
        AddNoise(s, click, random);
    }
}

void Bubbles(Signal& s, float at, float length, int count, float lowHz, float highHz, float gain, AssetRandom& random) {
    for (int i = 0; i < count; ++i) {
        Tone blip;
        blip.start = at + random.Range(0.0f, length);
        blip.length = random.Range(0.04f, 0.09f);
        blip.from = random.Range(lowHz, highHz);
        // Every blip rises by a factor of 1.8, e.g. from 500 Hz to 900 Hz, which gives the upward
        // bubble chirp.
        blip.to = blip.from * 1.8f;
        blip.envelope = {0.002f, 0.03f, 0.01f};
        blip.gain = gain * random.Range(0.4f, 1.0f);
        AddTone(s, blip);
    }
}

void LoopTone(Signal& s, float hz, Wave wave, float overlap, float gain) {
    Tone tone;
    // Spans the whole signal as it stands when called; the start is left at its default.
    tone.length = s.Seconds();
    tone.from = hz;
    tone.wave = wave;
    tone.envelope = {overlap, 0.0f, overlap};
    tone.gain = gain;
    AddTone(s, tone);
}

}  // namespace Qorlu::SoundKit
